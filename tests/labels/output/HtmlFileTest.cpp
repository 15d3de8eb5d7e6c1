#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

class HtmlFile : public testing::Test {
protected:
    void SetUp() override {
        m_pages = builtInPages(formatChildren());
        ASSERT_EQ(m_pages.size(), 3);
        ASSERT_EQ(writeFormat(u"HTMLFile"_s, m_pages, m_path), QString());
    }

    QByteArray bytes() const {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(u"Report.htm"_s);
    QList<Page> m_pages;
};

// A browser prints the file as the pages are: a sheet per page, every name
// on its own sheet and the captions where the label puts them.
TEST_F(HtmlFile, PrintsFromABrowserOnePagePerSheetWithTheLabelsInPlace) {
    const QString pdf = printedByChromium(m_path, m_dir.path());
    const QString info = QString::fromUtf8(readerOutput(u"pdfinfo"_s, {pdf}));
    EXPECT_TRUE(info.contains(u"Pages:           3\n"_s)) << qPrintable(info);
    EXPECT_TRUE(info.contains(u"(A4)"_s)) << qPrintable(info);
    const QList<Word> words = wordsOf(pdf);
    expectValuesOnTheirPages(words, m_pages, u"nome"_s, 3);
    expectLabelCaptionInPlace(words, m_pages, 0, u"Nome:"_s, 0.5);
    expectLabelCaptionInPlace(words, m_pages, 24, u"Nome:"_s, 0.5);
}

// Every label shows the emblem; the file carries its picture once.
TEST_F(HtmlFile, CarriesTheEmblemOnceAndPrintsItOnEveryLabel) {
    EXPECT_EQ(bytes().count("data:image/png;base64,"), 1);
    EXPECT_EQ(imagesDrawn(printedByChromium(m_path, m_dir.path())), 25);
}

TEST_F(HtmlFile, IsValidMarkupInUtf8) {
    // xmllint exits 0 whatever it finds; what it says is the verdict.
    EXPECT_EQ(
        readerOutput(u"sh"_s, {u"-c"_s, u"xmllint --html --noout \"$1\" 2>&1"_s, u"sh"_s, m_path}),
        "");
    const QByteArray html = bytes();
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(html.contains(u"MARIA DA CONCEIÇÃO APARECIDA GONÇALVES DE ASSUNÇÃO"_s.toUtf8()));
}

} // namespace
} // namespace zimbrel::test
