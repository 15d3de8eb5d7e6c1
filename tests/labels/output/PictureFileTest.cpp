/*
 * Writes three built-in pages in each picture format and checks them with ImageMagick. It checks
 * each file's type and size at 150 dpi, and a child's name against the program's own rendering of
 * the page. It also checks the naming for one page and for several, and which files a cancelled
 * run keeps.
 */
#include "labels/output/FileFormats.h"
#include "labels/output/PageImage.h"
#include "labels/output/PageStream.h"
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

struct PictureCase {
    const char* format;
    const char* extension;
    const char* magickFormat;
    double wrongInk; // the share of the name's pixels allowed to differ in ink from the page
};

// JPEG may differ in ink on 2% of the name's pixels and GIF on 0.5%; PNG and BMP must match
// exactly. magickFormat is the name identify prints, which is BMP3 for BMP.
const PictureCase pictureCases[] = {
    {"PNG", "png", "PNG", 0},
    {"JPEG", "jpg", "JPEG", 0.02},
    {"BMP", "bmp", "BMP3", 0},
    {"GIF", "gif", "GIF", 0.005},
};

class PictureFile : public testing::TestWithParam<PictureCase> {
protected:
    QString chosen() const {
        return m_dir.filePath(u"Report."_s + QString::fromLatin1(GetParam().extension));
    }

    // Numbers carry no padding, since these tests write at most three pages.
    QString fileName(int number) const {
        return u"Report-%1.%2"_s.arg(number).arg(QString::fromLatin1(GetParam().extension));
    }

    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QString write(const QList<Page>& pages, const OutputProgress& progress) const {
        PageListStream stream(pages);
        return fileFormat(QString::fromLatin1(GetParam().format))
            ->write(stream, chosen(), progress);
    }

    QTemporaryDir m_dir;
};

// The share of pixels inside the box whose ink (dark or light) differs.
double wrongInkShare(const QImage& decoded, const QImage& page, const Box& box) {
    // Micrometres to pixels at 150 dpi, with 25400 micrometres to the inch: 210000 µm gives 1240
    // px.
    const auto pixel = [](Micrometres length) {
        return int(length.value() * 150 / 25400.0);
    };
    int wrong = 0;
    int all = 0;
    for (int y = pixel(box.top); y < pixel(box.top + box.height); ++y) {
        for (int x = pixel(box.left); x < pixel(box.left + box.width); ++x) {
            ++all;
            // A pixel is dark below grey 128, and it counts as wrong when only one of the two
            // pictures is dark there.
            if ((qGray(decoded.pixel(x, y)) < 128) != (qGray(page.pixel(x, y)) < 128))
                ++wrong;
        }
    }
    // A box with no pixels returns 1, so the check fails rather than passing on nothing.
    return all ? double(wrong) / all : 1;
}

TEST_P(PictureFile, EachPageIsAWholePictureOfItsSheetAt150Dpi) {
    const QList<Page> pages = builtInPages(numberedChildren(25));
    ASSERT_EQ(pages.size(), 3);
    ASSERT_EQ(write(pages, [](int) { return true; }), QString());
    ASSERT_EQ(files(), (QStringList{fileName(1), fileName(2), fileName(3)}));

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString file = m_dir.filePath(fileName(i + 1));
        // A4 as the definition stores it, 210.079 x 297.127 mm.
        EXPECT_EQ(
            readerOutput(u"identify"_s, {u"-regard-warnings"_s, u"-format"_s, u"%m %w %h"_s, file}),
            QByteArray(GetParam().magickFormat) + " 1241 1755");
        const QString decodedPath = m_dir.filePath(u"decoded.png"_s);
        readerOutput(u"convert"_s, {u"-regard-warnings"_s, file, decodedPath});
        const QImage decoded(decodedPath);
        ASSERT_EQ(decoded.size(), QSize(1241, 1755));
        // The program's own rendering of the same page at 150 dpi is the reference.
        const QImage page = pageImage(pages[i], 150);
        // Item 1 of the page's single-line texts is a child's name, checked by its "CRIANÇA "
        // prefix.
        const PlacedText name = singleLineTexts(pages[i]).value(1);
        ASSERT_TRUE(name.text.startsWith(u"CRIANÇA "_s)) << qPrintable(name.text);
        EXPECT_LE(wrongInkShare(decoded, page, name.box), GetParam().wrongInk);
        QFile::remove(decodedPath);
    }
}

TEST_P(PictureFile, OnePageTakesTheChosenName) {
    ASSERT_EQ(write(builtInPages(numberedChildren(3)), [](int) { return true; }), QString());
    EXPECT_EQ(files(), QStringList{QFileInfo(chosen()).fileName()});
}

// Returning false once two pages are done keeps those two, named as a run of two.
TEST_P(PictureFile, ACancelledRunKeepsOnlyThePagesAlreadyOut) {
    ASSERT_EQ(write(builtInPages(numberedChildren(25)), [](int done) { return done < 2; }),
              QString());
    EXPECT_EQ(files(), (QStringList{fileName(1), fileName(2)}));
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFile, testing::ValuesIn(pictureCases),
                         [](const auto& info) { return info.param.format; });

} // namespace
} // namespace zimbrel::test
