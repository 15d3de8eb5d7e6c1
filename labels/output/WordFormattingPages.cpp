/*
 * Fills 512-byte pages one span at a time. add() puts each span's start and a word offset to its
 * properties in the page's head, stores each distinct property set once from the page's end
 * downwards, and starts a new page when the next span would not fit. finish() writes the last
 * page, and table() then lists each page's first position and number.
 */
#include "WordFormattingPages.h"

#include <QtEndian>

namespace zimbrel {

namespace {

constexpr qsizetype pageSize = 512;

void appendU32(QByteArray& bytes, quint32 value) {
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

} // namespace

void WordFormattingPages::add(quint32 start, quint32 end, const QByteArray& properties) {
    const QByteArray stored = storedForm(properties);
    // m_starts is empty only before the first span or after finish(), when m_page has not been
    // made yet.
    if (m_starts.isEmpty() || !fits(stored))
        finishPage();
    m_starts.append(start);
    m_end = end;
    auto known = m_offsets.constFind(stored);
    if (known == m_offsets.cend()) {
        // Offsets are kept in one byte as half their value, so they must stay even: from 511,
        // three stored bytes give 508, kept as 254.
        m_low = (m_low - stored.size()) & ~qsizetype(1);
        std::copy(stored.begin(), stored.end(), m_page.begin() + m_low);
        known = m_offsets.insert(stored, m_low);
    }
    m_spanOffsets.append(*known);
}

qsizetype WordFormattingPages::finish() {
    finishPage();
    return m_pageStarts.size();
}

QByteArray WordFormattingPages::table(qsizetype firstPage) const {
    QByteArray table;
    for (const quint32 first : m_pageStarts)
        appendU32(table, first);
    appendU32(table, m_end);
    // With pages starting at 0 and 900, an end of 2000 and a firstPage of 5, the table holds 0,
    // 900, 2000, 5, 6.
    for (qsizetype i = 0; i < m_pageStarts.size(); ++i)
        appendU32(table, quint32(firstPage + i));
    return table;
}

QByteArray WordFormattingPages::storedForm(const QByteArray& properties) const {
    if (m_kind == Kind::Characters)
        return char(properties.size()) + properties;
    // A paragraph's length byte counts words; an even length needs a second
    // byte.
    if (properties.size() % 2 == 1)
        return char((properties.size() + 1) / 2) + properties;
    // For example, four bytes are stored as 0 and 2, then the bytes.
    return QByteArray(1, '\0') + char(properties.size() / 2) + properties;
}

bool WordFormattingPages::fits(const QByteArray& stored) const {
    const qsizetype spans = m_starts.size() + 1;
    const qsizetype entrySize = m_kind == Kind::Characters ? 1 : 13;
    // Ten paragraph spans need a head of 4 × 11 + 13 × 10 = 174 bytes, which must end at or below
    // the lowest stored properties. The page's last byte holds the span count, so there must be
    // fewer than 256.
    const qsizetype head = 4 * (spans + 1) + entrySize * spans;
    const qsizetype low =
        m_offsets.contains(stored) ? m_low : ((m_low - stored.size()) & ~qsizetype(1));
    return head <= low && spans < 256;
}

void WordFormattingPages::finishPage() {
    if (!m_starts.isEmpty()) {
        QByteArray head;
        for (const quint32 start : m_starts)
            appendU32(head, start);
        appendU32(head, m_end);
        for (const qsizetype offset : m_spanOffsets) {
            head.append(char(offset / 2));
            if (m_kind == Kind::Paragraphs)
                head.append(QByteArray(12, '\0')); // no paragraph height cache
        }
        std::copy(head.begin(), head.end(), m_page.begin());
        m_page[pageSize - 1] = char(m_starts.size());
        m_pages.write(m_page);
        m_pageStarts.append(m_starts.first());
    }
    m_page = QByteArray(pageSize, '\0');
    m_low = pageSize - 1;
    m_starts.clear();
    m_spanOffsets.clear();
    m_offsets.clear();
}

} // namespace zimbrel
