#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zimbrel {

// Where a window of the given outer size stands centred on the whole desktop
// (all screens together): halves rounded down, never left of or above it.
QPoint desktopCentre(const QRect& desktop, QSize outerSize);

} // namespace zimbrel
