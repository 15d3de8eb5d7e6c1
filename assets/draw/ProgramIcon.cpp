#include "ProgramIcon.h"

#include "Drawing.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zimbrel {

namespace {

// The monogram is built from whole pixels at every size so its bars stay sharp.
QPainterPath monogram(int size) {
    const qreal low = std::round(size * 0.28);
    const qreal high = size - low;
    const qreal bar = std::max(2.0, std::round(size * 0.13));
    // The diagonal's horizontal reach, so that it looks as thick as the bars.
    const qreal slant = std::ceil(bar * 1.6);
    return polygonPath({{low, low},
                        {high, low},
                        {high, low + bar},
                        {low + slant, high - bar},
                        {high, high - bar},
                        {high, high},
                        {low, high},
                        {low, high - bar},
                        {high - slant, low + bar},
                        {low, low + bar}});
}

} // namespace

void drawProgramIcon(QPainter& painter, int size) {
    const qreal rim = std::max(1.0, std::round(size / 32.0));
    const QRectF disc(rim / 2, rim / 2, size - rim, size - rim);

    QRadialGradient body(size * 0.42, size * 0.32, size * 0.75);
    body.setColorAt(0.0, QColor(0xf4, 0x5a, 0x4e));
    body.setColorAt(0.55, QColor(0xd8, 0x1e, 0x1e));
    body.setColorAt(1.0, QColor(0xa8, 0x10, 0x14));
    QPainterPath circle;
    circle.addEllipse(disc);
    fillOutlined(painter, circle, body, QColor(0x7a, 0x08, 0x0c), rim);

    // A soft gloss on the upper half makes it read as a button; too fine to show below 24.
    if (size >= 24) {
        QLinearGradient gloss(0, size * 0.08, 0, size * 0.5);
        gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        QPainterPath shine;
        shine.addEllipse(QRectF(size * 0.18, size * 0.07, size * 0.64, size * 0.42));
        painter.fillPath(shine, gloss);
    }

    const QPainterPath letter = monogram(size);
    if (size >= 32) {
        // A faint shadow lifts the letter off the button where there is room for it.
        const qreal drop = std::round(size / 40.0);
        painter.fillPath(letter.translated(drop, drop), QColor(0x60, 0x00, 0x00, 110));
    }
    painter.fillPath(letter, Qt::white);
}

} // namespace zimbrel
