/*
 * Shared helpers for the picture drawers: a fill with an outline on top, a double stroke, and a
 * closed polygon path.
 */
#include "Drawing.h"

#include <QPainter>

namespace zimbrel {

void fillOutlined(QPainter& painter, const QPainterPath& shape, const QBrush& fill,
                  const QColor& outline, qreal outlineWidth) {
    painter.fillPath(shape, fill);
    painter.strokePath(shape,
                       QPen(outline, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

void strokeOutlined(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width,
                    const QColor& outline, Qt::PenCapStyle cap) {
    // The outline pen is one pixel wider, so half a pixel of it shows on each side of the coloured
    // stroke.
    painter.strokePath(path, QPen(outline, width + 1.0, Qt::SolidLine, cap, Qt::MiterJoin));
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, cap, Qt::MiterJoin));
}

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

} // namespace zimbrel
