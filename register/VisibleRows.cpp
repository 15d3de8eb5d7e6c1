/*
 * Picks the first visible row that centres the current row, filling the view near the end.
 */
#include "VisibleRows.h"

#include <algorithm>

namespace zimbrel {

int centredTopRow(int currentRow, int rowCount, int visibleRows) {
    if (rowCount <= 0 || visibleRows <= 0)
        return 0;
    const int rowsAbove = std::min(currentRow, (visibleRows - 1) / 2);
    const int top = currentRow - rowsAbove;
    const int bottom = std::min(rowCount - 1, top + visibleRows - 1);
    // With 10 rows, 5 visible and current 9: top 7, bottom 9, result 5.
    return std::max(0, std::min(top, bottom - visibleRows + 1));
}

} // namespace zimbrel
