#pragma once

#include "SheetGrid.h"

#include <QList>

namespace zimbrel {

// A spreadsheet sizes rows and columns in pixels of a 96 dpi screen.
int sheetPixels(Micrometres length);

// The tallest row a spreadsheet holds, 409 points, in those pixels.
inline constexpr double tallestRowPoints = 409;
inline constexpr int tallestRow = int(tallestRowPoints / 0.75);

// Each cell's size in pixels, measured between edges rounded on their own,
// so that the rounding never adds up along the sheet; none above `largest`.
QList<int> pixelSizes(const GridAxis& axis, int largest);

} // namespace zimbrel
