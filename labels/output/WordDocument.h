#pragma once

#include "WordFormattingPages.h"

#include <QByteArray>
#include <QIODevice>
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
// own characters, on one kind of page, in the given default characters
// (their font number 0 naming the default font). The
// text and the formatting pages of runs and of paragraphs go to the three
// devices as the paragraphs come, so that a long document is not held in
// memory; the file is what they hold, joined by what finish() returns.
class WordDocument {
public:
    WordDocument(QIODevice& text, QIODevice& runPages, QIODevice& paragraphPages,
                 const WordCharacters& defaultCharacters, const QString& defaultFont,
                 const WordPage& page);

    // The number of the font of that name, added to the document's fonts
    // when new.
    int font(const QString& name);

    void append(const WordParagraph& paragraph);

    // The .doc file's bytes before the text, between it and the run pages,
    // between those and the paragraph pages, and after them, once every
    // paragraph is in.
    QList<QByteArray> finish();

private:
    void write(const QString& text);

    QIODevice& m_text;
    WordCharacters m_defaultCharacters;
    QStringList m_fonts;
    WordPage m_page;
    quint32 m_characters = 0;
    WordFormattingPages m_runs;
    WordFormattingPages m_paragraphs;
};

} // namespace zimbrel
