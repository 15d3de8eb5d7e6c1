#include "XlsxReportOutput.h"

#include "PageStream.h"
#include "SheetGrid.h"
#include "SheetPixels.h"
#include "XlsxWorkbook.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// Pictures are stored at 96 dpi (3780 dots per metre), which libxlsxwriter
// reads back from the file to size them.
constexpr int pictureDotsPerMetre = 3780;
constexpr double picturePixel = 96 / (pictureDotsPerMetre * 0.0254);

uint8_t horizontal(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::RightJustified:
        return LXW_ALIGN_RIGHT;
    case TextAlignment::Centered:
        return LXW_ALIGN_CENTER;
    case TextAlignment::LeftJustified:
    case TextAlignment::FullJustified: // a single line, which justifying leaves as it is
        break;
    }
    return LXW_ALIGN_LEFT;
}

// A column's width is counted in digits of the workbook's first font, and
// every reader measures that digit in a font of its own: libxlsxwriter's
// Calibri becomes another font, with wider digits, where Calibri is missing.
// Arial, which every reader has or matches, has digits of 0.5562 em: at
// 9.44 points one is 7 pixels at 96 dpi, the digit libxlsxwriter counts in,
// so widths come out alike in every reader.
void setUnitOfWidth(lxw_workbook* workbook) {
    lxw_format* first = STAILQ_FIRST(workbook->formats);
    format_set_font_name(first, "Arial");
    format_set_font_size(first, 9.44);
}

// Writes the pages one below the other, row after row.
class ReportSheet {
public:
    explicit ReportSheet(XlsxWorkbook& book)
        : m_book(book)
        , m_sheet(book.sheet()) {
        setUnitOfWidth(book.workbook());
        // A sheet page is a paper page: the rows start at the paper's top.
        worksheet_set_paper(m_sheet, 9); // A4
        worksheet_set_margins(m_sheet, 0, 0, 0, 0);
        worksheet_gridlines(m_sheet, LXW_HIDE_ALL_GRIDLINES);
        // Every row written has its height; the rest stay out of sight.
        worksheet_set_default_row(m_sheet, tallestRowPoints, LXW_TRUE);
    }

    QString add(const Page& page) {
        if (!m_grid) {
            m_grid.emplace(page);
            const QList<int> widths = pixelSizes(m_grid->columns(), INT_MAX);
            for (int column = 0; column < widths.size(); ++column) {
                if (const lxw_error error = worksheet_set_column_pixels(
                        m_sheet, lxw_col_t(column), lxw_col_t(column), widths[column], nullptr))
                    return m_book.failed(error);
            }
        } else {
            m_breaks.push_back(m_firstRow);
        }
        const SheetPage placed = m_grid->place(page);
        const QList<int> heights = pixelSizes(placed.rows, tallestRow);
        QList<int> tops{0};
        for (const int height : heights)
            tops.append(tops.last() + height);

        auto cell = placed.cells.cbegin();
        for (int row = 0; row < heights.size(); ++row) {
            if (const lxw_error error =
                    worksheet_set_row_pixels(m_sheet, m_firstRow + row, heights[row], nullptr))
                return m_book.failed(error);
            for (; cell != placed.cells.cend() && cell->row == row; ++cell) {
                const PageItem& item = page.items[cell->item];
                const QString error = std::holds_alternative<TextItem>(item)
                                          ? addText(std::get<TextItem>(item), *cell)
                                          : addPicture(std::get<PictureItem>(item), *cell, tops);
                if (!error.isEmpty())
                    return error;
            }
        }
        m_firstRow += lxw_row_t(heights.size());
        return {};
    }

    QString finish() {
        if (m_breaks.empty())
            return {};
        m_breaks.push_back(0);
        const lxw_error error = worksheet_set_h_pagebreaks(m_sheet, m_breaks.data());
        return error == LXW_NO_ERROR ? QString() : m_book.failed(error);
    }

private:
    QString addText(const TextItem& text, const SheetCell& cell) {
        const QByteArray line = text.lines[cell.line].toUtf8();
        const lxw_row_t row = m_firstRow + lxw_row_t(cell.row);
        // A line centred or to the right stands where its box says, so its
        // cells are merged across the box. A line to the left needs no range:
        // it starts at its cell and runs on over the empty cells after it; and
        // libxlsxwriter holds every range until the sheet ends.
        const bool across = text.alignment == TextAlignment::Centered ||
                            text.alignment == TextAlignment::RightJustified;
        const lxw_error error = across && cell.lastColumn > cell.column
                                    ? worksheet_merge_range(m_sheet, row, lxw_col_t(cell.column),
                                                            row, lxw_col_t(cell.lastColumn),
                                                            line.constData(), formatOf(text))
                                    : worksheet_write_string(m_sheet, row, lxw_col_t(cell.column),
                                                             line.constData(), formatOf(text));
        return error == LXW_NO_ERROR ? QString() : m_book.failed(error);
    }

    // libxlsxwriter places pictures when the workbook closes; by then,
    // writing row after row, it has forgotten the rows' heights and takes
    // each for the default one. The picture is given the height that, over
    // rows of the default height, ends on the row and at the offset where
    // the picture's bottom is over the real rows.
    QString addPicture(const PictureItem& picture, const SheetCell& cell, const QList<int>& tops) {
        const QString file = pictureFile(picture.picture);
        if (file.isEmpty())
            return m_book.failed(u"a figura não pôde ser convertida."_s);
        const int bottom = tops[cell.row] + sheetPixels(picture.box.height);
        const int last = std::max(
            cell.row,
            int(std::upper_bound(tops.cbegin(), tops.cend() - 1, bottom) - tops.cbegin()) - 1);
        // A quarter pixel keeps the end off a row's edge when libxlsxwriter
        // rounds.
        const double height = (last - cell.row) * tallestRow + (bottom - tops[last]) + 0.25;
        lxw_image_options options{};
        options.x_scale = sheetPixels(picture.box.width) / (picture.picture.width() * picturePixel);
        options.y_scale = height / (picture.picture.height() * picturePixel);
        const lxw_error error = worksheet_insert_image_opt(
            m_sheet, m_firstRow + lxw_row_t(cell.row), lxw_col_t(cell.column),
            QFile::encodeName(file).constData(), &options);
        return error == LXW_NO_ERROR ? QString() : m_book.failed(error);
    }

    // Every label shows the same emblem: each distinct picture is encoded
    // once, to a file libxlsxwriter reads when it packs the workbook, which
    // stores it once.
    QString pictureFile(const QImage& picture) {
        const auto known = m_pictureFiles.constFind(picture.cacheKey());
        if (known != m_pictureFiles.cend())
            return *known;
        QImage stored = picture;
        stored.setDotsPerMeterX(pictureDotsPerMetre);
        stored.setDotsPerMeterY(pictureDotsPerMetre);
        const QString file = m_book.scratchFile(u"picture%1.png"_s.arg(m_pictureFiles.size()));
        if (!stored.save(file, "PNG"))
            return {};
        m_pictureFiles.insert(picture.cacheKey(), file);
        return file;
    }

    lxw_format* formatOf(const TextItem& text) {
        const ElementFont& font = text.font;
        const QString key = u"%1|%2|%3%4%5%6|%7|%8"_s.arg(font.name)
                                .arg(font.size)
                                .arg(font.bold)
                                .arg(font.italic)
                                .arg(font.underline)
                                .arg(font.strikeOut)
                                .arg(font.color)
                                .arg(int(text.alignment));
        lxw_format*& format = m_formats[key];
        if (format)
            return format;
        format = workbook_add_format(m_book.workbook());
        format_set_font_name(format, font.name.toUtf8().constData());
        format_set_font_size(format, font.size);
        if (font.bold)
            format_set_bold(format);
        if (font.italic)
            format_set_italic(format);
        if (font.underline)
            format_set_underline(format, LXW_UNDERLINE_SINGLE);
        if (font.strikeOut)
            format_set_font_strikeout(format);
        format_set_font_color(format, toQColor(font.color).rgb() & 0xFFFFFF);
        format_set_align(format, horizontal(text.alignment));
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        return format;
    }

    XlsxWorkbook& m_book;
    lxw_worksheet* m_sheet;
    std::optional<SheetGrid> m_grid;
    lxw_row_t m_firstRow = 0;
    std::vector<lxw_row_t> m_breaks;
    QHash<QString, lxw_format*> m_formats;
    QHash<qint64, QString> m_pictureFiles;
};

} // namespace

XlsxReportOutput::XlsxReportOutput(FormatName format, XlsSettings settings)
    : NamedOutput(std::move(format))
    , m_settings(std::move(settings)) {}

QString XlsxReportOutput::write(PageStream& pages, const QString& path,
                                const OutputProgress& progress) const {
    XlsxWorkbook book(path, m_settings);
    if (const QString error = book.open(); !error.isEmpty())
        return error;
    ReportSheet sheet(book);
    int done = 0;
    while (const std::optional<Page> page = pages.next()) {
        if (const QString error = sheet.add(*page); !error.isEmpty())
            return error;
        if (!progress(++done))
            return {};
    }
    if (const QString error = sheet.finish(); !error.isEmpty())
        return error;
    return book.commit();
}

} // namespace zimbrel
