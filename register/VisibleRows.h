#pragma once

namespace zimbrel {

// The first row a view of `visibleRows` rows shows so that `currentRow` stands
// in the middle, or as near to it as the rows before it allow; near the end
// the view is filled with earlier rows rather than left half empty.
int centredTopRow(int currentRow, int rowCount, int visibleRows);

} // namespace zimbrel
