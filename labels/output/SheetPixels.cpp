/*
 * Converts micrometre lengths to 96 dpi pixels and sizes a grid axis's cells from its rounded
 * edges.
 */
#include "SheetPixels.h"

#include <algorithm>
#include <cmath>

namespace zimbrel {

int sheetPixels(Micrometres length) {
    // 25400 micrometres make an inch, so 25400 gives 96 pixels.
    return int(std::lround(length.value() * 96 / 25400.0));
}

QList<int> pixelSizes(const GridAxis& axis, int largest) {
    QList<int> sizes;
    int at = 0;
    for (int cell = 0; cell < axis.count(); ++cell) {
        const int size = std::clamp(sheetPixels(axis.end(cell)) - at, 1, largest);
        sizes.append(size);
        at += size;
    }
    return sizes;
}

} // namespace zimbrel
