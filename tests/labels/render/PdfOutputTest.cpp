#include "labels/definition/BuiltInDefinition.h"
#include "labels/render/PagedDevicePainter.h"
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Writes the run's pages to a PDF.
void writePdf(const QString& path, const QList<Record>& records) {
    Register data;
    openWith(data, records);
    QPdfWriter writer(path);
    ASSERT_TRUE(paintPages(layOutAll(builtInDefinition(), data), writer));
}

class PdfOutput : public testing::Test {
protected:
    QString pdf(const QList<Record>& records) {
        const QString path = m_dir.filePath(u"labels.pdf"_s);
        writePdf(path, records);
        return path;
    }

    QTemporaryDir m_dir;
};

// The words inside a box of the label whose corner is given, grouped by line.
QStringList linesIn(const QList<Word>& words, int page, int left, int top, int width, int height) {
    std::map<int, QStringList> lines;
    for (const Word& word : words) {
        if (word.page == page && word.x >= points(left) - 0.5 && word.x < points(left + width) &&
            word.y >= points(top) - 1.5 && word.y < points(top + height))
            lines[int(word.y * 10)].append(word.text);
    }
    QStringList result;
    for (const auto& [y, line] : lines)
        result.append(line.join(u' '));
    return result;
}

// Each sheet's MediaBox width and height, in points, as pdfinfo reads them.
QList<QSizeF> sheetsOf(const QString& path) {
    const QString info = QString::fromUtf8(
        readerOutput(u"pdfinfo"_s, {u"-box"_s, u"-f"_s, u"1"_s, u"-l"_s, u"9999"_s, path}));
    static const QRegularExpression mediaBox(
        uR"re(MediaBox:\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+))re"_s);
    QList<QSizeF> sheets;
    for (const auto& match : mediaBox.globalMatch(info))
        sheets.append({match.captured(3).toDouble() - match.captured(1).toDouble(),
                       match.captured(4).toDouble() - match.captured(2).toDouble()});
    return sheets;
}

// Qt's PDF writer keeps a sheet's size in whole points, so it is exact to
// half a point (0.18 mm); what lies on the sheet is placed from its top-left
// corner to the micrometre.
void expectSheet(const QSizeF& sheet, int width, int height) {
    EXPECT_NEAR(sheet.width(), points(width), 0.5);
    EXPECT_NEAR(sheet.height(), points(height), 0.5);
}

struct PaperCase {
    const char* name;
    int width;
    int height;
    int sheets; // for 12 labels, at 2 x (height - 6.604 mm) div 56.896 mm a sheet
};

const PaperCase paperCases[] = {
    {"A4AsStored", 210079, 297127, 2},
    {"Letter", 215900, 279400, 2},
    {"A5", 148000, 210000, 2},
    {"A5Landscape", 210000, 148000, 3},
};

class PaperSize : public PdfOutput, public testing::WithParamInterface<PaperCase> {};

TEST_P(PaperSize, SheetsHaveThePagesPaperAndLabelsLandOnTheirMillimetres) {
    const PaperCase& paper = GetParam();
    LabelDefinition definition = builtInDefinition();
    definition.printerSetup.paperWidth = Micrometres(paper.width);
    definition.printerSetup.paperHeight = Micrometres(paper.height);
    Register data;
    openWith(data, numberedChildren(12));
    const QString path = m_dir.filePath(u"paper.pdf"_s);
    QPdfWriter writer(path);
    const QList<Page> pages = layOutAll(definition, data);
    ASSERT_TRUE(paintPages(pages, writer));

    const QList<QSizeF> sheets = sheetsOf(path);
    ASSERT_EQ(sheets.size(), paper.sheets);
    for (const QSizeF& sheet : sheets)
        expectSheet(sheet, paper.width, paper.height);
    const QList<Word> words = wordsOf(path);
    int names = 0;
    for (int p = 0; p < pages.size(); ++p) {
        for (const PlacedText& text : singleLineTexts(pages[p])) {
            if (!text.text.startsWith(u"CRIANÇA"_s))
                continue;
            ++names;
            SCOPED_TRACE(text.text.toStdString());
            const auto word = std::find_if(words.begin(), words.end(), [&](const Word& word) {
                return word.page == p && word.text == u"CRIANÇA"_s &&
                       std::abs(word.x - points(text.box.left)) < 0.5 &&
                       std::abs(word.y - points(text.box.top)) < 1.5;
            });
            EXPECT_NE(word, words.end());
        }
    }
    EXPECT_EQ(names, 12);
}

INSTANTIATE_TEST_SUITE_P(Paper, PaperSize, testing::ValuesIn(paperCases),
                         [](const auto& info) { return info.param.name; });

// The paper of a sheet must be set before the sheet begins, not after.
TEST_F(PdfOutput, EachSheetTakesItsOwnPagesPaper) {
    const QList<Page> pages{
        {210079_um, 297127_um, {}, {}, {}},
        {210000_um, 148000_um, {}, {}, {}},
        {215900_um, 279400_um, {}, {}, {}},
    };
    const QString path = m_dir.filePath(u"sheets.pdf"_s);
    QPdfWriter writer(path);
    ASSERT_TRUE(paintPages(pages, writer));
    const QList<QSizeF> sheets = sheetsOf(path);
    ASSERT_EQ(sheets.size(), 3);
    for (int i = 0; i < 3; ++i)
        expectSheet(sheets[i], pages[i].paperWidth.value(), pages[i].paperHeight.value());
}

TEST_F(PdfOutput, EveryLabelSitsOnItsSheetPlaceWithTheVerseOnTwoLines) {
    const QList<Word> words = wordsOf(pdf(numberedChildren(10)));
    const QString verse = builtInDefinition().bands[1].elements.last().lines[0];
    QStringList firstVerse;
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const int x = k < 5 ? 4572 : 106172;
        const int y = 6604 + (k % 5) * 56896;
        EXPECT_EQ(linesIn(words, 0, x + 1852, y + 1852, 14817 + 73290, 4763),
                  (QStringList{u"Nome: CRIANÇA %1"_s.arg(k)}));
        const QStringList verseLines = linesIn(words, 0, x + 2381, y + 45244, 93927, 8996);
        ASSERT_EQ(verseLines.size(), 2);
        EXPECT_EQ(verseLines.join(u' '), verse);
        if (k == 0)
            firstVerse = verseLines;
        EXPECT_EQ(verseLines, firstVerse);
    }
}

// Where the ink of each of a memo's lines ends on an image, in micrometres
// from the paper's left edge. Only the middle of each line is looked at, where
// no accent or tail of a neighbouring line reaches.
QList<int> lineEnds(const QImage& image, int dpi, const TextItem& memo) {
    const auto pixel = [dpi](Micrometres length) {
        return int(length.value() * dpi / 25400.0);
    };
    QList<int> ends;
    for (qsizetype i = 0; i < memo.lines.size(); ++i) {
        const Micrometres top = memo.box.top + int(i) * memo.lineHeight;
        int last = -1;
        for (int y = pixel(top + memo.lineHeight * 4 / 10);
             y < pixel(top + memo.lineHeight * 7 / 10); ++y) {
            for (int x = pixel(memo.box.left); x < pixel(memo.box.left + memo.box.width); ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    last = std::max(last, x);
            }
        }
        ends.append(int((last + 1) * 25400.0 / dpi));
    }
    return ends;
}

// Lines are broken once, by the layout: whatever paints the page shows the
// same words on each line.
TEST_F(PdfOutput, VerseBreaksAtTheSameWordOnPdfAndImagesOfAnyResolution) {
    Register data;
    openWith(data, {child(u"ANA"_s)});
    const QList<Page> pages = layOutAll(builtInDefinition(), data);
    const TextItem& verse = std::get<TextItem>(pages[0].items.last());
    ASSERT_EQ(verse.lines.size(), 2);

    const QString path = m_dir.filePath(u"verse.pdf"_s);
    QPdfWriter writer(path);
    ASSERT_TRUE(paintPages(pages, writer));
    std::map<int, std::pair<QStringList, double>> pdfLines; // by top, the words and their end
    for (const Word& word : wordsOf(path)) {
        if (word.y >= points(verse.box.top) - 1.5 &&
            word.y < points(verse.box.top + verse.box.height)) {
            auto& [words, end] = pdfLines[int(word.y * 10)];
            words.append(word.text);
            end = std::max(end, word.right);
        }
    }
    QStringList shown;
    QList<int> pdfEnds;
    for (const auto& [top, line] : pdfLines) {
        shown.append(line.first.join(u' '));
        pdfEnds.append(int(line.second * 25400 / 72));
    }
    EXPECT_EQ(shown, verse.lines);

    // Each line ends where it ends on paper: broken elsewhere it would end a
    // word (millimetres) away, and text drawn at a size the device rounded
    // (8 points at 96 dpi as 11 pixels, not 10.67) would end 1 to 3 % away.
    for (const int dpi : {96, 300}) {
        SCOPED_TRACE(dpi);
        const QList<int> ends = lineEnds(renderToImage(pages[0], dpi), dpi, verse);
        ASSERT_EQ(ends.size(), pdfEnds.size());
        for (qsizetype i = 0; i < ends.size(); ++i)
            EXPECT_NEAR(ends[i], pdfEnds[i], 400) << "line " << i;
    }
}

TEST_F(PdfOutput, IgrejaIsNeverPrinted) {
    const QList<Word> words = wordsOf(pdf(numberedChildren(12)));
    ASSERT_FALSE(words.isEmpty());
    for (const Word& word : words) {
        EXPECT_NE(word.text, u"IGREJA"_s);
        EXPECT_NE(word.text, u"SECRETA"_s);
    }
}

TEST_F(PdfOutput, EmptyRecordStillGivesCaptionsEmblemAndVerse) {
    const QString path = pdf({Record(8)});
    const QList<Word> words = wordsOf(path);
    QStringList texts;
    for (const Word& word : words)
        texts.append(word.text);
    const QString verse = builtInDefinition().bands[1].elements.last().lines[0];
    QStringList expected =
        (u"Nome: Idade: Calçado: Calça: Blusa: Escolaridade: Sexo: "_s + verse).split(u' ');
    texts.sort();
    expected.sort();
    EXPECT_EQ(texts, expected);

    const QString png = m_dir.filePath(u"page"_s);
    readerOutput(u"pdftoppm"_s, {u"-r"_s, u"100"_s, u"-png"_s, u"-singlefile"_s, path, png});
    const QImage page(png + u".png"_s);
    ASSERT_FALSE(page.isNull());
    const auto pixel = [](int micrometres) {
        return int(micrometres * 100 / 25400.0);
    };
    // Inside the globe, left of the dove.
    const QRgb globe = page.pixel(pixel(4572 + 76729 + 2400), pixel(6604 + 10319 + 10186));
    EXPECT_GT(qBlue(globe), qRed(globe) + 60);
}

TEST_F(PdfOutput, ArialIsEmbeddedAsLiberationSans) {
    const QString fonts =
        QString::fromUtf8(readerOutput(u"pdffonts"_s, {pdf(numberedChildren(1))}));
    EXPECT_TRUE(fonts.contains(u"LiberationSans-Bold"_s)) << qPrintable(fonts);
    EXPECT_TRUE(fonts.contains(QRegularExpression(u"LiberationSans(-Regular)? "_s)))
        << qPrintable(fonts);
}

} // namespace
} // namespace zimbrel::test
