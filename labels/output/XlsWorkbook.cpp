/*
 * Assembles a BIFF8 workbook out of BiffRecord records. A sheet's row and cell records, its merged
 * ranges and its drawing shapes go into spools as they arrive, while the rest of its state
 * collects in m_sheet. When the next sheet starts, sheetJoins turns that state into the records
 * around the spools, and finishSheet moves them all into the sheetsDone spool. Fonts and cell
 * formats are kept once each, and only appendGlobals writes them, so the numbers textFormat hands
 * out follow their order there. save builds the globals, leaves the last sheet in its spools and
 * commits everything as the Workbook stream of a compound file.
 */
#include "XlsWorkbook.h"

#include "BiffRecord.h"
#include "CompoundFile.h"
#include "OutputError.h"
#include "SheetPixels.h"
#include "SummaryInformation.h"
#include "labels/definition/ReportColor.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

constexpr quint16 bofRecord = 0x0809;
constexpr quint16 eofRecord = 0x000A;
constexpr quint16 biff8 = 0x0600;
constexpr quint16 globalsType = 0x0005;
constexpr quint16 sheetType = 0x0010;

// The fonts every workbook begins with (the fifth is never written: number
// 4 does not exist). The first is the default, whose digit is the unit of
// the columns' widths: Arial at 9.45 points, a digit of 7 pixels at 96 dpi,
// as in the Xlsx workbooks.
constexpr int builtInFonts = 4;
// 189 twentieths of a point is 9.45 points.
constexpr quint16 defaultFontTwentieths = 189;
const QString defaultFontName = u"Arial"_s;

// 15 style formats come first, so the plain cell format is number 15 (plainFormat) and
// textFormat's formats are numbered from 16.
constexpr int styleFormats = 15;
constexpr quint16 noFill = 0x40 | 0x41 << 7;

// Excel's default palette, from colour index 8.
constexpr std::array<quint32, 56> palette{
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

// The palette's colour nearest to the font's: the workbook keeps the
// default palette, which every reader knows.
quint16 paletteIndex(const QColor& colour) {
    // Nearest by squared RGB distance. The strict < keeps the earlier entry on a tie, so pure
    // black picks entry 0, index 8; (250, 0, 0) picks 0xFF0000 at i = 2, index 10.
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < int(palette.size()); ++i) {
        const QColor entry = QColor::fromRgb(palette[size_t(i)]);
        const int r = entry.red() - colour.red();
        const int g = entry.green() - colour.green();
        const int b = entry.blue() - colour.blue();
        const int distance = r * r + g * g + b * b;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return quint16(8 + best);
}

quint8 horizontalAlignment(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::RightJustified:
        return 3;
    case TextAlignment::Centered:
        return 2;
    case TextAlignment::LeftJustified:
    case TextAlignment::FullJustified: // a single line, which justifying leaves as it is
        break;
    }
    // Left and full justification both fall through to this value.
    return 1;
}

void appendBof(QByteArray& stream, quint16 type) {
    BiffRecord(bofRecord).u16(biff8).u16(type).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x06).appendTo(
        stream);
}

void appendEof(QByteArray& stream) {
    BiffRecord(eofRecord).appendTo(stream);
}

// The most merged ranges a MERGEDCELLS record holds.
constexpr qsizetype mergesPerRecord = 1026;

// Each range covers a single row, so that row is written as both the first and the last row;
// merge() never lets the list grow past mergesPerRecord.
BiffRecord mergedCells(const QList<std::array<quint16, 3>>& ranges) {
    BiffRecord record(0x00E5);
    record.u16(quint16(ranges.size()));
    for (const auto& [row, firstColumn, lastColumn] : ranges)
        record.u16(row).u16(row).u16(firstColumn).u16(lastColumn);
    return record;
}

void appendFont(QByteArray& stream, const QString& name, quint16 twentieths, quint16 style,
                quint16 colour, quint16 weight, quint8 underline) {
    BiffRecord(0x0031)
        .u16(twentieths)
        .u16(style)
        .u16(colour)
        .u16(weight)
        .u16(0) // no super- or subscript
        .u8(underline)
        .u8(0) // family
        .u8(0) // ANSI character set
        .u8(0)
        .shortString(name)
        .appendTo(stream);
}

// An XF record, of a style or of a cell.
void appendFormat(QByteArray& stream, quint16 font, quint8 alignment, bool style) {
    BiffRecord(0x00E0)
        .u16(font)
        .u16(0)                       // General
        .u16(style ? 0xFFF5 : 0x0001) // locked; a style, or a cell of style 0
        .u8(alignment)
        .u8(0)                   // not rotated
        .u16(style ? 0 : 0x1800) // a cell's own font and alignment
        .u32(0)                  // no borders
        .u32(0)
        .u16(noFill)
        .appendTo(stream);
}

} // namespace

// m_drawing takes the shapes spool from m_file, which is declared and so constructed before it.
XlsWorkbook::XlsWorkbook(XlsSettings settings, const QString& path)
    : m_settings(std::move(settings))
    , m_path(path)
    , m_file(path, spoolCount)
    , m_drawing(m_file.body(shapes)) {}

QString XlsWorkbook::open() {
    const QString reason = m_file.open();
    // The reason is wrapped with the target's path, so callers can return it as it is.
    return reason.isEmpty() ? QString() : cannotWrite(m_path, reason);
}

void XlsWorkbook::addSheet() {
    // The first call has nothing to finish; later calls spool out the previous sheet while m_sheet
    // still describes it.
    if (!m_sheetNames.isEmpty())
        finishSheet();
    const QString& name = m_settings.worksheetName;
    // For a worksheetName of "Report" the sheets become "Report", "Report (2)", "Report (3)".
    m_sheetNames.append(
        m_sheetNames.isEmpty() ? name : u"%1 (%2)"_s.arg(name).arg(m_sheetNames.size() + 1));
    // The sheet's start within sheetsDone, taken after the earlier sheets were moved there; save
    // adds the size of the globals to it.
    m_sheetStarts.append(m_file.body(sheetsDone).size());
    m_sheet = {};
    m_drawing.startSheet();
}

void XlsWorkbook::printAsLaidOut() {
    m_sheet.laidOut = true;
}

// Widths are only stored here and become column records in sheetJoins when the sheet ends; any
// columns skipped in between get 0.
void XlsWorkbook::setColumnWidth(int column, double pixels) {
    QList<double>& widths = m_sheet.columnPixels;
    if (widths.size() <= column)
        widths.resize(column + 1, 0);
    widths[column] = pixels;
}

void XlsWorkbook::setRowHeight(int row, double pixels) {
    // Heights go in twips, 15 per pixel at 96 dpi: 20 px become 300.
    BiffRecord(0x0208)
        .u16(quint16(row))
        .u16(0)
        .u16(quint16(m_sheet.columnPixels.size()))
        .u16(quint16(std::lround(pixels * 15))) // twips
        .u16(0)
        .u16(0)
        .u16(0x0140) // a height of its own
        .u16(0x000F)
        .writeTo(m_file.body(cells));
    // rows and columns feed the sheet's dimensions record in sheetJoins.
    m_sheet.rows = std::max(m_sheet.rows, row + 1);
}

void XlsWorkbook::addText(int row, int column, const QString& text, quint16 format) {
    // A text in the cell's own record: a shared table would hold every
    // distinct text of the run. A cell's own text is at most 255 characters
    // long; the rare longer one goes in the table.
    constexpr qsizetype longestLabel = 255;
    // 255 characters still go in the cell's own record; 256 go to the shared table and are
    // referred to by number.
    BiffRecord record(text.size() > longestLabel ? 0x00FD : 0x0204);
    record.u16(quint16(row)).u16(quint16(column)).u16(format);
    if (text.size() > longestLabel)
        record.u32(m_strings.add(text));
    else
        record.u16(quint16(text.size())).u8(0x01).utf16(text);
    record.writeTo(m_file.body(cells));
    m_sheet.rows = std::max(m_sheet.rows, row + 1);
    m_sheet.columns = std::max(m_sheet.columns, column + 1);
}

void XlsWorkbook::merge(int row, int firstColumn, int lastColumn) {
    m_sheet.merges.append({quint16(row), quint16(firstColumn), quint16(lastColumn)});
    // Once a record's worth of ranges has gathered, it is spooled; sheetJoins writes whatever is
    // left at the sheet's end, after the spooled records.
    if (m_sheet.merges.size() == mergesPerRecord) {
        mergedCells(m_sheet.merges).writeTo(m_file.body(merges));
        m_sheet.merges.clear();
    }
}

void XlsWorkbook::breakPageAt(int row) {
    // Breaks are written only for a sheet marked by printAsLaidOut.
    m_sheet.breaks.append(quint16(row));
}

quint32 XlsWorkbook::addPicture(const QByteArray& png) {
    return m_drawing.addPicture(png);
}

void XlsWorkbook::placePicture(quint32 picture, const XlsAnchor& anchor) {
    m_drawing.place(picture, anchor);
}

quint16 XlsWorkbook::textFormat(const ElementFont& element, TextAlignment alignment) {
    Font font;
    font.name = element.name.isEmpty() ? defaultFontName : element.name;
    // Whole points to twentieths; a size of 0 or less becomes 1 point.
    font.twentieths = quint16(std::max(1, element.size) * 20);
    font.style = quint16((element.italic ? 0x02 : 0) | (element.strikeOut ? 0x08 : 0));
    font.colour = paletteIndex(toQColor(element.color));
    font.weight = element.bold ? 700 : 400;
    font.underline = element.underline ? 1 : 0;
    // Fonts equal in every field, compared with the defaulted ==, share one number.
    qsizetype fontAt = m_fonts.indexOf(font);
    if (fontAt < 0) {
        fontAt = m_fonts.size();
        m_fonts.append(font);
    }
    // The fonts added here come after the four built-in ones and the number 4 that is never
    // written, so the first becomes font 5. That font centred, as the first format, is numbered
    // 16.
    const std::pair format{quint16(builtInFonts + 1 + fontAt), horizontalAlignment(alignment)};
    qsizetype formatAt = m_formats.indexOf(format);
    if (formatAt < 0) {
        formatAt = m_formats.size();
        m_formats.append(format);
    }
    return quint16(plainFormat + 1 + formatAt);
}

void XlsWorkbook::appendGlobals(QByteArray& stream, const QList<quint32>& sheetOffsets) const {
    appendBof(stream, globalsType);
    BiffRecord(0x0042).u16(1200).appendTo(stream); // texts in UTF-16
    BiffRecord(0x003D)
        .u16(0)
        .u16(0)
        .u16(0x3000)
        .u16(0x2000)
        .u16(0x0038) // scroll bars and sheet tabs shown
        .u16(0)
        .u16(0)
        .u16(1)
        .u16(600)
        .appendTo(stream);
    for (int i = 0; i < builtInFonts; ++i)
        appendFont(stream, defaultFontName, defaultFontTwentieths, 0, 0x7FFF, 400, 0);
    for (const Font& font : m_fonts)
        appendFont(stream, font.name, font.twentieths, font.style, font.colour, font.weight,
                   font.underline);
    // The positions count: 15 style formats, then the plain cell format at 15, then m_formats in
    // order from 16.
    for (int i = 0; i < styleFormats; ++i)
        appendFormat(stream, 0, 0x20, true);
    appendFormat(stream, 0, 0x20, false);
    for (const auto& [font, alignment] : m_formats)
        appendFormat(stream, font, alignment, false);               // aligned at the top
    BiffRecord(0x0293).u16(0x8000).u8(0).u8(0xFF).appendTo(stream); // Normal
    // On the first pass sheetOffsets is empty, value() gives 0, and every record keeps the same
    // size as on the second pass.
    for (qsizetype i = 0; i < m_sheetNames.size(); ++i) {
        BiffRecord(0x0085)
            .u32(sheetOffsets.value(i))
            .u8(0)
            .u8(0)
            .shortString(m_sheetNames[i])
            .appendTo(stream);
    }
    // The drawing group and the string table are written only when the workbook has pictures or
    // long texts.
    if (!m_drawing.isEmpty())
        m_drawing.appendGroup(stream);
    if (!m_strings.isEmpty())
        m_strings.appendRecords(stream);
    appendEof(stream);
}

XlsWorkbook::SheetJoins XlsWorkbook::sheetJoins() const {
    // Only the current sheet is described; finishSheet calls this before addSheet resets m_sheet,
    // and save calls it for the last sheet.
    const Sheet& sheet = m_sheet;
    SheetJoins joins;
    QByteArray& stream = joins.beforeCells;
    appendBof(stream, sheetType);
    if (sheet.laidOut) {
        // Rows not given a height are hidden.
        BiffRecord(0x0225).u16(0x0003).u16(quint16(tallestRowPoints * 20)).appendTo(stream);
        if (!sheet.breaks.isEmpty()) {
            BiffRecord breaks(0x001B);
            breaks.u16(quint16(sheet.breaks.size()));
            for (const quint16 row : sheet.breaks)
                breaks.u16(row).u16(0).u16(255);
            breaks.appendTo(stream);
        }
        for (const quint16 margin : {0x0026, 0x0027, 0x0028, 0x0029})
            BiffRecord(margin).f64(0).appendTo(stream);
        BiffRecord(0x00A1)
            .u16(9)   // A4
            .u16(100) // per cent
            .u16(1)
            .u16(1)
            .u16(1)
            .u16(0x0002) // portrait
            .u16(600)
            .u16(600)
            .f64(0) // header and footer margins
            .f64(0)
            .u16(1)
            .appendTo(stream);
    }
    for (int column = 0; column < sheet.columnPixels.size(); ++column) {
        // In 256ths of the default font's digit, 7 pixels, its padding
        // included.
        BiffRecord(0x007D)
            .u16(quint16(column))
            .u16(quint16(column))
            .u16(quint16(std::min(0xFFFFL, std::lround(sheet.columnPixels[column] * 256 / 7))))
            .u16(plainFormat)
            .u16(0)
            .u16(0)
            .appendTo(stream);
    }
    BiffRecord(0x0200)
        .u32(0)
        .u32(quint32(sheet.rows))
        .u16(0)
        .u16(quint16(std::max<qsizetype>(sheet.columns, sheet.columnPixels.size())))
        .u16(0)
        .appendTo(stream);
    m_drawing.appendSheetStart(joins.beforeShapes);
    // m_sheetNames has one name only while the first sheet is current, so only that sheet gets the
    // extra option bits.
    const bool first = m_sheetNames.size() == 1;
    BiffRecord(0x023E)
        .u16(quint16((sheet.laidOut ? 0x00B4 : 0x00B6) | (first ? 0x0600 : 0)))
        .u16(0)
        .u16(0)
        .u32(0x40)
        .u16(0)
        .u16(0)
        .u32(0)
        .appendTo(joins.beforeMerges);
    if (!sheet.merges.isEmpty())
        mergedCells(sheet.merges).appendTo(joins.end);
    appendEof(joins.end);
    return joins;
}

void XlsWorkbook::noteFailure(const QString& reason) {
    // Only the first failure is kept, and save reports it instead of committing.
    if (m_error.isEmpty())
        m_error = reason;
}

void XlsWorkbook::finishSheet() {
    const SheetJoins joins = sheetJoins();
    QIODevice& done = m_file.body(sheetsDone);
    // The writes follow the sheet's record order, with each spool moved in between the joins
    // around it.
    done.write(joins.beforeCells);
    noteFailure(m_file.moveSpool(cells, sheetsDone));
    done.write(joins.beforeShapes);
    noteFailure(m_file.moveSpool(shapes, sheetsDone));
    done.write(joins.beforeMerges);
    noteFailure(m_file.moveSpool(merges, sheetsDone));
    done.write(joins.end);
}

QString XlsWorkbook::save() {
    if (!m_error.isEmpty())
        return cannotWrite(m_path, m_error);
    // The last sheet is not moved: its joins go to commit, to stand around its spools.
    const SheetJoins joins = sheetJoins();
    // The sheets' places are known once the globals before them are, whose
    // size does not depend on them.
    QByteArray globals;
    appendGlobals(globals, {});
    QList<quint32> offsets;
    for (const qint64 start : std::as_const(m_sheetStarts))
        offsets.append(quint32(globals.size() + start));
    globals.clear();
    appendGlobals(globals, offsets);
    qint64 size = globals.size() + joins.beforeCells.size() + joins.beforeShapes.size() +
                  joins.beforeMerges.size() + joins.end.size();
    // Every spool counts: the sheets done, then the last sheet's cells, shapes and merges.
    for (int spool = 0; spool < spoolCount; ++spool)
        size += m_file.body(spool).size();
    // A stream this short would belong in the compound file's mini stream:
    // nothing reads past the last sheet's end.
    constexpr qint64 shortest = 4096;
    // A size of 3000 bytes gets 1096 zero bytes, reaching 4096.
    const QByteArray padding(std::max(qint64(0), shortest - size), '\0');
    size += padding.size();

    CompoundFile compound;
    // The Workbook stream's size is given before parts() lays out the container around it.
    compound.addOuterStream(u"Workbook"_s, size);
    compound.addStream(u"\x05SummaryInformation"_s, summaryInformation(m_settings));
    const CompoundFile::Parts container = compound.parts();
    const QString reason =
        m_file.commit({container.before + globals, joins.beforeCells, joins.beforeShapes,
                       joins.beforeMerges, joins.end + padding + container.after});
    return reason.isEmpty() ? QString() : cannotWrite(m_path, reason);
}

} // namespace zimbrel
