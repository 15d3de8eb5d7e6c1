/*
 * Writes the labels' values through libxlsxwriter to the workbook's one sheet. The first page's
 * data field names make the header row, then every row that labelRows gives for each page follows.
 * writeRow shares the running row number and stops at the first libxlsxwriter error, which
 * book.failed() turns into the result.
 */
#include "XlsxDataOutput.h"

#include "LabelRows.h"
#include "PageStream.h"
#include "XlsxWorkbook.h"

namespace zimbrel {

XlsxDataOutput::XlsxDataOutput(FormatName format, XlsSettings settings)
    : NamedOutput(std::move(format))
    , m_settings(std::move(settings)) {}

QString XlsxDataOutput::write(PageStream& pages, const QString& path,
                              const OutputProgress& progress) const {
    XlsxWorkbook book(path, m_settings);
    if (const QString error = book.open(); !error.isEmpty())
        return error;
    lxw_row_t row = 0;
    const auto writeRow = [&](const QStringList& values) {
        for (qsizetype column = 0; column < values.size(); ++column) {
            // An empty value leaves its cell blank, but the row still moves on.
            if (values[column].isEmpty())
                continue;
            const lxw_error error = worksheet_write_string(
                book.sheet(), row, lxw_col_t(column), values[column].toUtf8().constData(), nullptr);
            if (error != LXW_NO_ERROR)
                return error;
        }
        ++row;
        return LXW_NO_ERROR;
    };
    int done = 0;
    while (const std::optional<Page> page = pages.next()) {
        // The header comes from the first page only.
        if (done == 0) {
            if (const lxw_error error = writeRow(page->dataFields))
                return book.failed(error);
        }
        for (const QStringList& values : labelRows(*page)) {
            if (const lxw_error error = writeRow(values))
                return book.failed(error);
        }
        // When progress returns false, the run stops with an empty result and commit() is never
        // reached.
        if (!progress(++done))
            return {};
    }
    return book.commit();
}

} // namespace zimbrel
