/*
 * Writes the register through the flowing DOC and framed DOCFORM formats and reads the result back
 * with outside tools. It checks the file type, that every name is in the text, that the document
 * has three pages, and that the framed form puts its captions where the sheet has them. A separate
 * test builds a document large enough that its allocation table outgrows the header's slots, and
 * checks that it still reads whole.
 */
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The register with Portuguese letters and a full-width name, as a Word file.
class WordReport : public testing::Test {
protected:
    // This uses EXPECT rather than ASSERT because gtest's ASSERT needs a void function; every
    // format is written to Report.doc.
    QString write(const char16_t* format) {
        const QString path = m_dir.filePath(u"Report.doc"_s);
        EXPECT_EQ(writeFormat(QString::fromUtf16(format), m_pages, path), QString());
        return path;
    }

    const QList<Record> m_children = formatChildren();
    // This is built from m_children, which is declared first and so already exists.
    const QList<Page> m_pages = builtInPages(m_children);
    QTemporaryDir m_dir;
};

class WordFile : public WordReport, public testing::WithParamInterface<const char16_t*> {};

// catdoc reads plain text renamed .doc too: the file kind is checked apart.
TEST_P(WordFile, IsAWordDocumentWhoseTextHoldsEveryName) {
    const QString path = write(GetParam());
    EXPECT_TRUE(readerOutput(u"file"_s, {path}).contains("CDFV2 Microsoft Word"));
    const QString text = QString::fromUtf8(readerOutput(u"catdoc"_s, {u"-d"_s, u"utf-8"_s, path}));
    for (const Record& child : m_children)
        EXPECT_TRUE(text.contains(child[0])) << qPrintable(child[0]) << "\n" << qPrintable(text);
}

TEST_P(WordFile, OpensInLibreOfficeAPageOfTheReportAPage) {
    const QString pdf = convertedByLibreOffice(write(GetParam()), u"pdf"_s, m_dir.path());
    const QString info = QString::fromUtf8(readerOutput(u"pdfinfo"_s, {pdf}));
    EXPECT_TRUE(info.contains(u"Pages:           3\n"_s)) << qPrintable(info);
    // The register fills three pages, so names are checked on all three.
    expectValuesOnTheirPages(wordsOf(pdf), m_pages, u"nome"_s, 3);
}

INSTANTIATE_TEST_SUITE_P(FlowingAndFramed, WordFile, testing::Values(u"DOC", u"DOCFORM"),
                         [](const auto& info) {
                             return QString::fromUtf16(info.param).toStdString();
                         });

TEST_F(WordReport, FormPutsTheCaptionsWhereTheSheetHasThem) {
    const QString path = write(u"DOCFORM");
    const QList<Word> words = wordsOf(convertedByLibreOffice(path, u"pdf"_s, m_dir.path()));
    expectLabelCaptionInPlace(words, m_pages, 0, u"Nome:"_s, 0.5);
    // Label 24 falls on the third page, so the caption is checked on the first and the last page.
    expectLabelCaptionInPlace(words, m_pages, 24, u"Nome:"_s, 0.5);
}

// Past seven megabytes a compound file's allocation table outgrows the slots
// of its header and continues in sectors of its own.
TEST(WordFileSize, ADocumentBeyondTheHeadersAllocationSlotsReadsWhole) {
    // The page is A4 in micrometres, 210000 by 297000.
    Page page{210000_um, 297000_um, {}, {}, {}};
    for (int row = 0; row < 100; ++row) {
        TextItem text;
        // The rows are 2000 µm apart from 10000, so row 99 starts at 208000, still on the page.
        text.box = {10000_um, Micrometres(10000 + row * 2000), 190000_um, 2000_um};
        // The row number is zero-padded to three digits, so "LINHA 042" matches only row 42. The
        // 90 Ç letters bulk out each line.
        text.lines = {u"LINHA %1 "_s.arg(row, 3, 10, QChar(u'0')) + QString(90, u'Ç')};
        text.font.name = u"Arial"_s;
        text.font.size = 8;
        page.items.append(text);
    }
    QList<Page> pages(450, page);
    // The very last text is changed, so reading it proves the document's end was reached.
    std::get<TextItem>(pages.last().items.last()).lines = {u"FIM DO DOCUMENTO"_s};
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Report.doc"_s);
    ASSERT_EQ(writeFormat(u"DOC"_s, pages, path), QString());
    // 109 * 128 * 512 is 7,136,256 bytes, the seven megabytes named above, so the file is known to
    // be past the header's slots.
    ASSERT_GT(QFileInfo(path).size(), 109 * 128 * 512);
    const QString text = QString::fromUtf8(readerOutput(u"catdoc"_s, {u"-d"_s, u"utf-8"_s, path}));
    // Row 42 is on each of the 450 pages.
    EXPECT_EQ(text.count(u"LINHA 042"_s), 450);
    EXPECT_TRUE(text.contains(u"FIM DO DOCUMENTO"_s));
}

} // namespace
} // namespace zimbrel::test
