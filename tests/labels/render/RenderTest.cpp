/*
 * Lays out the built-in label definition, renders its first page at 600 dpi and checks pixels. The
 * tests cover font matching, report colour conversion, clipping at a box's edge, the emblem's
 * fill, text alignment in a box and background painting. Helpers turn micrometres on the first
 * label into pixels. Images are compared by counting pixels whose grey level differs by more than
 * 64, either from a reference drawn without clipping or from a blank A4 page.
 */
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/ReportFont.h"
#include "tests/labels/LabelTestSupport.h"

#include <QFontInfo>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Every pixel and micrometre conversion below uses this one resolution, so one pixel is 25400 /
// 600 ≈ 42.3 µm.
constexpr int dpi = 600;
constexpr int labelLeft = 4572; // the first label's corner
constexpr int labelTop = 6604;

// Worked: an inch, 25400 µm, gives 600.0 pixels, and the label's left corner at 4572 µm gives
// 108.0.
double pixels(int micrometres) {
    return micrometres * dpi / 25400.0;
}

// An element's box on the first label, in pixels.
QRectF boxOf(int left, int top, int width, int height) {
    return {pixels(labelLeft + left), pixels(labelTop + top), pixels(width), pixels(height)};
}

// Only the boldness varies between the font tests and the reference drawings; the size stays at 12
// points.
ElementFont arial(bool bold) {
    return {u"Arial"_s, 12, bold, false, false, false, clWindowText, DEFAULT_CHARSET};
}

// The text drawn unclipped from the box's top-left corner on a blank page.
QImage unclipped(const QString& text, const QRectF& box, bool bold) {
    QImage image = blankA4(dpi);
    QPainter painter(&image);
    painter.setFont(reportFont(arial(bold)));
    painter.setPen(Qt::black);
    // The drawing rectangle is four times the box's width, so the reference is never cut at the
    // box's edge. The page's rendering is. Inside the box both must match, and past it only the
    // reference has ink. TextSingleLine keeps the reference from wrapping.
    painter.drawText(QRectF(box.topLeft(), QSizeF(box.width() * 4, box.height())),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    return image;
}

// The region is inclusive on all four sides, as QRect's right() and bottom() are. A grey
// difference of 64 or less counts as the same pixel, which tolerates antialiasing at glyph edges.
int differingPixels(const QImage& a, const QImage& b, const QRect& region) {
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64)
                ++count;
        }
    }
    return count;
}

// Any pixel more than 64 grey levels darker than the blank page counts as ink. A fresh blank page
// is made on each call.
int inkIn(const QImage& image, const QRect& region) {
    return differingPixels(image, blankA4(dpi), region);
}

// Only the first page is rendered; pages.value(0) yields a default Page if the layout gave none.
QImage firstPageOf(const QList<Record>& records) {
    Register data;
    openWith(data, records);
    const QList<Page> pages = layOutAll(builtInDefinition(), data);
    return renderToImage(pages.value(0), dpi);
}

struct FontCase {
    const char* name;
    bool bold;
};

const FontCase fontCases[] = {{"Regular", false}, {"Bold", true}};

class ArialFont : public testing::TestWithParam<FontCase> {};

// Every width rule rests on Arial's widths, which Liberation Sans shares.
TEST_P(ArialFont, ResolvesToLiberationSans) {
    // QFontInfo reports the font actually matched, not the family requested, so this catches a
    // fallback to another sans font.
    const QFontInfo info(reportFont(arial(GetParam().bold)));
    EXPECT_EQ(info.family(), u"Liberation Sans"_s);
    EXPECT_EQ(info.bold(), GetParam().bold);
    EXPECT_EQ(info.pointSize(), 12);
}

INSTANTIATE_TEST_SUITE_P(Labels, ArialFont, testing::ValuesIn(fontCases),
                         [](const auto& info) { return info.param.name; });

struct ColourCase {
    const char* name;
    ReportColor report;
    QColor painted;
};

// Report colours are 0x00BBGGRR; system colours print as on a standard desktop.
const ColourCase colourCases[] = {
    {"WindowTextIsBlack", clWindowText, Qt::black},
    {"WindowIsWhite", clWindow, Qt::white},
    {"Black", clBlack, Qt::black},
    {"RedIsTheLowByte", 0x0000FF, QColor(255, 0, 0)},
    {"BlueIsTheHighByte", 0xFF0000, QColor(0, 0, 255)},
};

class Colour : public testing::TestWithParam<ColourCase> {};

TEST_P(Colour, PaintsAsTheReportMeansIt) {
    EXPECT_EQ(toQColor(GetParam().report), GetParam().painted);
}

INSTANTIATE_TEST_SUITE_P(Labels, Colour, testing::ValuesIn(colourCases),
                         [](const auto& info) { return info.param.name; });

TEST(RenderedLabel, CalcaIsDrawnWholeAndItsColonIsCutOff) {
    const QImage page = firstPageOf({child(u"ANA"_s)});
    // A box whose caption "Calça:" is wider than the box. Zero differences from an unclipped
    // "Calça" but more than 20 from "Calça:" show that the letters are whole and the colon is cut
    // off.
    const QRectF box = boxOf(53711, 14552, 10848, 4763);
    // From the box's left edge to 1 mm short of the trousers value.
    const QRect region =
        QRectF(box.left(), box.top(), box.width() + pixels(1000), box.height()).toAlignedRect();
    EXPECT_EQ(differingPixels(page, unclipped(u"Calça"_s, box, false), region), 0);
    EXPECT_GT(differingPixels(page, unclipped(u"Calça:"_s, box, false), region), 20);
}

TEST(RenderedLabel, LongNameIsCutAtTheBoxEdgeOnOneLine) {
    // 50 capitals, far wider than the 73.29 mm box at 12-point bold.
    const QString name = u"ABCDEFGHIJ"_s.repeated(5);
    const QImage page = firstPageOf({child(name)});
    const QRectF box = boxOf(17198, 1852, 73290, 4763);
    // The box's last row and column are dropped, so pixels the clip edge only partly covers are
    // not compared.
    const QRect inside = box.toRect().adjusted(0, 0, -1, -1);
    // What shows is the name as drawn in full, up to the box's edge.
    EXPECT_EQ(differingPixels(page, unclipped(name, box, true), inside), 0);
    const QRect lastMillimetre(int(box.right() - pixels(1000)), inside.top(), int(pixels(1000)),
                               inside.height());
    // More than 50 ink pixels in the box's last millimetre show the name runs to the edge rather
    // than stopping short.
    EXPECT_GT(inkIn(page, lastMillimetre), 50);
    // Nothing past the box's right edge or below it: the name is clipped there and does not wrap
    // onto a second line.
    const QRect beyond(int(box.right()) + 1, inside.top(), int(pixels(3000)), inside.height());
    EXPECT_EQ(inkIn(page, beyond), 0);
    const QRect below(inside.left(), int(box.bottom()) + 1, inside.width(), int(pixels(3000)));
    EXPECT_EQ(inkIn(page, below), 0);
}

TEST(RenderedLabel, EmblemFillsItsBoxAndItsTransparentCornersStayWhite) {
    // An empty 8-field record still draws the emblem, which comes from the definition rather than
    // the data.
    const QImage page = firstPageOf({Record(8)});
    const QRectF box = boxOf(76729, 10319, 19315, 20373);
    // 12 % across at mid height lies in the emblem's blue area, so blue must exceed red by more
    // than 60.
    const QRgb middleLeft = page.pixel(int(box.left() + box.width() * 0.12), int(box.center().y()));
    EXPECT_GT(qBlue(middleLeft), qRed(middleLeft) + 60);
    EXPECT_EQ(page.pixel(int(box.left()) + 2, int(box.top()) + 2), qRgb(255, 255, 255));
    // Strips 3 pixels thick, starting 4 pixels above and left of the box, must stay blank, so the
    // emblem does not spill out of its box.
    const QRect outside = box.toAlignedRect().adjusted(-4, -4, 4, 4);
    EXPECT_EQ(inkIn(page, QRect(outside.left(), outside.top(), outside.width(), 3)), 0);
    EXPECT_EQ(inkIn(page, QRect(outside.left(), outside.top(), 3, outside.height())), 0);
}

// A label holding the one element given, for the record given, drawn.
QImage labelWith(const ReportElement& element, const Record& record) {
    LabelDefinition definition = builtInDefinition();
    // The band keeps only the given element, so no other element inks the area being measured.
    definition.bands[1].elements = {element};
    Register data;
    openWith(data, {record});
    const QList<Page> pages = layOutAll(definition, data);
    return renderToImage(pages.value(0), dpi);
}

// The box of the dark pixels within a region, in micrometres.
struct Ink {
    int left = 0, top = 0, right = 0, bottom = 0;
};

Ink inkBox(const QImage& image, const QRect& region) {
    // The bounds start inverted and shrink onto each dark pixel. If the region has none, left
    // stays greater than right. Right and bottom are exclusive, one past the last dark pixel.
    int left = region.right(), top = region.bottom(), right = region.left(), bottom = region.top();
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    // Truncates: pixel 108 gives 4572 µm, and pixel 109 gives 4614 µm.
    const auto micrometres = [](int pixel) {
        return int(pixel * 25400.0 / dpi);
    };
    return {micrometres(left), micrometres(top), micrometres(right), micrometres(bottom)};
}

enum class Edge { Start, Middle, End };

struct AlignmentCase {
    const char* name;
    TextAlignment alignment;
    VerticalAlignment vertical;
    Edge across;
    Edge down;
};

const AlignmentCase alignmentCases[] = {
    {"LeftTop", TextAlignment::LeftJustified, VerticalAlignment::Top, Edge::Start, Edge::Start},
    {"CentredTop", TextAlignment::Centered, VerticalAlignment::Top, Edge::Middle, Edge::Start},
    {"RightTop", TextAlignment::RightJustified, VerticalAlignment::Top, Edge::End, Edge::Start},
    {"LeftCentre", TextAlignment::LeftJustified, VerticalAlignment::Center, Edge::Start,
     Edge::Middle},
    {"LeftBottom", TextAlignment::LeftJustified, VerticalAlignment::Bottom, Edge::Start, Edge::End},
    {"CentredCentre", TextAlignment::Centered, VerticalAlignment::Center, Edge::Middle,
     Edge::Middle},
    {"RightBottom", TextAlignment::RightJustified, VerticalAlignment::Bottom, Edge::End, Edge::End},
    // A single line has nothing to spread.
    {"FullJustifiedIsLeft", TextAlignment::FullJustified, VerticalAlignment::Top, Edge::Start,
     Edge::Start},
};

class TextAlignmentInBox : public testing::TestWithParam<AlignmentCase> {};

// "NOME" in 12-point Arial, about 13 x 3 mm of ink, in a 60 x 20 mm box.
TEST_P(TextAlignmentInBox, PutsTheTextAgainstTheEdgesItNames) {
    const AlignmentCase& row = GetParam();
    // Only the caption, box and alignments are set on this template element; its font and other
    // fields are kept.
    ReportElement caption = builtInDefinition().bands[1].elements[1];
    caption.caption = u"NOME"_s;
    caption.left = 10000_um;
    caption.top = 5000_um;
    caption.width = 60000_um;
    caption.height = 20000_um;
    caption.textAlignment = row.alignment;
    caption.verticalAlignment = row.vertical;
    const QRectF box = boxOf(10000, 5000, 60000, 20000);
    const Ink ink = inkBox(labelWith(caption, child(u"ANA"_s)), box.toRect());
    // The expected edges are in page micrometres: the label's corner plus the element's offset.
    const int left = labelLeft + 10000;
    const int top = labelTop + 5000;
    // Glyphs stand a little inside their line: side bearings across, the
    // space above capitals and below the baseline down.
    switch (row.across) {
    case Edge::Start:
        EXPECT_NEAR(ink.left, left, 400);
        break;
    case Edge::Middle:
        EXPECT_NEAR((ink.left + ink.right) / 2, left + 30000, 400);
        break;
    case Edge::End:
        EXPECT_NEAR(ink.right, left + 60000, 400);
        break;
    }
    switch (row.down) {
    case Edge::Start:
        // Ink starts about 0.7 mm below the line's top, the space above capitals, and ends about 1
        // mm above the box's bottom, the room below the baseline. Down, the tolerance is 0.6 mm;
        // across, it is 0.4 mm.
        EXPECT_NEAR(ink.top, top + 700, 600);
        break;
    case Edge::Middle:
        EXPECT_NEAR((ink.top + ink.bottom) / 2, top + 10000, 600);
        break;
    case Edge::End:
        EXPECT_NEAR(ink.bottom, top + 20000 - 1000, 600);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Labels, TextAlignmentInBox, testing::ValuesIn(alignmentCases),
                         [](const auto& info) { return info.param.name; });

struct BackgroundCase {
    const char* name;
    ElementKind kind;
    QString value; // the caption, or the name a data text shows
    bool transparent;
    QColor inside; // in the box, away from the text
};

// Report colours are 0x00BBGGRR: 0x00FFFF is yellow.
const BackgroundCase backgroundCases[] = {
    {"TransparentCaptionLeavesThePaper", ElementKind::Label, u"A"_s, true, Qt::white},
    {"OpaqueCaptionPaintsItsColour", ElementKind::Label, u"A"_s, false, Qt::yellow},
    {"OpaqueEmptyValueStillPaintsItsColour", ElementKind::DBText, QString(), false, Qt::yellow},
    {"TransparentEmptyValueLeavesThePaper", ElementKind::DBText, QString(), true, Qt::white},
};

class Background : public testing::TestWithParam<BackgroundCase> {};

TEST_P(Background, IsPaintedOnlyWhenNotTransparent) {
    const BackgroundCase& row = GetParam();
    // Setting the kind to DBText makes the element show the record's name. With an empty name it
    // draws no text, and only its background can be seen.
    ReportElement element = builtInDefinition().bands[1].elements[2]; // the name
    element.kind = row.kind;
    element.caption = row.value;
    element.transparent = row.transparent;
    element.color = 0x00FFFF;
    const QImage page = labelWith(element, child(row.value));
    const QRectF box = boxOf(17198, 1852, 73290, 4763);
    // 1 mm left of and 0.5 mm above the box's bottom-right corner, away from the left-aligned
    // text. A point 0.5 mm beyond that corner must stay white in every case.
    const QPoint inside = (box.bottomRight() - QPointF(pixels(1000), pixels(500))).toPoint();
    EXPECT_EQ(page.pixelColor(inside), row.inside);
    const QPoint outside = (box.bottomRight() + QPointF(pixels(500), pixels(500))).toPoint();
    EXPECT_EQ(page.pixelColor(outside), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Labels, Background, testing::ValuesIn(backgroundCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zimbrel::test
