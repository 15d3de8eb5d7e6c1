#pragma once

#include "labels/layout/Page.h"

#include <QByteArray>
#include <QImage>
#include <QList>

#include <functional>

namespace zimbrel::archive {

// What the payload of a chunk holds, both ways, in one place so that the
// writer and the reader cannot drift apart.

// Thrown by the decoders: the payload is not what its kind promises.
struct DamagedPayload {
    qsizetype offset; // from the payload's first byte
};

// The picture's pixels as 32-bit ARGB rows, compressed: exact, so a run
// shown from an archive paints what the run itself painted.
QByteArray encodePicture(const QImage& picture);
QImage decodePicture(QByteArrayView payload);

// A page, its pictures given by their number in the archive.
QByteArray encodePage(const Page& page, const std::function<quint32(const QImage&)>& pictureNumber);
Page decodePage(QByteArrayView payload, const QList<QImage>& pictures);

// The end chunk: how many pages and pictures the archive holds.
struct ArchiveTotals {
    quint32 pages = 0;
    quint32 pictures = 0;
};
QByteArray encodeTotals(ArchiveTotals totals);
ArchiveTotals decodeTotals(QByteArrayView payload);

} // namespace zimbrel::archive
