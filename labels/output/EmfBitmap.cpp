#include "EmfBitmap.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <optional>

namespace zimbrel {

namespace {

QImage onPaper(const QImage& picture) {
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage paper(picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, picture);
    return paper;
}

const QRgb* rowOf(const QImage& pixels, qint32 y) {
    return reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
}

// Each colour's index, in the order first met; nothing past 256 colours.
std::optional<QHash<QRgb, quint8>> paletteOf(const QImage& pixels) {
    QHash<QRgb, quint8> indexes;
    for (qint32 y = 0; y < pixels.height(); ++y) {
        const QRgb* row = rowOf(pixels, y);
        for (qint32 x = 0; x < pixels.width(); ++x) {
            const QRgb colour = row[x] | 0xFF000000; // the unused byte of RGB32
            if (!indexes.contains(colour)) {
                if (indexes.size() == 256)
                    return std::nullopt;
                indexes.insert(colour, quint8(indexes.size()));
            }
        }
    }
    return indexes;
}

} // namespace

// Written pixel by pixel: Qt's conversions of a large picture go to its own
// thread pool, which is no place for work already on a thread of ours.
EmfBitmap EmfBitmap::of(const QImage& picture) {
    const QImage pixels = onPaper(picture);
    const std::optional<QHash<QRgb, quint8>> indexes = paletteOf(pixels);
    EmfBitmap bitmap{pixels.width(), pixels.height(), quint16(indexes ? 8 : 24), {}, {}};
    const qsizetype rowBytes = (qsizetype(bitmap.width) * bitmap.bitsPerPixel / 8 + 3) / 4 * 4;
    bitmap.rows = QByteArray(rowBytes * bitmap.height, '\0');
    if (indexes) {
        bitmap.palette.resize(indexes->size());
        for (auto entry = indexes->cbegin(); entry != indexes->cend(); ++entry)
            bitmap.palette[entry.value()] = entry.key();
    }
    char* out = bitmap.rows.data();
    for (qint32 y = bitmap.height - 1; y >= 0; --y, out += rowBytes) {
        const QRgb* row = rowOf(pixels, y);
        char* at = out;
        for (qint32 x = 0; x < bitmap.width; ++x) {
            if (indexes) {
                *at++ = char(indexes->value(row[x] | 0xFF000000));
            } else {
                *at++ = char(qBlue(row[x]));
                *at++ = char(qGreen(row[x]));
                *at++ = char(qRed(row[x]));
            }
        }
    }
    return bitmap;
}

} // namespace zimbrel
