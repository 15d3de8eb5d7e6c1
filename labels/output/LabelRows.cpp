/*
 * Turns a page's text items into a table with one row per record and one column per data field.
 */
#include "LabelRows.h"

#include <QHash>

namespace zimbrel {

QList<QStringList> labelRows(const Page& page) {
    QHash<int, qsizetype> rowOfRecord;
    QList<QStringList> rows;
    rows.reserve(page.records.size());
    for (const int record : page.records) {
        // Maps each record to its row, so an item finds its row in one lookup.
        rowOfRecord.insert(record, rows.size());
        rows.append(QStringList(page.dataFields.size()));
    }
    for (const PageItem& item : page.items) {
        const auto* text = std::get_if<TextItem>(&item);
        // Items that print no field, and records that are not on the page, are skipped.
        if (!text || text->field.isEmpty())
            continue;
        const auto row = rowOfRecord.constFind(text->record);
        if (row == rowOfRecord.cend())
            continue;
        // A field printed twice shows the same value twice.
        for (qsizetype column = 0; column < page.dataFields.size(); ++column) {
            if (page.dataFields[column] == text->field)
                rows[*row][column] = text->lines.join(u'\n');
        }
    }
    return rows;
}

} // namespace zimbrel
