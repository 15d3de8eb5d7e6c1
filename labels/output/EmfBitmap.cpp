#include "EmfBitmap.h"

#include <QImage>
#include <QPainter>

namespace zimbrel {

namespace {

QImage onPaper(const QImage& picture) {
    if (!picture.hasAlphaChannel())
        return picture;
    QImage paper(picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, picture);
    return paper;
}

} // namespace

EmfBitmap EmfBitmap::of(const QImage& picture) {
    const QImage pixels = onPaper(picture).convertToFormat(QImage::Format_BGR888);
    EmfBitmap bitmap{pixels.width(), pixels.height(), {}};
    const qsizetype used = qsizetype(bitmap.width) * 3;
    const qsizetype padding = (4 - used % 4) % 4;
    bitmap.rows.reserve((used + padding) * bitmap.height);
    for (qint32 y = bitmap.height - 1; y >= 0; --y) {
        bitmap.rows.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), used);
        bitmap.rows.append(padding, '\0');
    }
    return bitmap;
}

} // namespace zimbrel
