#include "SelectionCases.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

class Selection : public testing::TestWithParam<SelectionCase> {};

TEST_P(Selection, GivesThePagesInOutputOrder) {
    const SelectionCase& c = GetParam();
    const SelectedPages selected = selectPages(c.pageCount, c.selection);
    QList<int> numbers;
    for (const int index : selected.pages)
        numbers.append(index + 1);
    EXPECT_EQ(numbers, c.pages);
    EXPECT_EQ(selected.error.toStdString(), c.error.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Pages, Selection, testing::ValuesIn(selectionCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zimbrel::test
