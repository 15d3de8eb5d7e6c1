#pragma once

#include <QImage>

namespace zimbrel {

// The labels' emblem: a white dove over a blue globe in a circle, 220 x 197
// pixels with a transparent surround.
QImage drawEmblem();

} // namespace zimbrel
