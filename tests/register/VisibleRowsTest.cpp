/*
 * Checks which top row centredTopRow picks so the current row sits mid-view, clamped at both ends
 * of the list.
 */
#include "register/VisibleRows.h"

#include <gtest/gtest.h>

namespace zimbrel {
namespace {

struct CentreCase {
    const char* name;
    int currentRow;
    int rowCount;
    int visibleRows;
    int topRow;
};

// Worked numbers: 50 - 11/2 = 45; with 10 rows, 46 leaves four rows above row 50 and five below;
// near the end, 100 - 11 = 89 keeps the view full.
const CentreCase centreCases[] = {
    {"MiddleOfLongList", 50, 100, 11, 45},
    {"EvenRowsLeanUp", 50, 100, 10, 46},
    {"FewRecordsBefore", 2, 100, 11, 0},
    {"NearEndFillsWithEarlierRows", 97, 100, 11, 89},
    {"LastRecord", 99, 100, 11, 89},
    {"AllFit", 3, 5, 11, 0},
    {"NoRows", 0, 0, 11, 0},
};

class CentredTopRow : public testing::TestWithParam<CentreCase> {};

TEST_P(CentredTopRow, PlacesCurrentRowInTheMiddle) {
    const CentreCase& c = GetParam();
    EXPECT_EQ(centredTopRow(c.currentRow, c.rowCount, c.visibleRows), c.topRow);
}

INSTANTIATE_TEST_SUITE_P(Views, CentredTopRow, testing::ValuesIn(centreCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel
