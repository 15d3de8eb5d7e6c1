#include "XlsReportOutput.h"

#include "PageStream.h"
#include "SheetGrid.h"
#include "SheetPixels.h"
#include "XlsWorkbook.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace zimbrel {

namespace {

// LibreOffice insets a cell's text in an Excel 97 sheet by about a point
// more than in an Xlsx workbook, which puts it past the half millimetre a
// label may drift: the sheet starts that much up and to the left.
constexpr double textInset = 4.0 / 3; // a point, in pixels

// Writes the pages one below the other, row after row.
class ReportSheets {
public:
    explicit ReportSheets(XlsWorkbook& book)
        : m_book(book) {}

    void add(const Page& page) {
        if (!m_grid) {
            m_grid.emplace(page);
            m_widths = pixelSizes(m_grid->columns(), INT_MAX);
        }
        const SheetPage placed = m_grid->place(page);
        const QList<int> heights = pixelSizes(placed.rows, tallestRow);
        if (m_firstRow < 0 || m_firstRow + heights.size() > XlsWorkbook::maxRows ||
            m_breaks == XlsWorkbook::maxPageBreaks) {
            startSheet();
        } else {
            m_book.breakPageAt(m_firstRow);
            ++m_breaks;
        }
        auto cell = placed.cells.cbegin();
        for (int row = 0; row < heights.size(); ++row) {
            m_book.setRowHeight(m_firstRow + row,
                                std::max(0.0, heights[row] - (row == 0 ? textInset : 0)));
            for (; cell != placed.cells.cend() && cell->row == row; ++cell) {
                if (const auto* text = std::get_if<TextItem>(&page.items[cell->item]))
                    addText(*text, *cell);
            }
        }
        m_firstRow += int(heights.size());
    }

private:
    void startSheet() {
        m_book.addSheet();
        m_book.printAsLaidOut();
        for (int column = 0; column < m_widths.size(); ++column)
            m_book.setColumnWidth(column,
                                  std::max(0.0, m_widths[column] - (column == 0 ? textInset : 0)));
        m_firstRow = 0;
        m_breaks = 0;
    }

    // A line centred or to the right stands where its box says, so its
    // cells are merged across the box; a line to the left starts at its cell
    // and runs on over the empty cells after it.
    void addText(const TextItem& text, const SheetCell& cell) {
        const int row = m_firstRow + cell.row;
        m_book.addText(row, cell.column, text.lines[cell.line],
                       m_book.textFormat(text.font, text.alignment));
        const bool across = text.alignment == TextAlignment::Centered ||
                            text.alignment == TextAlignment::RightJustified;
        if (across && cell.lastColumn > cell.column)
            m_book.merge(row, cell.column, cell.lastColumn);
    }

    XlsWorkbook& m_book;
    std::optional<SheetGrid> m_grid;
    QList<int> m_widths;
    int m_firstRow = -1; // before the first sheet
    int m_breaks = 0;
};

} // namespace

XlsReportOutput::XlsReportOutput(FormatName format, XlsSettings settings)
    : NamedOutput(std::move(format))
    , m_settings(std::move(settings)) {}

QString XlsReportOutput::write(PageStream& pages, const QString& path,
                               const OutputProgress& progress) const {
    XlsWorkbook book(m_settings);
    ReportSheets sheets(book);
    int done = 0;
    while (const std::optional<Page> page = pages.next()) {
        sheets.add(*page);
        if (!progress(++done))
            return {};
    }
    if (done == 0)
        book.addSheet(); // a workbook has a sheet
    return book.save(path);
}

} // namespace zimbrel
