#include "ButtonPictures.h"

#include "Drawing.h"

#include <QLinearGradient>
#include <QPainter>

namespace zimbrel {

namespace {

const QColor goldEdge(0x7a, 0x50, 0x00);
const QColor lensEdge(0x10, 0x2c, 0x70);

QLinearGradient goldAcross(qreal left, qreal right) {
    QLinearGradient gold(left, 0, right, 0);
    gold.setColorAt(0.0, QColor(0xfc, 0xe0, 0x70));
    gold.setColorAt(0.45, QColor(0xe8, 0xb0, 0x20));
    gold.setColorAt(1.0, QColor(0xb0, 0x78, 0x08));
    return gold;
}

// One barrel: eyepiece, body and front lens, its left edge at `left`, its top at `top`.
void drawBarrel(QPainter& painter, qreal left, qreal top) {
    QPainterPath eyepiece;
    eyepiece.addRect(QRectF(left + 2.5, top + 0.5, 2, 2));
    fillOutlined(painter, eyepiece, QColor(0x40, 0x30, 0x10), goldEdge);

    // Wider towards the lens, as the near end of a barrel looks.
    const QPainterPath body = polygonPath({{left + 1.5, top + 2.5},
                                           {left + 5.5, top + 2.5},
                                           {left + 6.5, top + 5.5},
                                           {left + 6.5, top + 10.5},
                                           {left + 0.5, top + 10.5},
                                           {left + 0.5, top + 5.5}});
    fillOutlined(painter, body, goldAcross(left, left + 7), goldEdge);

    // Seen from below and to the side, the round lens shows as an oval.
    const QRectF lens(left + 0.5, top + 7.5, 6, 7);
    QPainterPath rim;
    rim.addEllipse(lens);
    fillOutlined(painter, rim, goldAcross(left, left + 7), goldEdge);
    QLinearGradient glass(0, lens.top() + 1, 0, lens.bottom() - 1);
    glass.setColorAt(0.0, QColor(0xa8, 0xd8, 0xff));
    glass.setColorAt(0.45, QColor(0x30, 0x80, 0xe8));
    glass.setColorAt(1.0, QColor(0x10, 0x40, 0xa8));
    QPainterPath pane;
    pane.addEllipse(lens.adjusted(0.9, 0.9, -0.9, -0.9));
    fillOutlined(painter, pane, glass, lensEdge, 0.5);
}

void drawCheckBox(QPainter& painter, const QRectF& box) {
    QPainterPath frame;
    frame.addRect(box);
    fillOutlined(painter, frame, Qt::white, QColor(0x50, 0x50, 0x50));
    QPainterPath tick;
    tick.moveTo(box.left() + 1, box.center().y());
    tick.lineTo(box.left() + box.width() * 0.42, box.bottom() - 1);
    tick.lineTo(box.right() + 0.5, box.top() - 0.5);
    painter.strokePath(
        tick, QPen(QColor(0xd8, 0x10, 0x10), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

void drawBinoculars(QPainter& painter) {
    // The far barrel sits higher than the near one: that is what shows the angle.
    drawBarrel(painter, 9, 0);
    QPainterPath bridge;
    bridge.addRect(QRectF(6.5, 4.5, 3, 2));
    fillOutlined(painter, bridge, QColor(0xc8, 0x90, 0x10), goldEdge);
    drawBarrel(painter, 0, 1);
}

void drawPrinter(QPainter& painter) {
    // The sheet first: the printer's body hides its lower part, as if in the feed.
    QPainterPath sheet;
    sheet.addRect(QRectF(5.5, 2.5, 10, 10));
    fillOutlined(painter, sheet, QColor(0xc4, 0xe2, 0xff), QColor(0x3c, 0x70, 0xb0));
    for (const qreal y : {5.5, 7.5, 9.5})
        painter.fillRect(QRectF(7, y, 7, 1), QColor(0x80, 0xb0, 0xe0));

    QPainterPath feed;
    feed.addRect(QRectF(3.5, 10.5, 14, 2));
    fillOutlined(painter, feed, QColor(0x8a, 0x8a, 0x8a), QColor(0x40, 0x40, 0x40));

    QLinearGradient metal(0, 12, 0, 20);
    metal.setColorAt(0.0, QColor(0xe8, 0xe8, 0xe8));
    metal.setColorAt(1.0, QColor(0x98, 0x98, 0x98));
    QPainterPath body;
    body.addRoundedRect(QRectF(1.5, 12.5, 18, 8), 1.5, 1.5);
    fillOutlined(painter, body, metal, QColor(0x40, 0x40, 0x40));

    // The output slot with the printed sheet's edge, and the power light.
    painter.fillRect(QRectF(4, 16, 10, 1), QColor(0x30, 0x30, 0x30));
    painter.fillRect(QRectF(5, 17, 8, 1), QColor(0xc4, 0xe2, 0xff));
    painter.fillRect(QRectF(16, 14, 2, 1), QColor(0x20, 0xb0, 0x20));
    painter.fillRect(QRectF(2, 21, 17, 1), QColor(0x50, 0x50, 0x50, 120));

    drawCheckBox(painter, QRectF(17.5, 1.5, 5, 5));
    drawCheckBox(painter, QRectF(17.5, 7.5, 5, 5));
}

} // namespace zimbrel
