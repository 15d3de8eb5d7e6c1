/*
 * Writes the first page's data field names as a header row, then each label's values as a row of
 * text cells. Whenever a sheet's rows run out, it starts a new sheet and repeats the header.
 */
#include "XlsDataOutput.h"

#include "LabelRows.h"
#include "PageStream.h"
#include "XlsWorkbook.h"

namespace zimbrel {

XlsDataOutput::XlsDataOutput(FormatName format, XlsSettings settings)
    : NamedOutput(std::move(format))
    , m_settings(std::move(settings)) {}

QString XlsDataOutput::write(PageStream& pages, const QString& path,
                             const OutputProgress& progress) const {
    XlsWorkbook book(m_settings, path);
    if (QString reason = book.open(); !reason.isEmpty())
        return reason;
    book.addSheet();
    QStringList header;
    int row = 0;
    // An empty value leaves its cell out but still takes up the row.
    const auto writeRow = [&](const QStringList& values) {
        for (qsizetype column = 0; column < values.size(); ++column) {
            if (!values[column].isEmpty())
                book.addText(row, int(column), values[column]);
        }
        ++row;
    };
    int done = 0;
    while (const std::optional<Page> page = pages.next()) {
        if (done == 0) {
            header = page->dataFields;
            writeRow(header);
        }
        for (const QStringList& values : labelRows(*page)) {
            // This is checked before each label row, so a new sheet is only started when another
            // row actually comes.
            if (row == XlsWorkbook::maxRows) {
                book.addSheet();
                row = 0;
                writeRow(header);
            }
            writeRow(values);
        }
        // If progress returns false, the loop stops without saving and returns no error.
        if (!progress(++done))
            return {};
    }
    return book.save();
}

} // namespace zimbrel
