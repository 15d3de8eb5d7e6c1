#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>

namespace zimbrel {

// The shared string table of an Excel 97 workbook: every distinct text once,
// the cells naming it by its number (the texts too long for a cell's own
// record).
class XlsStrings {
public:
    // The text's number, the text added if new; counts one more use.
    quint32 add(const QString& text);
    bool isEmpty() const { return m_texts.isEmpty(); }

    // The SST record, its CONTINUE records where the table outgrows one, and
    // the EXTSST index into it, appended to the workbook stream (the index
    // holds positions in that stream).
    void appendRecords(QByteArray& stream) const;

private:
    QHash<QString, quint32> m_numbers;
    QStringList m_texts;
    quint32 m_uses = 0;
};

} // namespace zimbrel
