#include "XlsReportOutput.h"

#include "OutputError.h"
#include "PageStream.h"
#include "SheetGrid.h"
#include "SheetPixels.h"
#include "XlsWorkbook.h"

#include <QBuffer>
#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// LibreOffice insets a cell's text in an Excel 97 sheet by about a point
// more than in an Xlsx workbook, which puts it past the half millimetre a
// label may drift: the sheet starts that much up and to the left.
constexpr double textInset = 4.0 / 3; // a point, in pixels

// The cell a position falls in, along cells of the sizes given, and the
// offset into it in `units` of its size.
std::pair<quint16, quint16> cornerAt(const QList<double>& sizes, double position, int units) {
    double start = 0;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        if (position < start + sizes[i] || i + 1 == sizes.size()) {
            const double into = sizes[i] > 0 ? (position - start) / sizes[i] : 0;
            return {quint16(i),
                    quint16(std::clamp(std::lround(into * units), 0L, long(units - 1)))};
        }
        start += sizes[i];
    }
    return {0, 0};
}

// The sizes written: the first cell narrower by the inset.
QList<double> insetSizes(const QList<int>& sizes) {
    QList<double> inset(sizes.cbegin(), sizes.cend());
    if (!inset.isEmpty())
        inset[0] = std::max(0.0, inset[0] - textInset);
    return inset;
}

// Writes the pages one below the other, row after row.
class ReportSheets {
public:
    explicit ReportSheets(XlsWorkbook& book)
        : m_book(book) {}

    // The reason when a page cannot be written, else empty.
    QString add(const Page& page) {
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
        const QList<double> rowSizes = insetSizes(heights);
        auto cell = placed.cells.cbegin();
        for (int row = 0; row < heights.size(); ++row) {
            m_book.setRowHeight(m_firstRow + row, rowSizes[row]);
            for (; cell != placed.cells.cend() && cell->row == row; ++cell) {
                const PageItem& item = page.items[cell->item];
                if (const auto* text = std::get_if<TextItem>(&item)) {
                    addText(*text, *cell);
                } else if (!addPicture(std::get<PictureItem>(item), *cell, heights, rowSizes)) {
                    return u"a figura não pôde ser convertida."_s;
                }
            }
        }
        m_firstRow += int(heights.size());
        return {};
    }

private:
    void startSheet() {
        m_book.addSheet();
        m_book.printAsLaidOut();
        const QList<double> widths = insetSizes(m_widths);
        for (int column = 0; column < widths.size(); ++column)
            m_book.setColumnWidth(column, widths[column]);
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

    // The picture where its box is on the paper: the text's inset does not
    // move it.
    bool addPicture(const PictureItem& picture, const SheetCell& cell, const QList<int>& heights,
                    const QList<double>& rowSizes) {
        const std::optional<quint32> stored = storedPicture(picture.picture);
        if (!stored)
            return false;
        const auto before = [](const QList<int>& sizes, int cell) {
            return double(std::accumulate(sizes.cbegin(), sizes.cbegin() + cell, 0));
        };
        const double left = before(m_widths, cell.column);
        const double top = before(heights, cell.row);
        const QList<double> widths = insetSizes(m_widths);
        const auto [column, dx] = cornerAt(widths, left, 1024);
        const auto [row, dy] = cornerAt(rowSizes, top, 256);
        const auto [lastColumn, right] =
            cornerAt(widths, left + sheetPixels(picture.box.width), 1024);
        const auto [lastRow, bottom] =
            cornerAt(rowSizes, top + sheetPixels(picture.box.height), 256);
        m_book.placePicture(*stored, {column, dx, quint16(m_firstRow + row), dy, lastColumn, right,
                                      quint16(m_firstRow + lastRow), bottom});
        return true;
    }

    // Every label shows the same emblem: each distinct picture is stored once.
    std::optional<quint32> storedPicture(const QImage& picture) {
        const auto known = m_pictures.constFind(picture.cacheKey());
        if (known != m_pictures.cend())
            return *known;
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
            return std::nullopt;
        const quint32 stored = m_book.addPicture(png);
        m_pictures.insert(picture.cacheKey(), stored);
        return stored;
    }

    XlsWorkbook& m_book;
    std::optional<SheetGrid> m_grid;
    QList<int> m_widths;
    int m_firstRow = -1; // before the first sheet
    int m_breaks = 0;
    QHash<qint64, quint32> m_pictures;
};

} // namespace

XlsReportOutput::XlsReportOutput(FormatName format, XlsSettings settings)
    : NamedOutput(std::move(format))
    , m_settings(std::move(settings)) {}

QString XlsReportOutput::write(PageStream& pages, const QString& path,
                               const OutputProgress& progress) const {
    XlsWorkbook book(m_settings, path);
    if (QString reason = book.open(); !reason.isEmpty())
        return reason;
    ReportSheets sheets(book);
    int done = 0;
    while (const std::optional<Page> page = pages.next()) {
        if (const QString reason = sheets.add(*page); !reason.isEmpty())
            return cannotWrite(path, reason);
        if (!progress(++done))
            return {};
    }
    if (done == 0)
        book.addSheet(); // a workbook has a sheet
    return book.save();
}

} // namespace zimbrel
