/*
 * Computes the top-left point that centres a window of a given outer size on a desktop rectangle.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace zimbrel {

QPoint desktopCentre(const QRect& desktop, QSize outerSize) {
    const int left = desktop.left() + desktop.width() / 2 - outerSize.width() / 2;
    const int top = desktop.top() + desktop.height() / 2 - outerSize.height() / 2;
    // A window larger than the desktop is pinned to the desktop's top-left corner instead of going
    // negative.
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

} // namespace zimbrel
