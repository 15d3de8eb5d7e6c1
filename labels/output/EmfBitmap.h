#pragma once

#include <QByteArray>

class QImage;

namespace zimbrel {

// A picture as a metafile's bitmap records hold it: 24-bit colours, rows
// bottom up, each padded to four bytes, a transparent picture first put on
// white paper, as a bitmap record has no alpha. Made once for a picture that
// many labels show, so each of their records only copies the bytes. Kept
// uncompressed: LibreOffice draws no PNG or JPEG bitmap record, and the
// run-length forms take no more than 256 colours, fewer than a drawn
// emblem's edges have.
struct EmfBitmap {
    qint32 width = 0;
    qint32 height = 0;
    QByteArray rows;

    static EmfBitmap of(const QImage& picture);
};

} // namespace zimbrel
