/*
 * Draws the print preview's seven pictograms for zoom and page layout in the same dark ink and 16
 * x 16 square as the navigator, and reuses NavigatorGlyph for the name and drawer pairs. Most of
 * them are built from sheet, a white page with a 1-pixel edge, arranged so that parts lying
 * outside the square are cut off.
 */
#include "PreviewGlyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace zimbrel {

namespace {

const QColor ink(0x1c, 0x1c, 0x1c);

// A sheet of paper: white with a dark edge, so pages read as pages on any
// button face.
void sheet(QPainter& painter, const QRectF& box) {
    painter.fillRect(box, Qt::white);
    painter.setPen(QPen(ink, 1.0));
    // Moving the edges in by half a pixel puts the 1-pixel pen on whole pixels inside the box
    // instead of across its border.
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

void lines(QPainter& painter, const QRectF& box) {
    // Rows every 2 pixels. For drawWholePage's page (top 1, bottom 15) y runs 4, 6, 8, 10, 12 and
    // stops at 14, which is not below 13: five lines, each 5 wide.
    for (qreal y = box.top() + 3; y < box.bottom() - 2; y += 2)
        painter.fillRect(QRectF(box.left() + 2, y, box.width() - 4, 1), ink);
}

void drawWholePage(QPainter& painter) {
    const QRectF page(4, 1, 9, 14);
    sheet(painter, page);
    lines(painter, page);
}

void drawPageWidth(QPainter& painter) {
    const QRectF page(2, 3, 12, 13);
    sheet(painter, page);
    QPainterPath arrow;
    arrow.moveTo(3.5, 8);
    arrow.lineTo(12.5, 8);
    painter.strokePath(arrow, QPen(ink, 1.0));
    painter.fillPath(
        [] {
            QPainterPath heads;
            // Arrowheads at both ends, one subpath each, filled in one call.
            heads.addPolygon(QPolygonF({{3, 8}, {6, 5.5}, {6, 10.5}}));
            heads.closeSubpath();
            heads.addPolygon(QPolygonF({{13, 8}, {10, 5.5}, {10, 10.5}}));
            heads.closeSubpath();
            return heads;
        }(),
        ink);
}

// "1:1", drawn in strokes so it stays sharp at 16 pixels.
void drawActualSize(QPainter& painter) {
    // Each "1" is a 2-pixel stem with a 1-pixel flag to its left; the colon is two 2 x 2 dots
    // between them.
    for (const qreal left : {3.0, 11.0}) {
        painter.fillRect(QRectF(left, 3, 2, 10), ink);
        painter.fillRect(QRectF(left - 1, 4, 1, 1), ink);
    }
    painter.fillRect(QRectF(7, 5, 2, 2), ink);
    painter.fillRect(QRectF(7, 10, 2, 2), ink);
}

void drawSinglePage(QPainter& painter) {
    sheet(painter, QRectF(4, 2, 9, 12));
}

void drawContinuous(QPainter& painter) {
    // The upper sheet starts at y -4, so only its lower part shows, as the end of the page before;
    // the lower one runs past the bottom.
    sheet(painter, QRectF(4, -4, 9, 9));
    sheet(painter, QRectF(4, 7, 9, 12));
}

void drawTwoPages(QPainter& painter) {
    sheet(painter, QRectF(1, 3, 7, 10));
    sheet(painter, QRectF(9, 3, 7, 10));
}

void drawContinuousTwoPages(QPainter& painter) {
    for (const qreal left : {1.0, 9.0}) {
        sheet(painter, QRectF(left, -4, 7, 9));
        sheet(painter, QRectF(left, 7, 7, 12));
    }
}

const NavigatorGlyph glyphs[] = {
    {u"whole-page", drawWholePage},
    {u"page-width", drawPageWidth},
    {u"actual-size", drawActualSize},
    {u"single-page", drawSinglePage},
    {u"continuous", drawContinuous},
    {u"two-pages", drawTwoPages},
    {u"continuous-two-pages", drawContinuousTwoPages},
};

} // namespace

std::span<const NavigatorGlyph> previewGlyphs() {
    return glyphs;
}

} // namespace zimbrel
