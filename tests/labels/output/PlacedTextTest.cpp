/*
 * Writes one page as an HTML file and as RTF, and has Chromium or LibreOffice turn each into a
 * PDF. The words in that PDF are compared with the PDF the program writes itself. Each Reader
 * pairs a format's name with the function that makes a PDF of its file in the given folder.
 */
#include "labels/output/FileFormats.h"
#include "labels/output/PageStream.h"
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// A word in every alignment a text can have, each in a box of its own, and
// a text of three lines.
Page alignedTexts() {
    // Nine boxes in a 3 by 3 grid. Columns 60 mm apart take the three horizontal alignments and
    // rows 30 mm apart the three vertical ones. So Palavra21 is right-justified and centred top to
    // bottom.
    Page page{210000_um, 297000_um, {}, {}, {}};
    const TextAlignment across[] = {TextAlignment::LeftJustified, TextAlignment::Centered,
                                    TextAlignment::RightJustified};
    const VerticalAlignment down[] = {VerticalAlignment::Top, VerticalAlignment::Center,
                                      VerticalAlignment::Bottom};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            TextItem text;
            text.box = {Micrometres(20000 + 60000 * column), Micrometres(20000 + 30000 * row),
                        50000_um, 15000_um};
            text.lines = {u"Palavra%1%2"_s.arg(column).arg(row)};
            text.font = {u"Arial"_s, 12};
            text.alignment = across[column];
            text.verticalAlignment = down[row];
            page.items.append(text);
        }
    }
    TextItem verse;
    verse.box = {20000_um, 120000_um, 100000_um, 30000_um};
    verse.lines = {u"Um"_s, u"Dois"_s, u"Três"_s};
    verse.lineHeight = 6000_um;
    verse.font = {u"Arial"_s, 8};
    page.items.append(verse);
    return page;
}

struct Reader {
    const char* format;
    QString (*toPdf)(const QString& path, const QString& folder);
};

QString byLibreOffice(const QString& path, const QString& folder) {
    return convertedByLibreOffice(path, u"pdf"_s, folder);
}

class PlacedText : public testing::TestWithParam<Reader> {
protected:
    // The file takes the format's default extension, and the page defaults to the aligned texts.
    QString written(const char* format, const QString& name, const Page& page = alignedTexts()) {
        const PageOutput& output = *fileFormat(QString::fromLatin1(format));
        const QString path = m_dir.filePath(name + u'.' + output.defaultExtension());
        PageListStream stream({page});
        EXPECT_EQ(output.write(stream, path, [](int) { return true; }), QString());
        return path;
    }

    QTemporaryDir m_dir;
};

// Every word stands where the PDF of the same page puts it, to half a
// millimetre: left, right and top.
TEST_P(PlacedText, EveryWordLandsWhereThePdfPutsIt) {
    const QList<Word> expected = wordsOf(written("PDF", u"expected"_s));
    // Nine single words plus the three lines of the verse.
    ASSERT_EQ(expected.size(), 12);
    const QString file = written(GetParam().format, u"placed"_s);
    const QList<Word> words = wordsOf(GetParam().toPdf(file, m_dir.path()));
    for (const Word& want : expected) {
        SCOPED_TRACE(want.text.toStdString());
        // Words are matched by text, so each must be unique on the page, and a missing one fails
        // the case.
        const auto got = std::find_if(words.begin(), words.end(),
                                      [&](const Word& word) { return word.text == want.text; });
        ASSERT_NE(got, words.end());
        EXPECT_NEAR(got->x, want.x, points(500));
        EXPECT_NEAR(got->right, want.right, points(500));
        EXPECT_NEAR(got->y, want.y, points(500));
    }
}

// What either format's markup means comes back as the text it is.
TEST_P(PlacedText, MarkupCharactersComeBackAsText) {
    // Angle brackets, braces, a backslash, an ampersand and quotes, which HTML or RTF read as
    // markup, plus accented letters. pdftotext must give them back exactly.
    const QString markup = u"<b>{\\par} & \"Ação\"</b>"_s;
    TextItem text;
    text.box = {20000_um, 20000_um, 150000_um, 10000_um};
    text.lines = {markup};
    text.font = {u"Arial"_s, 12};
    Page page{210000_um, 297000_um, {}, {text}, {}};
    const QString pdf =
        GetParam().toPdf(written(GetParam().format, u"markup"_s, page), m_dir.path());
    EXPECT_EQ(QString::fromUtf8(readerOutput(u"pdftotext"_s, {pdf, u"-"_s})).trimmed(), markup);
}

// Test names come from the format, HTMLFile and RTF.
INSTANTIATE_TEST_SUITE_P(Readers, PlacedText,
                         testing::Values(Reader{"HTMLFile", printedByChromium},
                                         Reader{"RTF", byLibreOffice}),
                         [](const auto& info) { return std::string(info.param.format); });

} // namespace
} // namespace zimbrel::test
