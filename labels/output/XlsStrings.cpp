/*
 * Builds the shared string table of a BIFF8 workbook stream. add() numbers each distinct text the
 * first time it is seen and counts every use. appendRecords() later writes the texts as an SST
 * record, split into CONTINUE records at the record size limit, followed by an EXTSST index whose
 * entries are positions in the stream being appended to.
 */
#include "XlsStrings.h"

#include "BiffRecord.h"

#include <algorithm>

namespace zimbrel {

namespace {

constexpr quint16 sstRecord = 0x00FC;
constexpr quint16 continueRecord = 0x003C;
constexpr quint16 extSstRecord = 0x00FF;
constexpr quint8 utf16Texts = 0x01;

} // namespace

quint32 XlsStrings::add(const QString& text) {
    // Every call counts, duplicates included: adding "a" three times gives 3 uses and 1 text.
    ++m_uses;
    const auto known = m_numbers.constFind(text);
    if (known != m_numbers.cend())
        return *known;
    m_numbers.insert(text, quint32(m_texts.size()));
    m_texts.append(text);
    return quint32(m_texts.size() - 1);
}

void XlsStrings::appendRecords(QByteArray& stream) const {
    // A text cut by a record's end goes on in the next with its option byte
    // again; a text's count and options are never cut.
    BiffRecord record(sstRecord);
    record.u32(m_uses).u32(quint32(m_texts.size()));
    const auto startContinue = [&](BiffRecord& current) {
        current.appendTo(stream);
        current = BiffRecord(continueRecord);
    };
    // At least 8 texts per index bucket, more once the table passes 1024 texts, so there are at
    // most 128 entries: 2000 texts give (2000 + 127) / 128 = 16 per bucket.
    const qsizetype perBucket = std::max<qsizetype>(8, (m_texts.size() + 127) / 128);
    BiffRecord index(extSstRecord);
    index.u16(quint16(perBucket));
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        const QString& text = m_texts[i];
        // The 2-byte count, the option byte and at least one 2-byte character must fit, else the
        // text starts in a fresh CONTINUE record.
        if (record.size() + 3 + 2 > biffRecordLimit)
            startContinue(record);
        if (i % perBucket == 0) {
            // The offset counts the record's 4-byte header before its body.
            const qsizetype offset = 4 + record.size();
            index.u32(quint32(stream.size() + offset)).u16(quint16(offset)).u16(0);
        }
        record.u16(quint16(text.size())).u8(utf16Texts);
        qsizetype done = 0;
        for (;;) {
            // Room in whole characters, each UTF-16 character taking two bytes.
            const qsizetype room = (biffRecordLimit - record.size()) / 2;
            const qsizetype count = std::min(room, text.size() - done);
            record.utf16(text.mid(done, count));
            done += count;
            if (done == text.size())
                break;
            startContinue(record);
            record.u8(utf16Texts);
        }
    }
    record.appendTo(stream);
    index.appendTo(stream);
}

} // namespace zimbrel
