#pragma once

#include <QByteArray>
#include <QImage>

namespace zimbrel {

// The picture as a GIF, on a palette of its own 256 most telling colours cut
// by median from the picture itself and without dithering: a label sheet is
// mostly white, black text and its grey edges, which keep their colours and
// stay sharp. Empty when giflib fails.
QByteArray encodeGif(const QImage& picture);

} // namespace zimbrel
