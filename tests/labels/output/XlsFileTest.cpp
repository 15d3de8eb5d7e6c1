#include "labels/output/FileFormats.h"
#include "labels/output/PageStream.h"
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Both workbooks are compound files with the report's document
// properties.
class XlsFile : public testing::TestWithParam<const char16_t*> {};

TEST_P(XlsFile, IsACompoundFileWithTheReportsProperties) {
    const QTemporaryDir dir;
    const QString path =
        writtenIn(QString::fromUtf16(GetParam()), builtInPages(formatChildren()), dir.path());
    const QString type = QString::fromUtf8(readerOutput(u"file"_s, {u"-b"_s, path}));
    EXPECT_TRUE(type.startsWith(u"Composite Document File V2 Document"_s)) << qPrintable(type);
    const QString properties = QString::fromUtf8(readerOutput(
        u"exiftool"_s, {u"-S"_s, u"-Title"_s, u"-Subject"_s, u"-Author"_s, u"-Software"_s, path}));
    EXPECT_EQ(properties, u"Title: Report\nSubject: Report\nAuthor: ReportBuilder\n"
                          "Software: ReportBuilder\n"_s);
}

INSTANTIATE_TEST_SUITE_P(Formats, XlsFile, testing::Values(u"XLSData", u"XLSReport"),
                         [](const auto& info) {
                             return QString::fromUtf16(info.param).toStdString();
                         });

// The cells xls2csv reads: each quoted, quotes doubled, a comma between.
QList<QStringList> xls2csvCells(const QString& path) {
    static const QRegularExpression quoted(u"\"((?:[^\"]|\"\")*)\""_s);
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(readerOutput(u"xls2csv"_s, {u"-d"_s, u"utf-8"_s, path}));
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        QStringList cells;
        for (const auto& match : quoted.globalMatch(line))
            cells.append(match.captured(1).replace(u"\"\""_s, u"\""_s));
        if (!cells.isEmpty())
            rows.append(cells);
    }
    return rows;
}

// Another reader reads the same cells as LibreOffice, on the sheet the
// settings name.
TEST(XlsData, Xls2csvReadsTheCellsLibreOfficeReads) {
    const QTemporaryDir dir;
    const QString path = writtenIn(u"XLSData"_s, builtInPages(formatChildren()), dir.path());
    const QList<ConvertedSheet> sheets = sheetsConvertedByLibreOffice(path, dir.filePath(u"csv"_s));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].name, u"Report"_s);
    const QList<QStringList> cells = cellsOf(sheets[0].path);
    EXPECT_EQ(cells.size(), 26);
    EXPECT_EQ(xls2csvCells(path), cells);
}

// Pages of labels, "CRIANÇA 0" first, with the built-in label's data fields,
// without laying them out.
QList<Page> namedPages(int labels) {
    constexpr int perPage = 10;
    const QStringList fields{u"nome"_s,  u"idade"_s,        u"calcado"_s, u"calca"_s,
                             u"blusa"_s, u"escolaridade"_s, u"sexo"_s};
    QList<Page> pages;
    for (int first = 0; first < labels; first += perPage) {
        Page page{210000_um, 297000_um, {}, {}, fields};
        for (int record = first; record < std::min(labels, first + perPage); ++record) {
            page.records.append(record);
            for (const QString& field : fields) {
                TextItem text;
                text.record = record;
                text.field = field;
                text.lines = {field == fields[0] ? u"CRIANÇA %1"_s.arg(record)
                                                 : QString::number(record % 10)};
                page.items.append(text);
            }
        }
        pages.append(page);
    }
    return pages;
}

// A workbook this short is padded to the least size of a stream outside the
// compound file's mini stream; a text longer than a cell's own record takes
// goes in the shared string table. Both readers read it whole.
TEST(XlsData, AWorkbookOfOneShortRowWithALongTextIsWhole) {
    const QString name = u"ANA"_s + u" MARIA"_s.repeated(50);
    QList<Page> pages = namedPages(1);
    std::get<TextItem>(pages[0].items[0]).lines = {name};
    const QTemporaryDir dir;
    const QString path = writtenIn(u"XLSData"_s, pages, dir.path());
    const QList<ConvertedSheet> sheets = sheetsConvertedByLibreOffice(path, dir.filePath(u"csv"_s));
    ASSERT_EQ(sheets.size(), 1);
    const QList<QStringList> cells = cellsOf(sheets[0].path);
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[1].value(0), name);
    EXPECT_EQ(xls2csvCells(path), cells);
}

// A run longer than a sheet goes on on a second sheet, under the header
// again; the workbook is large enough to need the compound file's
// allocation table beyond the 109 sectors its header lists. Both readers
// read every text: xls2csv takes a text's number in a shared table for 16
// bits, and there are more texts than that.
TEST(XlsData, ContinuesOnAnotherSheetWhereASheetsRowsRunOut) {
    constexpr int labels = 70000;
    const QTemporaryDir dir;
    const QString path = writtenIn(u"XLSData"_s, namedPages(labels), dir.path());
    EXPECT_GT(QFileInfo(path).size(), 109 * 128 * 512);
    const QList<ConvertedSheet> sheets = sheetsConvertedByLibreOffice(path, dir.filePath(u"csv"_s));
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].name, u"Report"_s);
    EXPECT_EQ(sheets[1].name, u"Report (2)"_s);
    const QList<QStringList> first = cellsOf(sheets[0].path);
    const QList<QStringList> second = cellsOf(sheets[1].path);
    ASSERT_EQ(first.size(), 65536);
    ASSERT_EQ(second.size(), labels - 65535 + 1);
    const QStringList header{u"nome"_s,  u"idade"_s,        u"calcado"_s, u"calca"_s,
                             u"blusa"_s, u"escolaridade"_s, u"sexo"_s};
    EXPECT_EQ(first[0], header);
    EXPECT_EQ(second[0], header);
    const auto row = [](int record) {
        return QStringList{u"CRIANÇA %1"_s.arg(record)} +
               QStringList(6, QString::number(record % 10));
    };
    // Every name, those cut where the shared table goes on in another record
    // among them.
    const QList<QStringList> rows = first.mid(1) + second.mid(1);
    int wrong = 0;
    for (int record = 0; record < labels; ++record) {
        if (rows[record] != row(record) && wrong++ == 0)
            ADD_FAILURE() << "row of " << record << ": " << qPrintable(rows[record].join(u','));
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(xls2csvCells(path) == first + second);
}

// A sheet holds 1,026 page breaks: the report goes on on another sheet,
// which begins with a page.
TEST(XlsReport, ContinuesOnAnotherSheetWhereASheetsPageBreaksRunOut) {
    constexpr int pageCount = 1030;
    QList<Page> pages;
    for (int number = 1; number <= pageCount; ++number) {
        TextItem text;
        text.box = {10000_um, 10000_um, 50000_um, 5000_um};
        text.lines = {u"PÁGINA %1"_s.arg(number)};
        text.lineHeight = 5000_um;
        pages.append(Page{210000_um, 297000_um, {}, {text}, {}});
    }
    const QTemporaryDir dir;
    const QString path = writtenIn(u"XLSReport"_s, pages, dir.path());
    const QList<ConvertedSheet> sheets = sheetsConvertedByLibreOffice(path, dir.filePath(u"csv"_s));
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[1].name, u"Report (2)"_s);
    // The pages' texts, a row each, between rows left empty.
    const auto texts = [](const QString& sheet) {
        QStringList texts;
        for (const QStringList& row : cellsOf(sheet)) {
            if (const QString text = row.join(QString()); !text.isEmpty())
                texts.append(text);
        }
        return texts;
    };
    const QStringList first = texts(sheets[0].path);
    const QStringList second = texts(sheets[1].path);
    ASSERT_EQ(first.size(), 1027);
    ASSERT_EQ(second.size(), pageCount - 1027);
    EXPECT_EQ(first.last(), u"PÁGINA 1027"_s);
    EXPECT_EQ(second.first(), u"PÁGINA 1028"_s);
}

} // namespace
} // namespace zimbrel::test
