/*
 * Writes label pages as PDF and PDF/A into a temporary folder and checks them with outside
 * readers. The checks cover caption positions, accented letters, font embedding, PDF/A markers, a
 * single stored emblem and sheet order for each selection. Other tests watch an existing file when
 * a run is cancelled, fails, has no pages or finishes. The fixture's write goes through
 * writeFormat and expects an empty error text. The cancel and failure tests call the format's
 * write directly, with a progress callback whose false return stops the run.
 */
#include "labels/output/FileFormats.h"
#include "labels/output/PageSelection.h"
#include "labels/output/PageStream.h"
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Progress callback that never asks the run to stop.
const auto always = [](int) {
    return true;
};

class PdfFile : public testing::Test {
protected:
    // Every output goes to the same name, Report.pdf, so tests can put an old file there first. An
    // empty error text from writeFormat is success.
    QString write(const char16_t* format, const QList<Page>& pages) {
        const QString path = m_dir.filePath(u"Report.pdf"_s);
        EXPECT_EQ(writeFormat(QString::fromUtf16(format), pages, path), QString());
        return path;
    }

    // Lists only files, so a test can show that no temporary file was left beside the result.
    QStringList filesInDir() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

// 25 children fill three built-in pages, and captions are checked on the first and the last of
// them, at indexes 0 and 2.
TEST_F(PdfFile, CaptionsOfPagesOneAndThreeLandOnTheirDefinitionToATenthOfAMillimetre) {
    const QList<Page> pages = builtInPages(numberedChildren(25));
    ASSERT_EQ(pages.size(), 3);
    const QList<Word> words = wordsOf(write(u"PDF", pages));
    EXPECT_EQ(expectCaptionsInPlace(words, 0, pages[0]), 70);
    EXPECT_EQ(expectCaptionsInPlace(words, 2, pages[2]), 35);
}

TEST_F(PdfFile, PortugueseLettersComeBackExactly) {
    const QString name = u"ÂNGELA SÃO JOSÉ ÚRSULA ÍTALO ÇÕÊ àéôü"_s;
    const QString text = QString::fromUtf8(
        readerOutput(u"pdftotext"_s, {write(u"PDF", builtInPages({child(name)})), u"-"_s}));
    EXPECT_TRUE(text.contains(name)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"Calçado:"_s)) << qPrintable(text);
}

// Every font is embedded, and only the glyphs used: a page of one letter in
// each font is far smaller than either font's file (over 300 KB). Qt does not
// tag a subset's name, so pdffonts cannot say it is one.
TEST_F(PdfFile, FontsAreEmbeddedAsSubsetsInBothKinds) {
    // Sizes are in micrometres: 210000 by 297000 is an A4 sheet.
    Page page{210000_um, 297000_um, {}, {}, {}};
    // One letter regular and one bold, so two fonts must show up, which the row count of 2 below
    // checks.
    for (const bool bold : {false, true}) {
        TextItem letter;
        // The bold letter's second coordinate is 10 mm larger, so the two letters do not overlap.
        letter.box = {10000_um, 10000_um + Micrometres(bold ? 10000 : 0), 50000_um, 8000_um};
        letter.lines = {u"A"_s};
        letter.font.name = u"Arial"_s;
        letter.font.size = 10;
        letter.font.bold = bold;
        page.items.append(letter);
    }
    for (const char16_t* format : {u"PDF", u"PDFA"}) {
        SCOPED_TRACE(QString::fromUtf16(format).toStdString());
        const QString path = write(format, {page});
        const QString fonts = QString::fromUtf8(readerOutput(u"pdffonts"_s, {path}));
        // pdffonts prints a heading line and a rule before the font rows; mid(2) skips both.
        const QStringList rows = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
        EXPECT_EQ(rows.size(), 2) << qPrintable(fonts);
        // Matches a row whose emb column says yes, followed by the sub and uni columns and the
        // object and generation numbers at the end.
        static const QRegularExpression embedded(uR"(\s+yes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$)"_s);
        for (const QString& row : rows)
            EXPECT_TRUE(row.contains(embedded)) << qPrintable(row);
        // Under 60000 bytes, far below either font file, shows that only the glyphs used were
        // embedded.
        EXPECT_LT(QFileInfo(path).size(), 60000);
    }
}

TEST_F(PdfFile, OnlyPdfACarriesItsMarkers) {
    const QList<Page> pages = builtInPages(numberedChildren(3));
    // With -s3, exiftool prints only values, one a line. A PDF/A gives part 1 and conformance B,
    // and the plain PDF must give nothing.
    const QStringList query{u"-s3"_s, u"-XMP-pdfaid:Part"_s, u"-XMP-pdfaid:Conformance"_s};
    EXPECT_EQ(readerOutput(u"exiftool"_s, query + QStringList{write(u"PDFA", pages)}), "1\nB\n");
    EXPECT_EQ(readerOutput(u"exiftool"_s, query + QStringList{write(u"PDF", pages)}), "");
}

// Every label shows the emblem; the document holds its picture once.
TEST_F(PdfFile, TheEmblemIsStoredOncePerDocument) {
    // pdfimages -list prints two heading lines, then one row for each image drawn. Column 2 is the
    // row's type and column 10 the number of the object it uses.
    const QString list = QString::fromUtf8(readerOutput(
        u"pdfimages"_s, {u"-list"_s, write(u"PDF", builtInPages(numberedChildren(25)))}));
    int drawn = 0;
    std::set<QString> objects;
    for (const QString& row : list.split(u'\n', Qt::SkipEmptyParts).mid(2)) {
        const QStringList columns = row.simplified().split(u' ');
        ASSERT_GT(columns.size(), 10) << qPrintable(row);
        // Only rows of type image count as drawings; rows of other types still add their object to
        // the set.
        if (columns[2] == u"image"_s)
            ++drawn;
        // One object in the set means all 25 drawings share a single stored picture.
        objects.insert(columns[10]);
    }
    EXPECT_EQ(drawn, 25);
    EXPECT_EQ(objects.size(), 1u) << qPrintable(list);
}

// firstChildOfSheets holds the number in the first "CRIANÇA n" caption on each output sheet, in
// order.
struct SequenceCase {
    const char* name;
    PageSelection selection;
    QList<int> firstChildOfSheets;
};

// Ten children fill a page, so pages 1, 2 and 3 start at children 0, 10 and 20. Pages "1,3" in two
// collated copies give 0, 20, 0, 20, and uncollated give 0, 0, 20, 20. Current page index 1 is the
// second page, starting at 10.
const SequenceCase sequenceCases[] = {
    {"Range", {PageRange::Listed, 0, u"2-3"_s, PageParity::All, 1, false}, {10, 20}},
    {"Odd", {PageRange::All, 0, {}, PageParity::Odd, 1, false}, {0, 20}},
    {"Even", {PageRange::All, 0, {}, PageParity::Even, 1, false}, {10}},
    {"CurrentPage", {PageRange::Current, 1, {}, PageParity::All, 1, false}, {10}},
    {"CopiesCollated", {PageRange::Listed, 0, u"1,3"_s, PageParity::All, 2, true}, {0, 20, 0, 20}},
    {"CopiesUncollated",
     {PageRange::Listed, 0, u"1,3"_s, PageParity::All, 2, false},
     {0, 0, 20, 20}},
};

class PdfSequence : public PdfFile, public testing::WithParamInterface<SequenceCase> {};

TEST_P(PdfSequence, SheetsFollowTheSelection) {
    const QList<Page> pages = builtInPages(numberedChildren(25));
    QList<Page> selected;
    // selectPages returns zero-based indexes into pages, repeated once for each copy.
    for (const int index : selectPages(int(pages.size()), GetParam().selection).pages)
        selected.append(pages[index]);
    const QString text =
        QString::fromUtf8(readerOutput(u"pdftotext"_s, {write(u"PDF", selected), u"-"_s}));
    static const QRegularExpression firstChild(u"CRIANÇA (\\d+)"_s);
    QList<int> firsts;
    // pdftotext ends each sheet with a form feed, so each piece is one sheet and its first caption
    // match names its first child.
    for (const QString& sheet : text.split(u'\f', Qt::SkipEmptyParts))
        firsts.append(firstChild.match(sheet).captured(1).toInt());
    EXPECT_EQ(firsts, GetParam().firstChildOfSheets);
}

INSTANTIATE_TEST_SUITE_P(Selections, PdfSequence, testing::ValuesIn(sequenceCases),
                         [](const auto& info) { return info.param.name; });

// Puts a three-byte file where the report will go, so a test can see whether the run replaced it.
void writeOld(const QString& path) {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The callback returns false once two pages are done, so told ends at 2. A cancel is no error, and
// it leaves the old file alone with nothing beside it.
TEST_F(PdfFile, ACancelledRunLeavesTheOldFileAndNothingElse) {
    const QString path = m_dir.filePath(u"Report.pdf"_s);
    writeOld(path);
    int told = 0;
    PageListStream stream(builtInPages(numberedChildren(25)));
    const QString error = fileFormat(u"PDF"_s)->write(stream, path, [&](int done) {
        told = done;
        return done < 2;
    });
    EXPECT_EQ(error, QString());
    EXPECT_EQ(told, 2);
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(filesInDir(), QStringList{u"Report.pdf"_s});
}

TEST_F(PdfFile, AFailedRunSaysWhyAndLeavesNoFile) {
    const QString path = m_dir.filePath(u"Report.pdf"_s);
    // A folder already holding the report's name makes the write fail. The error then starts with
    // that path, and the folder gains no file.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"Report.pdf"_s));
    PageListStream stream(builtInPages(numberedChildren(3)));
    const QString error = fileFormat(u"PDF"_s)->write(stream, path, always);
    EXPECT_TRUE(error.startsWith(u"Não foi possível gravar o arquivo "_s + path + u": "_s))
        << qPrintable(error);
    EXPECT_TRUE(filesInDir().isEmpty()) << qPrintable(filesInDir().join(u' '));
}

// Odd or even pages of a one-page run leave none: an empty file would be no
// PDF at all, so the old one stays and the user is told.
TEST_F(PdfFile, ARunOfNoPagesIsRefusedAndKeepsTheOldFile) {
    const QString path = m_dir.filePath(u"Report.pdf"_s);
    writeOld(path);
    // writeFormat refuses an empty page list with an error instead of writing.
    EXPECT_EQ(writeFormat(u"PDF"_s, {}, path),
              u"Não foi possível gravar o arquivo "_s + path + u": não há páginas."_s);
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(filesInDir(), QStringList{u"Report.pdf"_s});
}

TEST_F(PdfFile, AFinishedRunReplacesTheOldFileWhole) {
    const QString path = m_dir.filePath(u"Report.pdf"_s);
    writeOld(path);
    // The "%PDF-" header shows the old three bytes were replaced, and qpdf --check is then run
    // over the result.
    write(u"PDF", builtInPages(numberedChildren(25)));
    EXPECT_TRUE(contentOf(path).startsWith("%PDF-"));
    readerOutput(u"qpdf"_s, {u"--check"_s, path});
    EXPECT_EQ(filesInDir(), QStringList{u"Report.pdf"_s});
}

} // namespace
} // namespace zimbrel::test
