#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/LayoutEngine.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/render/PageRenderer.h"
#include "tests/labels/LabelTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// A word as pdftotext reads it back, in points from the page's top-left.
struct Word {
    int page = 0;
    double x = 0;
    double y = 0;
    QString text;
};

double points(int micrometres) {
    return micrometres * 72.0 / 25400.0;
}

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(program);
    return process.readAllStandardOutput();
}

// Writes the run's pages to a PDF, laid out with the writer's own metrics.
void writePdf(const QString& path, const QList<Record>& records) {
    Register data;
    openWith(data, records);
    const LabelDefinition definition = builtInDefinition();
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(210.079, 297.127), QPageSize::Millimeter, QString(),
                                 QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    RegisterRecordSource source(data, definition.dataPipeline);
    LayoutEngine engine(definition, source, writer);
    QPainter painter(&writer);
    bool first = true;
    while (auto page = engine.nextPage()) {
        if (!std::exchange(first, false))
            writer.newPage();
        renderPage(*page, painter);
    }
}

QList<Word> wordsOf(const QString& path) {
    const QString html = QString::fromUtf8(run(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s}));
    static const QRegularExpression pageOrWord(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"_s);
    QList<Word> words;
    int page = -1;
    for (const auto& match : pageOrWord.globalMatch(html)) {
        if (match.captured(0) == u"<page "_s) {
            ++page;
            continue;
        }
        QString text = match.captured(3);
        text.replace(u"&quot;"_s, u"\""_s).replace(u"&amp;"_s, u"&"_s);
        words.append({page, match.captured(1).toDouble(), match.captured(2).toDouble(), text});
    }
    return words;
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
    run(u"pdftoppm"_s, {u"-r"_s, u"100"_s, u"-png"_s, u"-singlefile"_s, path, png});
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
    const QString fonts = QString::fromUtf8(run(u"pdffonts"_s, {pdf(numberedChildren(1))}));
    EXPECT_TRUE(fonts.contains(u"LiberationSans-Bold"_s)) << qPrintable(fonts);
    EXPECT_TRUE(fonts.contains(QRegularExpression(u"LiberationSans(-Regular)? "_s)))
        << qPrintable(fonts);
}

} // namespace
} // namespace zimbrel::test
