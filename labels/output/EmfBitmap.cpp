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

void pad(QByteArray& rows, qsizetype used) {
    rows.append((4 - used % 4) % 4, '\0');
}

} // namespace

EmfBitmap EmfBitmap::of(const QImage& picture) {
    const QImage pixels = onPaper(picture);
    EmfBitmap bitmap{pixels.width(), pixels.height(), 24, {}, {}};
    bitmap.rows.reserve(qsizetype(bitmap.width * 3 + 3) / 4 * 4 * bitmap.height); // at most
    if (const auto indexes = paletteOf(pixels)) {
        bitmap.bitsPerPixel = 8;
        bitmap.palette.resize(indexes->size());
        for (auto entry = indexes->cbegin(); entry != indexes->cend(); ++entry)
            bitmap.palette[entry.value()] = entry.key();
        for (qint32 y = bitmap.height - 1; y >= 0; --y) {
            const QRgb* row = rowOf(pixels, y);
            for (qint32 x = 0; x < bitmap.width; ++x)
                bitmap.rows.append(char(indexes->value(row[x] | 0xFF000000)));
            pad(bitmap.rows, bitmap.width);
        }
        return bitmap;
    }
    const QImage colours = pixels.convertToFormat(QImage::Format_BGR888);
    const qsizetype used = qsizetype(bitmap.width) * 3;
    for (qint32 y = bitmap.height - 1; y >= 0; --y) {
        bitmap.rows.append(reinterpret_cast<const char*>(colours.constScanLine(y)), used);
        pad(bitmap.rows, used);
    }
    return bitmap;
}

} // namespace zimbrel
