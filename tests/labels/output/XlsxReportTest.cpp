#include "labels/output/SheetGrid.h"
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The 25 children's pages, laid out once.
const QList<Page>& reportPages() {
    static const QList<Page> pages = builtInPages(formatChildren());
    return pages;
}

QString textOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One report of the 25 children in a format, and what LibreOffice makes of
// it: it prints it, and reads its cells back. Made once per format.
struct ConvertedReport {
    QTemporaryDir dir;
    QString path;
    QString pdf;
    QString csv;
};

const ConvertedReport& convertedReport(const char16_t* format) {
    static std::map<std::u16string, std::unique_ptr<ConvertedReport>> reports;
    std::unique_ptr<ConvertedReport>& report = reports[format];
    if (!report) {
        report = std::make_unique<ConvertedReport>();
        report->path = writtenIn(QString::fromUtf16(format), reportPages(), report->dir.path());
        report->pdf =
            convertedByLibreOffice(report->path, u"pdf"_s, report->dir.filePath(u"pdf"_s));
        report->csv =
            convertedByLibreOffice(report->path, u"csv:Text - txt - csv (StarCalc):9,34,76"_s,
                                   report->dir.filePath(u"csv"_s));
    }
    return *report;
}

class SheetReport : public testing::TestWithParam<const char16_t*> {
protected:
    const ConvertedReport& report() const { return convertedReport(GetParam()); }
};

TEST_P(SheetReport, EveryNameIsACellOfItsOwn) {
    std::set<QString> cells;
    for (const QString& line : textOf(report().csv).split(u'\n'))
        for (const QString& cell : line.split(u'\t'))
            cells.insert(cell);
    for (const Record& record : formatChildren())
        EXPECT_TRUE(cells.count(record[0])) << qPrintable(record[0]);
}

// The sheet prints a page per page, and the labels on the paper where the
// definition puts them: LibreOffice shifts a cell's text by a few tenths
// of a millimetre.
TEST_P(SheetReport, PrintsThePagesWithTheCaptionsInPlace) {
    const QList<Page>& pages = reportPages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(QString::fromUtf8(readerOutput(u"pdfinfo"_s, {report().pdf}))
                    .contains(QRegularExpression(u"Pages:\\s+3\\n"_s)));
    const QList<Word> words = wordsOf(report().pdf);
    expectLabelCaptionInPlace(words, pages, 0, u"Nome:"_s, 0.5);
    expectLabelCaptionInPlace(words, pages, 24, u"Nome:"_s, 0.5);
}

// Every label shows the emblem at its size.
TEST_P(SheetReport, DrawsTheEmblemAtItsSizeOnEveryLabel) {
    const PictureItem* emblem = nullptr;
    for (const PageItem& item : reportPages()[0].items)
        emblem = emblem ? emblem : std::get_if<PictureItem>(&item);
    ASSERT_NE(emblem, nullptr);
    const QString list =
        QString::fromUtf8(readerOutput(u"pdfimages"_s, {u"-list"_s, report().pdf}));
    int drawn = 0;
    for (const QString& row : list.split(u'\n', Qt::SkipEmptyParts).mid(2)) {
        const QStringList columns = row.simplified().split(u' ');
        ASSERT_GT(columns.size(), 13) << qPrintable(row);
        if (columns[2] != u"image"_s)
            continue;
        ++drawn;
        // Pixels over pixels per inch: the size it is drawn at.
        EXPECT_NEAR(columns[3].toDouble() / columns[12].toDouble() * 25.4,
                    emblem->box.width.millimetres(), 0.5);
        EXPECT_NEAR(columns[4].toDouble() / columns[13].toDouble() * 25.4,
                    emblem->box.height.millimetres(), 0.5);
    }
    EXPECT_EQ(drawn, 25);
}

INSTANTIATE_TEST_SUITE_P(Formats, SheetReport, testing::Values(u"XlsxReport", u"XLSReport"),
                         [](const auto& info) {
                             return QString::fromUtf16(info.param).toStdString();
                         });

// The fonts a PDF embeds, without their subsets' prefixes.
std::set<QString> fontsOf(const QString& pdf) {
    std::set<QString> fonts;
    const QString list = QString::fromUtf8(readerOutput(u"pdffonts"_s, {pdf}));
    for (const QString& row : list.split(u'\n', Qt::SkipEmptyParts).mid(2))
        fonts.insert(row.section(u' ', 0, 0).section(u'+', -1));
    return fonts;
}

// Both workbooks give the texts the same fonts, the bold among them.
TEST(SheetReports, PrintInTheSameFonts) {
    const std::set<QString> fonts = fontsOf(convertedReport(u"XlsxReport").pdf);
    EXPECT_TRUE(fonts.count(u"LiberationSans-Bold"_s));
    EXPECT_EQ(fontsOf(convertedReport(u"XLSReport").pdf), fonts);
}

// The workbooks hold the emblem once.
TEST(XlsxReport, StoresTheEmblemOnce) {
    const QString parts = QString::fromUtf8(
        readerOutput(u"unzip"_s, {u"-Z1"_s, convertedReport(u"XlsxReport").path}));
    EXPECT_EQ(parts.count(u"xl/media/"_s), 1) << qPrintable(parts);
}

TEST(XlsReport, StoresTheEmblemOnce) {
    QFile file(convertedReport(u"XLSReport").path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\x89PNG\r\n"), 1);
}

// The numbers of the sheet's shapes (the records of Office drawing shapes
// whose instance is `shapeType`), in file order.
QList<quint32> shapeNumbers(const QByteArray& file, quint16 shapeType) {
    QByteArray header;
    header.append(char(0x02 | (shapeType & 0x0F) << 4)).append(char(shapeType >> 4));
    header.append("\x0A\xF0\x08\x00\x00\x00", 6);
    QList<quint32> numbers;
    for (qsizetype at = file.indexOf(header); at >= 0; at = file.indexOf(header, at + 1))
        numbers.append(qFromLittleEndian<quint32>(file.constData() + at + header.size()));
    return numbers;
}

// The pictures' shapes are numbered on from the group shape of their
// drawing, as the drawing group counts them.
TEST(XlsReport, NumbersThePicturesOnFromTheirDrawingsGroup) {
    QFile file(convertedReport(u"XLSReport").path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QList<quint32> groups = shapeNumbers(bytes, 0);
    ASSERT_EQ(groups.size(), 1);
    const QList<quint32> pictures = shapeNumbers(bytes, 75);
    ASSERT_EQ(pictures.size(), formatChildren().size()); // an emblem a label
    for (qsizetype i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(pictures[i], groups[0] + 1 + quint32(i));
}

// Every line of text and every picture has a cell of its own, which begins
// where the item does.
TEST(SheetGrid, GivesEveryItemACellOfItsOwnWhereItBegins) {
    const QList<Page> pages = builtInPages(formatChildren());
    const SheetGrid grid(pages[0]);
    for (const Page& page : pages) {
        const SheetPage placed = grid.place(page);
        std::set<std::pair<int, int>> taken;
        int lines = 0;
        for (const PageItem& item : page.items) {
            const auto* text = std::get_if<TextItem>(&item);
            lines += text ? int(text->lines.size()) : 1;
        }
        EXPECT_EQ(placed.cells.size(), lines);
        for (const SheetCell& cell : placed.cells) {
            EXPECT_TRUE(taken.insert({cell.row, cell.column}).second);
            const PageItem& item = page.items[cell.item];
            Box box = std::visit([](const auto& drawn) { return drawn.box; }, item);
            if (const auto* text = std::get_if<TextItem>(&item))
                box.top += text->lineHeight * cell.line;
            EXPECT_EQ(grid.columns().start(cell.column), box.left);
            EXPECT_EQ(placed.rows.start(cell.row), box.top);
        }
    }
}

PageItem textAt(int left, int top) {
    TextItem text;
    text.box = {Micrometres(left), Micrometres(top), 5000_um, 4000_um};
    text.lines = {u"x"_s};
    return text;
}

// The columns come from the first page; a later page's item whose left edge
// starts none goes in the column that holds it, or the next free one.
TEST(SheetGrid, PlacesALaterPagesNewEdgesInTheColumnsThereAre) {
    const Page first{210000_um, 297000_um, {}, {textAt(10000, 10000), textAt(20000, 10000)}, {}};
    const Page later{210000_um,
                     297000_um,
                     {},
                     {textAt(12000, 10000), textAt(15000, 10000), textAt(25000, 30000)},
                     {}};
    const SheetGrid grid(first);
    ASSERT_EQ(grid.columns().count(), 3); // from the paper's left edge, 10 mm and 20 mm
    QList<std::pair<int, int>> cells;
    for (const SheetCell& cell : grid.place(later).cells)
        cells.append({cell.row, cell.column});
    // Rows from the paper's top edge, 10 mm and 30 mm.
    EXPECT_EQ(cells, (QList<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 2}}));
}

// Both workbooks are whole packages of well-formed parts, with the
// report's document properties and sheet name.
class XlsxPackage : public testing::TestWithParam<const char16_t*> {};

TEST_P(XlsxPackage, IsWholeWellFormedAndNamed) {
    const QTemporaryDir dir;
    const QString path =
        writtenIn(QString::fromUtf16(GetParam()), builtInPages(formatChildren()), dir.path());
    readerOutput(u"unzip"_s, {u"-tq"_s, path});
    const QString parts = dir.filePath(u"parts"_s);
    readerOutput(u"unzip"_s, {u"-q"_s, path, u"-d"_s, parts});
    int xml = 0;
    for (QDirIterator it(parts, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString part = it.next();
        if (part.endsWith(u".xml"_s) || part.endsWith(u".rels"_s)) {
            ++xml;
            readerOutput(u"xmllint"_s, {u"--noout"_s, part});
        }
    }
    EXPECT_GE(xml, 8);
    const QString core = textOf(parts + u"/docProps/core.xml"_s);
    EXPECT_TRUE(core.contains(u"<dc:title>Report</dc:title>"_s)) << qPrintable(core);
    EXPECT_TRUE(core.contains(u"<dc:subject>Report</dc:subject>"_s)) << qPrintable(core);
    EXPECT_TRUE(core.contains(u"<dc:creator>ReportBuilder</dc:creator>"_s)) << qPrintable(core);
    EXPECT_TRUE(textOf(parts + u"/xl/workbook.xml"_s).contains(u"<sheet name=\"Report\""_s));
}

INSTANTIATE_TEST_SUITE_P(Formats, XlsxPackage, testing::Values(u"XlsxData", u"XlsxReport"),
                         [](const auto& info) {
                             return QString::fromUtf16(info.param).toStdString();
                         });

// An age of "7" stays the text "7", as the register holds it.
TEST(XlsxData, HoldsEveryValueAsText) {
    const QTemporaryDir dir;
    const QString path = writtenIn(u"XlsxData"_s, builtInPages(formatChildren()), dir.path());
    const QString sheet =
        QString::fromUtf8(readerOutput(u"unzip"_s, {u"-p"_s, path, u"xl/worksheets/sheet1.xml"_s}));
    static const QRegularExpression cell(u"<c [^>]*>"_s);
    int cells = 0;
    for (const auto& match : cell.globalMatch(sheet)) {
        ++cells;
        EXPECT_TRUE(match.captured(0).contains(u"t=\"inlineStr\""_s) ||
                    match.captured(0).contains(u"t=\"s\""_s))
            << qPrintable(match.captured(0));
    }
    EXPECT_EQ(cells, 26 * 7);
}

} // namespace
} // namespace zimbrel::test
