#include "core/Windows1252.h"
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

class RtfFile : public testing::Test {
protected:
    void SetUp() override {
        m_pages = builtInPages(formatChildren());
        ASSERT_EQ(m_pages.size(), 3);
        ASSERT_EQ(writeFormat(u"RTF"_s, m_pages, m_path), QString());
    }

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(u"Report.rtf"_s);
    QList<Page> m_pages;
};

// A word processor lays the document out again as the pages are: a page per
// page, every name on its own page, the captions where the label puts them
// and the emblem on every label.
TEST_F(RtfFile, OpensInAWordProcessorWithTheLabelsInPlace) {
    const QString pdf = convertedByLibreOffice(m_path, u"pdf"_s, m_dir.path());
    const QString info = QString::fromUtf8(readerOutput(u"pdfinfo"_s, {pdf}));
    EXPECT_TRUE(info.contains(u"Pages:           3\n"_s)) << qPrintable(info);
    EXPECT_TRUE(info.contains(u"(A4)"_s)) << qPrintable(info);
    const QList<Word> words = wordsOf(pdf);
    expectValuesOnTheirPages(words, m_pages, u"nome"_s, 3);
    expectLabelCaptionInPlace(words, m_pages, 0, u"Nome:"_s, 0.5);
    expectLabelCaptionInPlace(words, m_pages, 24, u"Nome:"_s, 0.5);
    EXPECT_EQ(imagesDrawn(pdf), 25);
}

// A reader that knows no Unicode gets every letter from the code page.
TEST_F(RtfFile, EveryNameComesBackWholeFromAPlainReader) {
    const QString text =
        fromWindows1252(readerOutput(u"unrtf"_s, {u"--nopict"_s, u"--text"_s, m_path}));
    for (const Record& child : formatChildren())
        EXPECT_TRUE(text.contains(child.first())) << qPrintable(child.first());
}

} // namespace
} // namespace zimbrel::test
