#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zimbrel {

// How a run of a Word document's text looks.
struct WordCharacters {
    int font = 0; // its number in the document's font list
    int halfPoints = 20;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint32 colour = 0; // 0x00BBGGRR

    friend bool operator==(const WordCharacters&, const WordCharacters&) = default;
};

struct WordRun {
    QString text; // may hold line breaks (0x0B) and page breaks (0x0C)
    WordCharacters characters;
};

// The page and where its text may flow, in twips.
struct WordPage {
    int width = 0;
    int height = 0;
    int leftMargin = 0;
    int topMargin = 0;
    int rightMargin = 0;
    int bottomMargin = 0;
};

// A paragraph framed at a place of the page, in twips from its top-left.
struct WordFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class WordAlignment { Left = 0, Centre = 1, Right = 2, Justified = 3 };

struct WordParagraph {
    QList<WordRun> runs;
    WordAlignment alignment = WordAlignment::Left;
    std::optional<WordFrame> frame;
};

// A Word 97-2003 binary document (a WordDocument and a 1Table stream in a
// compound file) of one section: the paragraphs in order, each run in its
// own characters, on one kind of page, the default font at 10 points.
class WordDocument {
public:
    WordDocument(const QString& defaultFont, const WordPage& page);

    // The number of the font of that name, added to the document's fonts
    // when new.
    int font(const QString& name);

    void append(const WordParagraph& paragraph);

    // The .doc file's bytes.
    QByteArray bytes() const;

private:
    struct Span {
        quint32 start; // first character, from the text's start
        quint32 end;
        QByteArray properties;
    };

    QStringList m_fonts;
    WordPage m_page;
    QString m_text;
    QList<Span> m_runs;
    QList<Span> m_paragraphs;
};

} // namespace zimbrel
