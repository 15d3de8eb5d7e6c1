#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPen>

#include <initializer_list>

class QPainter;

namespace zimbrel {

// Fills a shape and then draws its outline on top, the look every picture shares.
void fillOutlined(QPainter& painter, const QPainterPath& shape, const QBrush& fill,
                  const QColor& outline, qreal outlineWidth = 1.0);

// A stroke drawn twice, wide and dark first, so a thin line keeps an edge on any background.
void strokeOutlined(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width,
                    const QColor& outline, Qt::PenCapStyle cap = Qt::FlatCap);

QPainterPath polygonPath(std::initializer_list<QPointF> points);

} // namespace zimbrel
