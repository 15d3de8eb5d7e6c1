#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

class QImage;

namespace zimbrel {

// A picture as a metafile's bitmap records hold it, rows bottom up, each
// padded to four bytes, a transparent picture first put on white paper, as a
// bitmap record has no alpha. A picture of at most 256 colours is an index
// a pixel into its palette, a third of the size; any other keeps its 24-bit
// colours, exact as they are. Made once for a picture that many labels show,
// so each of their records only copies the bytes. Never compressed: neither
// LibreOffice's PNG nor emf2svg's run-length bitmap records draw.
struct EmfBitmap {
    qint32 width = 0;
    qint32 height = 0;
    quint16 bitsPerPixel = 24;
    QList<QRgb> palette; // of an 8-bit bitmap
    QByteArray rows;

    static EmfBitmap of(const QImage& picture);
};

} // namespace zimbrel
