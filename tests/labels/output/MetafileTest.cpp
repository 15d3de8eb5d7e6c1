/*
 * Tests the EMF output, which writes one metafile per page. For several pages, it names the files
 * Report-1.emf, Report-2.emf and so on. Some checks read the header and record sizes straight from
 * the bytes. Others hand the files to emf2svg-conv for SVG, or to LibreOffice through a flat
 * drawing for PDF, and look there for text, fonts, colours, alignment, clipping, pictures and
 * positions. The progress callback passed to write decides after each page whether writing goes
 * on, and a stop keeps the files already written.
 */
#include "labels/output/FileFormats.h"
#include "labels/output/PageStream.h"
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// A progress callback that never asks the writer to stop.
const auto always = [](int) {
    return true;
};

// Gives an empty array when the file cannot be opened, so a missing file fails the checks that
// follow instead of aborting the test.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The children's names a page prints.
QStringList namesOn(const Page& page) {
    // Takes the first line of each text item bound to the "nome" field, which gives one name per
    // child printed.
    QStringList names;
    for (const PageItem& item : page.items) {
        const auto* text = std::get_if<TextItem>(&item);
        if (text && text->field == u"nome"_s)
            names.append(text->lines.value(0));
    }
    return names;
}

class Metafile : public testing::Test {
protected:
    QString write(const QList<Page>& pages, const OutputProgress& progress) const {
        PageListStream stream(pages);
        // A single page is written under this exact name, as the picture test shows, while several
        // pages get numbered names derived from it.
        return fileFormat(u"Metafile"_s)->write(stream, m_dir.filePath(u"Report.emf"_s), progress);
    }

    // Lists files only, so the pdf subdirectory is left out. The tests call it before writing any
    // SVG or drawing beside the metafiles.
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    // The metafile drawn by LibreOffice as a PDF page of the paper's size.
    // Draw opens a picture file on a default page and shrinks it into that
    // page's margins, so the metafile goes in a drawing of its own paper,
    // without margins, at full size.
    QString drawnByLibreOffice(const QString& metafile, const Page& page) const {
        // For example, an A4 width of 210000 µm gives "210", which becomes "210mm".
        const auto mm = [](Micrometres length) {
            return QString::number(length.millimetres());
        };
        const QString width = mm(page.paperWidth) + u"mm"_s;
        const QString height = mm(page.paperHeight) + u"mm"_s;
        // A flat drawing document whose page has the paper's size and zero margins. It holds one
        // frame at 0,0 of that same size, linking the metafile by file URL. %1 and %2 each appear
        // twice, once for the page and once for the frame.
        const QString drawing = uR"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.graphics">
<office:automatic-styles><style:page-layout style:name="paper"><style:page-layout-properties
 fo:margin-top="0mm" fo:margin-bottom="0mm" fo:margin-left="0mm" fo:margin-right="0mm"
 fo:page-width="%1" fo:page-height="%2"/></style:page-layout></office:automatic-styles>
<office:master-styles><style:master-page style:name="sheet" style:page-layout-name="paper"/>
</office:master-styles>
<office:body><office:drawing><draw:page draw:name="sheet" draw:master-page-name="sheet">
<draw:frame svg:x="0mm" svg:y="0mm" svg:width="%1" svg:height="%2"><draw:image xlink:href="%3"/>
</draw:frame></draw:page></office:drawing></office:body></office:document>
)"_s.arg(width, height, QUrl::fromLocalFile(metafile).toString());
        // Report-1.emf becomes Report-1.fodg, so each page's drawing gets its own file.
        const QString path = m_dir.filePath(QFileInfo(metafile).completeBaseName() + u".fodg"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(drawing.toUtf8());
        file.close();
        QDir(m_dir.path()).mkdir(u"pdf"_s);
        return convertedByLibreOffice(path, u"pdf"_s, m_dir.filePath(u"pdf"_s));
    }

    QTemporaryDir m_dir;
};

// Reads a little-endian 32-bit word with no bounds check, so callers must keep `at + 4` within the
// bytes.
quint32 u32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The header's frame is the paper in hundredths of a millimetre, edges
// included; its size and counts (records, handles) are those of the records
// that follow, the last of which ends the file.
void expectWholeMetafileOfItsPaper(const QByteArray& bytes, const Page& page) {
    // Enough bytes must be present for every header field read below.
    ASSERT_GE(bytes.size(), 108);
    // The first record must be the header, and offset 40 must hold the format's signature.
    EXPECT_EQ(u32At(bytes, 0), 1u);
    EXPECT_EQ(u32At(bytes, 40), 0x464D4520u);
    EXPECT_EQ(qint32(u32At(bytes, 24)), 0);
    EXPECT_EQ(qint32(u32At(bytes, 28)), 0);
    // The frame's right and bottom edges are inclusive, in hundredths of a millimetre, rounded.
    // For A4's 210000 µm, (210000 + 5) / 10 = 21000, so the right edge is 20999.
    EXPECT_EQ(qint32(u32At(bytes, 32)) + 1, (page.paperWidth.value() + 5) / 10);
    EXPECT_EQ(qint32(u32At(bytes, 36)) + 1, (page.paperHeight.value() + 5) / 10);
    EXPECT_EQ(u32At(bytes, 48), quint32(bytes.size()));
    quint32 records = 0;
    quint32 last = 0;
    quint32 lastHandle = 0; // of the fonts and brushes made
    // Walks the records by the size stored at each record's offset 4. The assertion stops the walk
    // at a size under 8, which would otherwise never advance.
    for (qsizetype at = 0; at + 8 <= bytes.size(); at += u32At(bytes, at + 4)) {
        ASSERT_GE(u32At(bytes, at + 4), 8u);
        ++records;
        last = u32At(bytes, at);
        // Records 82 and 39 create fonts and brushes, and each one's handle index sits at offset
        // 8.
        if (last == 82 || last == 39)
            lastHandle = std::max(lastHandle, u32At(bytes, at + 8));
    }
    EXPECT_EQ(u32At(bytes, 52), records);
    EXPECT_GT(lastHandle, 0u);
    EXPECT_EQ(u32At(bytes, 56), lastHandle + 1); // the table's first entry is the file's own
    // The walk must end on record 14, the end-of-file record.
    EXPECT_EQ(last, 14u);
}

TEST_F(Metafile, EachPageIsAMetafileOfItsPaperWithItsChildrenNamed) {
    const QList<Page> pages = builtInPages(formatChildren());
    ASSERT_EQ(pages.size(), 3);
    ASSERT_EQ(write(pages, always), QString());
    ASSERT_EQ(files(), (QStringList{u"Report-1.emf"_s, u"Report-2.emf"_s, u"Report-3.emf"_s}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString file = m_dir.filePath(u"Report-%1.emf"_s.arg(i + 1));
        expectWholeMetafileOfItsPaper(contentOf(file), pages[i]);
        const QString svg = m_dir.filePath(u"page.svg"_s);
        readerOutput(u"emf2svg-conv"_s, {u"-i"_s, file, u"-o"_s, svg});
        const QString drawn = QString::fromUtf8(contentOf(svg));
        const QStringList names = namesOn(pages[i]);
        // Each record printed on the page shows exactly one name.
        EXPECT_EQ(names.size(), pages[i].records.size());
        for (const QString& name : names)
            EXPECT_TRUE(drawn.contains(u"[CDATA["_s + name + u"]]"_s)) << qPrintable(name);
    }
}

// LibreOffice lays the texts out again in its own fonts: the captions of the
// first label, of the last of the first page (the other column's foot) and of
// the last label land within half a millimetre of their boxes, and every label
// shows its emblem.
TEST_F(Metafile, LibreOfficeDrawsTheLabelsWhereThePagesPutThem) {
    const QList<Page> pages = builtInPages(formatChildren());
    ASSERT_EQ(write(pages, always), QString());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString pdf =
            drawnByLibreOffice(m_dir.filePath(u"Report-%1.emf"_s.arg(i + 1)), pages[i]);
        const QString text =
            QString::fromUtf8(readerOutput(u"pdftotext"_s, {u"-raw"_s, pdf, u"-"_s}));
        for (const QString& name : namesOn(pages[i]))
            EXPECT_TRUE(text.simplified().contains(name)) << qPrintable(name);
        // The first two lines of pdfimages -list are its column headings, so mid(2) leaves one
        // line per image, and one image is expected per label.
        const QStringList images =
            QString::fromUtf8(readerOutput(u"pdfimages"_s, {u"-list"_s, pdf}))
                .split(u'\n', Qt::SkipEmptyParts)
                .mid(2);
        EXPECT_EQ(images.size(), pages[i].records.size());
        const QList<Word> words = wordsOf(pdf);
        if (i == 0) {
            // Labels 0 and 9 are the first page's first label and its last label, at the foot of
            // the second column.
            expectLabelCaptionInPlace(words, {pages[0]}, 0, u"Nome:"_s, 0.5);
            expectLabelCaptionInPlace(words, {pages[0]}, 9, u"Nome:"_s, 0.5);
        }
        // The third page's fifth label is the last label of the run.
        if (i == 2)
            expectLabelCaptionInPlace(words, {pages[2]}, 4, u"Nome:"_s, 0.5);
    }
}

// Every test text uses Arial at 10 points, so only the differences each case sets matter.
TextItem textIn(Box box, QStringList lines, TextAlignment alignment) {
    TextItem text;
    text.box = box;
    text.lines = std::move(lines);
    text.alignment = alignment;
    text.font.name = u"Arial"_s;
    text.font.size = 10;
    return text;
}

// The attributes of the SVG text element emf2svg made of the characters.
QString svgText(const QString& svg, const QString& characters) {
    // Captures the attributes of the text element whose CDATA is exactly these characters; escape
    // keeps them literal. When no element matches, the result is empty.
    const QRegularExpression element(u"<text([^>]*)><!\\[CDATA\\["_s +
                                     QRegularExpression::escape(characters) + u"\\]\\]>"_s);
    return element.match(svg).captured(1);
}

double attribute(const QString& element, const QString& name) {
    // The word boundary keeps a name such as "x" from matching inside "dx". A missing attribute
    // reads as 0.
    const QRegularExpression value(u"\\b"_s + name + u"=\"([-\\d.]+)\""_s);
    return value.match(element).captured(1).toDouble();
}

// emf2svg draws in the metafile's reference device: hundredths of a
// millimetre.
TEST_F(Metafile, TextsKeepTheirFontColourAlignmentLinesAndBox) {
    Page page{210000_um, 297000_um, {}, {}, {}};
    TextItem centred =
        textIn({20000_um, 20000_um, 100000_um, 6000_um}, {u"Ação"_s}, TextAlignment::Centered);
    centred.font.bold = true;
    centred.font.italic = true;
    // Colours are held with blue in the high byte, so 0x0000FF is red, and the SVG must show
    // #FF0000.
    centred.font.color = 0x0000FF; // red, as the report holds colours
    TextItem right = textIn({20000_um, 40000_um, 100000_um, 6000_um}, {u"Direita"_s},
                            TextAlignment::RightJustified);
    right.transparent = false;
    right.background = 0x00FFFF;
    TextItem memo = textIn({20000_um, 60000_um, 100000_um, 20000_um}, {u"Primeira"_s, u"Segunda"_s},
                           TextAlignment::LeftJustified);
    memo.lineHeight = 5000_um;
    TextItem cut = textIn({20000_um, 90000_um, 10000_um, 6000_um}, {u"Largo demais para a caixa"_s},
                          TextAlignment::LeftJustified);
    page.items = {centred, right, memo, cut};
    ASSERT_EQ(write({page}, always), QString());
    const QString svgPath = m_dir.filePath(u"page.svg"_s);
    readerOutput(u"emf2svg-conv"_s, {u"-i"_s, m_dir.filePath(u"Report.emf"_s), u"-o"_s, svgPath});
    const QString svg = QString::fromUtf8(contentOf(svgPath));

    const QString bold = svgText(svg, u"Ação"_s);
    for (const QString& expected :
         {u"font-family=\"Arial\""_s, u"fill=\"#FF0000\""_s, u"font-style=\"italic\""_s,
          u"font-weight=\"700\""_s, u"text-anchor=\"middle\""_s})
        EXPECT_TRUE(bold.contains(expected)) << qPrintable(expected);
    // 10 points is 10 / 72 inch, or 3.5278 mm, which is 352.78 hundredths of a millimetre.
    EXPECT_NEAR(attribute(bold, u"font-size"_s), 352.78, 0.5); // 10 points
    // The centre of the box: (20000 + 100000 / 2) µm = 70000 µm, or 7000 hundredths.
    EXPECT_NEAR(attribute(bold, u"x"_s), 7000, 1);
    // The centred text fits its box, so it must not be clipped.
    EXPECT_FALSE(bold.contains(u"clip-path"_s));

    const QString rightText = svgText(svg, u"Direita"_s);
    EXPECT_TRUE(rightText.contains(u"text-anchor=\"end\""_s));
    // Right-aligned text is anchored at the box's right edge: 120000 µm, or 12000 hundredths.
    EXPECT_NEAR(attribute(rightText, u"x"_s), 12000, 1);
    // With blue in the high byte, the background 0x00FFFF is yellow, #FFFF00. Its rectangle must
    // be the text's box in hundredths: 2000, 4000, 10000 wide and 600 high.
    static const QRegularExpression fill(u"<rect ([^>]*fill=\"#FFFF00\"[^>]*)>"_s);
    const QString background = fill.match(svg).captured(1);
    EXPECT_NEAR(attribute(background, u"x"_s), 2000, 1);
    EXPECT_NEAR(attribute(background, u"y"_s), 4000, 1);
    EXPECT_NEAR(attribute(background, u"width"_s), 10000, 1);
    EXPECT_NEAR(attribute(background, u"height"_s), 600, 1);

    // The memo's lines must lie lineHeight apart: 5000 µm is 500 hundredths.
    EXPECT_NEAR(attribute(svgText(svg, u"Segunda"_s), u"y"_s) -
                    attribute(svgText(svg, u"Primeira"_s), u"y"_s),
                500, 1);

    // This text is wider than its 10 mm box, so it must be clipped to the box: from 2000 to 3000
    // across and from 9000 to 9600 down.
    const QString clipped = svgText(svg, u"Largo demais para a caixa"_s);
    static const QRegularExpression clipId(u"clip-path=\"url\\(#([^)]+)\\)\""_s);
    const QString id = clipId.match(clipped).captured(1);
    ASSERT_FALSE(id.isEmpty());
    const QRegularExpression clipPath(u"<clipPath id=\""_s + id + u"\"><path d=\"M ([^\"]*)\""_s);
    QList<double> corners; // left, top, right, top, right, bottom...
    static const QRegularExpression number(u"[\\d.]+"_s);
    for (const auto& match : number.globalMatch(clipPath.match(svg).captured(1)))
        corners.append(match.captured(0).toDouble());
    ASSERT_GE(corners.size(), 6);
    EXPECT_NEAR(corners[0], 2000, 1);
    EXPECT_NEAR(corners[1], 9000, 1);
    EXPECT_NEAR(corners[2], 3000, 1);
    EXPECT_NEAR(corners[5], 9600, 1);
}

// The bits per pixel of the first bitmap record.
int bitmapDepth(const QByteArray& bytes) {
    for (qsizetype at = 0; at + 8 <= bytes.size(); at += u32At(bytes, at + 4)) {
        if (u32At(bytes, at) == 81)
            return qFromLittleEndian<quint16>(bytes.constData() + at + 80 + 14);
    }
    return 0;
}

struct PictureCase {
    const char* name;
    int colours;
    int depth;
};

// Reuses the Metafile fixture's temporary directory and write helper, with a colour count and an
// expected depth as parameters.
class MetafilePicture : public Metafile, public testing::WithParamInterface<PictureCase> {};

// emf2svg hands the bitmap on as a PNG of its own: the pixels come back as
// they were, the few colours through a palette as the many in full.
TEST_P(MetafilePicture, ComesBackExactInItsSmallestBitmap) {
    // Every pixel has its own colour, so the picture has width × 3 colours: 85 × 3 = 255 fits an
    // 8-bit palette, while 86 × 3 = 258 needs 24 bits. Neither 85 nor 258 bytes is a multiple of
    // four, so every row needs padding.
    QImage picture(GetParam().colours, 3, QImage::Format_RGB32); // rows that need padding
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixel(x, y, qRgb(x % 256, x / 256 * 40 + y, 200 - y));
    }
    Page page{210000_um, 297000_um, {}, {}, {}};
    const Box box{20000_um, 20000_um, 30000_um, 20000_um};
    page.items = {PictureItem{box, -1, box, picture}};
    ASSERT_EQ(write({page}, always), QString());
    const QString file = m_dir.filePath(u"Report.emf"_s);
    EXPECT_EQ(bitmapDepth(contentOf(file)), GetParam().depth);
    const QString svg = m_dir.filePath(u"page.svg"_s);
    readerOutput(u"emf2svg-conv"_s, {u"-i"_s, file, u"-o"_s, svg});
    // Decodes the PNG that emf2svg embeds. The comparison converts it to the original's format
    // first, so only the pixels count.
    static const QRegularExpression png(u"data:image/png;base64,([^\"]+)"_s);
    const QImage drawn = QImage::fromData(QByteArray::fromBase64(
        png.match(QString::fromUtf8(contentOf(svg))).captured(1).toLatin1()));
    EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32), picture);
}

const PictureCase pictureCases[] = {
    {"FewColoursByPalette", 85, 8}, // 255 colours
    {"ManyColoursInFull", 86, 24},  // 258 colours
};

INSTANTIATE_TEST_SUITE_P(Colours, MetafilePicture, testing::ValuesIn(pictureCases),
                         [](const auto& info) { return info.param.name; });

// The callback stops the run once two pages are done. Only those two files may remain, and a stop
// is not an error, so write still returns an empty string.
TEST_F(Metafile, ACancelledRunKeepsTheFilesAlreadyOut) {
    int told = 0;
    ASSERT_EQ(write(builtInPages(formatChildren()),
                    [&](int done) {
                        told = done;
                        return done < 2;
                    }),
              QString());
    // Two means the writer made no further call after the callback asked it to stop.
    EXPECT_EQ(told, 2);
    EXPECT_EQ(files(), (QStringList{u"Report-1.emf"_s, u"Report-2.emf"_s}));
}

} // namespace
} // namespace zimbrel::test
