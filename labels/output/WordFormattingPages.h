#pragma once

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>

namespace zimbrel {

// A Word document's formatting pages (FKPs) of runs or of paragraphs, filled
// as the spans come: each 512-byte page holds the starts of its spans, an
// offset per span, and the spans' properties packed from its end, shared by
// the spans that have the same. Positions are byte offsets in the
// WordDocument stream. Finished pages go to `pages`.
class WordFormattingPages {
public:
    enum class Kind { Characters, Paragraphs };

    WordFormattingPages(Kind kind, QIODevice& pages)
        : m_kind(kind)
        , m_pages(pages) {}

    // The next span, from `start` to `end`, with its properties (a
    // paragraph's style number first).
    void add(quint32 start, quint32 end, const QByteArray& properties);

    // Finishes the last page; returns how many there are.
    qsizetype finish();
    // The table of the pages' first positions and numbers, once their first
    // page's number is known.
    QByteArray table(qsizetype firstPage) const;

private:
    QByteArray storedForm(const QByteArray& properties) const;
    bool fits(const QByteArray& stored) const;
    void finishPage();

    Kind m_kind;
    QIODevice& m_pages;
    QList<quint32> m_pageStarts;
    quint32 m_end = 0;
    QByteArray m_page;
    qsizetype m_low = 0;
    QList<quint32> m_starts;
    QList<qsizetype> m_spanOffsets;
    QHash<QByteArray, qsizetype> m_offsets;
};

} // namespace zimbrel
