#include "EmblemPainter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zimbrel {

namespace {

constexpr int width = 220;
constexpr int height = 197;
const QPointF centre(width / 2.0, height / 2.0);
constexpr double radius = 95.0;

void drawGlobe(QPainter& painter) {
    QRadialGradient ocean(centre - QPointF(25, 25), radius * 1.4);
    ocean.setColorAt(0.0, QColor(0x5d, 0xa9, 0xf0));
    ocean.setColorAt(1.0, QColor(0x0b, 0x3d, 0x91));
    painter.setPen(QPen(QColor(0x08, 0x2a, 0x66), 5));
    painter.setBrush(ocean);
    painter.drawEllipse(centre, radius, radius);

    // Meridians and parallels, faint, so the circle reads as a globe.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1.6));
    for (double w : {0.35, 0.7})
        painter.drawEllipse(centre, radius * w, radius - 3);
    painter.drawLine(centre - QPointF(0, radius - 3), centre + QPointF(0, radius - 3));
    for (double h : {-0.5, 0.0, 0.5}) {
        const double y = centre.y() + h * radius;
        const double half = std::sqrt(radius * radius - (h * radius) * (h * radius)) - 3;
        painter.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }
}

QPainterPath dovePath() {
    // Drawn facing left on a 100 x 100 grid, then placed over the globe.
    QPainterPath body;
    body.moveTo(18, 44); // beak
    body.lineTo(27, 40);
    body.cubicTo(30, 33, 38, 31, 43, 35); // head
    body.cubicTo(47, 38, 48, 44, 52, 48); // neck into back
    body.cubicTo(60, 53, 72, 54, 86, 50); // back to tail root
    body.lineTo(98, 42);                  // upper tail feather
    body.lineTo(94, 56);
    body.lineTo(100, 64); // lower tail feather
    body.lineTo(82, 62);
    body.cubicTo(70, 70, 52, 72, 40, 62); // belly
    body.cubicTo(33, 56, 31, 49, 27, 46);
    body.closeSubpath();

    QPainterPath wing;
    wing.moveTo(46, 48);
    wing.cubicTo(50, 30, 58, 14, 78, 4); // leading edge up to the tip
    wing.cubicTo(74, 16, 76, 24, 72, 30);
    wing.cubicTo(76, 30, 78, 34, 74, 38);
    wing.cubicTo(72, 44, 66, 50, 58, 54);
    wing.closeSubpath();

    return body.united(wing);
}

void drawDove(QPainter& painter) {
    painter.save();
    painter.translate(centre.x() - 62, centre.y() - 58);
    painter.scale(1.22, 1.22);
    painter.setPen(QPen(QColor(0x30, 0x40, 0x60), 1.4));
    painter.setBrush(Qt::white);
    painter.drawPath(dovePath());

    // The olive twig in its beak and the eye.
    painter.setPen(QPen(QColor(0x3c, 0x8c, 0x3c), 1.6));
    painter.drawLine(QPointF(19, 44), QPointF(8, 56));
    painter.setBrush(QColor(0x4c, 0xa8, 0x4c));
    for (const QPointF& leaf : {QPointF(12, 50), QPointF(9, 55), QPointF(15, 53)})
        painter.drawEllipse(leaf, 2.6, 1.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x20, 0x30));
    painter.drawEllipse(QPointF(34, 38), 1.6, 1.6);
    painter.restore();
}

} // namespace

QImage drawEmblem() {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawGlobe(painter);
    drawDove(painter);
    painter.end();
    return image;
}

} // namespace zimbrel
