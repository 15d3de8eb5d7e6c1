/*
 * Draws the two tab pictures in a 16 x 16 square: a colour wheel with a brush for the entry page
 * and a folder with a rising arrow for the listing page. Each is painted back to front, later
 * shapes covering earlier ones, so the order of steps is what makes the brush lie over the wheel
 * and the arrow come out of the folder.
 */
#include "TabPictures.h"

#include "Drawing.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace zimbrel {

void drawColourWheel(QPainter& painter) {
    const QRectF wheel(1.5, 1.5, 13, 13);
    const std::array segments{QColor(0xf5, 0x8c, 0x14), QColor(0x2c, 0xa8, 0x34),
                              QColor(0xe0, 0x20, 0x20), QColor(0x20, 0x5c, 0xd8),
                              QColor(0x88, 0x38, 0xc8)};
    // 360 / 5 = 72 degrees per colour. Slice i starts at 90 + i * 72, so the first begins at
    // twelve o'clock and they follow counter-clockwise.
    const qreal sweep = 360.0 / segments.size();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        QPainterPath slice;
        slice.moveTo(wheel.center());
        slice.arcTo(wheel, 90.0 + i * sweep, sweep);
        slice.closeSubpath();
        painter.fillPath(slice, segments[i]);
    }
    QPainterPath edge;
    edge.addEllipse(wheel);
    painter.strokePath(edge, QPen(QColor(0x38, 0x38, 0x38), 1.0));
    // The white hub covers the point where all five slices meet.
    QPainterPath hub;
    hub.addEllipse(wheel.center(), 1.5, 1.5);
    fillOutlined(painter, hub, Qt::white, QColor(0x50, 0x50, 0x50), 0.8);

    // The brush lies from the upper right to the lower left across the wheel.
    QPainterPath handle;
    // Handle, then ferrule, then bristles, each over the last; the ferrule starts inside the
    // handle's end, at (10.4, 5.6).
    handle.moveTo(15.0, 1.0);
    handle.lineTo(10.0, 6.0);
    strokeOutlined(painter, handle, QColor(0xc8, 0x80, 0x38), 1.6, QColor(0x4a, 0x28, 0x08),
                   Qt::RoundCap);
    QPainterPath ferrule;
    ferrule.moveTo(10.4, 5.6);
    ferrule.lineTo(8.4, 7.6);
    strokeOutlined(painter, ferrule, QColor(0xe0, 0xe0, 0xe8), 2.0, QColor(0x40, 0x40, 0x48));
    const QPainterPath bristles =
        polygonPath({{7.4, 7.0}, {9.0, 8.6}, {6.4, 11.8}, {3.4, 12.6}, {4.2, 9.6}});
    fillOutlined(painter, bristles, QColor(0x30, 0x24, 0x1c), QColor(0x18, 0x10, 0x08), 0.8);
}

void drawFolderWithArrow(QPainter& painter) {
    const QColor folderEdge(0x8a, 0x62, 0x00);
    QPainterPath back =
        polygonPath({{0.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {14.5, 4.5}, {14.5, 14.5}, {0.5, 14.5}});
    fillOutlined(painter, back, QColor(0xe0, 0xa8, 0x10), folderEdge);

    // The arrow rises out of the folder, between its back and its front flap.
    QPainterPath arrow;
    arrow.moveTo(5.0, 11.0);
    // The curve ends at (11.5, 3.5), inside the arrowhead drawn next, so no seam shows between
    // them.
    arrow.cubicTo(5.0, 6.0, 7.5, 3.5, 11.5, 3.5);
    const QColor green(0x2c, 0xb0, 0x2c);
    const QColor greenEdge(0x10, 0x58, 0x10);
    strokeOutlined(painter, arrow, green, 2.2, greenEdge);
    const QPainterPath head = polygonPath({{10.5, 0.5}, {15.5, 3.5}, {10.5, 6.5}});
    fillOutlined(painter, head, green, greenEdge, 0.9);

    QLinearGradient flapFill(0, 8, 0, 15);
    flapFill.setColorAt(0.0, QColor(0xff, 0xe2, 0x6a));
    flapFill.setColorAt(1.0, QColor(0xf4, 0xc0, 0x20));
    // Drawn last: its top edge at 8.5 hides the arrow's foot, which starts at y 11, so the arrow
    // seems to come out between back and flap.
    QPainterPath flap = polygonPath({{0.5, 14.5}, {2.5, 8.5}, {15.5, 8.5}, {13.5, 14.5}});
    fillOutlined(painter, flap, flapFill, folderEdge);
}

} // namespace zimbrel
