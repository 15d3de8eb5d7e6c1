/*
 * Checks selectPages against the shared table of selection cases, and listsAnyPage against literal
 * page lists. It turns each case's zero-based indexes into page numbers and compares them with the
 * table. The case's error text is compared too.
 */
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
    // selectPages gives zero-based indexes, and the table holds numbers as a user types them, so
    // index 0 becomes page 1.
    for (const int index : selected.pages)
        numbers.append(index + 1);
    EXPECT_EQ(numbers, c.pages);
    // Comparing as std::string lets gtest print both texts readably when they differ.
    EXPECT_EQ(selected.error.toStdString(), c.error.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Pages, Selection, testing::ValuesIn(selectionCases),
                         [](const auto& info) { return info.param.name; });

// A list counts once any item reaches page one. "0-2" reaches it and "x, 999999999" counts through
// its number, while "0", "0-0", "-3" and "1-" reach no page.
TEST(PageList, NamesAPageWhenAnItemReachesPageOne) {
    for (const QString& listed : {u"1"_s, u"0-2"_s, u" 7 "_s, u"x, 999999999"_s, u"5-3"_s})
        EXPECT_TRUE(listsAnyPage(listed)) << listed.toStdString();
    for (const QString& listed : {u""_s, u"0"_s, u"0-0"_s, u"a-b"_s, u",,"_s, u"-3"_s, u"1-"_s})
        EXPECT_FALSE(listsAnyPage(listed)) << listed.toStdString();
}

} // namespace
} // namespace zimbrel::test
