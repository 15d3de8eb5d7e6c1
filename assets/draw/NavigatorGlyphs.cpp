/*
 * Draws the record navigator's ten pictograms in a 16 x 16 square with one dark ink. Filled shapes
 * go through fill and lines through stroke, a 2-pixel pen; bars and triangles come from shared
 * path makers, so their heights match. The glyphs table pairs each drawer with its name, and the
 * picture generator writes each one as nav-name at 16 pixels and at twice that size.
 */
#include "NavigatorGlyphs.h"

#include "Drawing.h"

#include <QPainter>

namespace zimbrel {

namespace {

const QColor ink(0x1c, 0x1c, 0x1c);

void fill(QPainter& painter, const QPainterPath& shape) {
    painter.fillPath(shape, ink);
}

void stroke(QPainter& painter, const QPainterPath& path) {
    painter.strokePath(path, QPen(ink, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

// 2 wide, from y 3 to 13, the same span as the triangles' base.
QPainterPath bar(qreal left) {
    QPainterPath path;
    path.addRect(QRectF(left, 3, 2, 10));
    return path;
}

// Tip at y 8, base 5 pixels to the right. In drawFirst the bar ends at x 6 and the tip is at 7,
// leaving a 1-pixel gap; drawLast mirrors this, tip at 9 and bar from 10.
QPainterPath pointingLeft(qreal tip) {
    return polygonPath({{tip, 8}, {tip + 5, 3}, {tip + 5, 13}});
}

QPainterPath pointingRight(qreal tip) {
    return polygonPath({{tip, 8}, {tip - 5, 3}, {tip - 5, 13}});
}

void drawRefresh(QPainter& painter) {
    const QRectF circle(3, 3, 10, 10);
    QPainterPath arc;
    // Qt angles run counter-clockwise from three o'clock: the arc starts at 80 degrees and sweeps
    // 290, ending at 370, that is 10 degrees, so a 70-degree gap stays open at the upper right.
    arc.arcMoveTo(circle, 80);
    arc.arcTo(circle, 80, 290);
    stroke(painter, arc);
    // The head sits where the arc ends, pointing along it.
    fill(painter, polygonPath({{8.4, 0.6}, {13.0, 3.2}, {8.4, 6.4}}));
}

void drawFirst(QPainter& painter) {
    fill(painter, bar(4));
    fill(painter, pointingLeft(7));
}

void drawPrior(QPainter& painter) {
    fill(painter, pointingLeft(5));
}

void drawNext(QPainter& painter) {
    fill(painter, pointingRight(11));
}

void drawLast(QPainter& painter) {
    fill(painter, bar(10));
    fill(painter, pointingRight(9));
}

void drawInsert(QPainter& painter) {
    // A plus with 2-pixel-thick arms, reaching from 3 to 13 in both directions.
    fill(painter, polygonPath({{7, 3},
                               {9, 3},
                               {9, 7},
                               {13, 7},
                               {13, 9},
                               {9, 9},
                               {9, 13},
                               {7, 13},
                               {7, 9},
                               {3, 9},
                               {3, 7},
                               {7, 7}}));
}

void drawDelete(QPainter& painter) {
    QPainterPath minus;
    minus.addRect(QRectF(3, 7, 10, 2));
    fill(painter, minus);
}

void drawEdit(QPainter& painter) {
    fill(painter, polygonPath({{8, 5}, {13, 11}, {3, 11}}));
}

void drawPost(QPainter& painter) {
    QPainterPath check;
    check.moveTo(3, 8);
    check.lineTo(6.5, 11.5);
    check.lineTo(13, 5);
    stroke(painter, check);
}

void drawCancel(QPainter& painter) {
    QPainterPath cross;
    cross.moveTo(4, 4);
    cross.lineTo(12, 12);
    cross.moveTo(12, 4);
    cross.lineTo(4, 12);
    stroke(painter, cross);
}

// The names become parts of the file names, so renaming one renames its picture file.
const NavigatorGlyph glyphs[] = {
    {u"first", drawFirst},   {u"prior", drawPrior},     {u"next", drawNext}, {u"last", drawLast},
    {u"insert", drawInsert}, {u"delete", drawDelete},   {u"edit", drawEdit}, {u"post", drawPost},
    {u"cancel", drawCancel}, {u"refresh", drawRefresh},
};

} // namespace

std::span<const NavigatorGlyph> navigatorGlyphs() {
    return glyphs;
}

} // namespace zimbrel
