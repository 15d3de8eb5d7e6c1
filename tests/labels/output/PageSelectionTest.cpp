#include "labels/output/PageSelection.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

struct SelectionCase {
    const char* name;
    int pageCount;
    PageSelection selection;
    QList<int> pages; // page numbers from 1
    QString error;
};

PageSelection listed(const QString& pages, PageParity parity = PageParity::All) {
    return {PageRange::Listed, 0, pages, parity, 1, false};
}

PageSelection current(int index, PageParity parity = PageParity::All) {
    return {PageRange::Current, index, {}, parity, 1, false};
}

PageSelection all(PageParity parity, int copies = 1, bool collate = false) {
    return {PageRange::All, 0, {}, parity, copies, collate};
}

const QString noPage = u"Nenhuma página informada."_s;

const SelectionCase selectionCases[] = {
    {"AllPages", 4, {}, {1, 2, 3, 4}, {}},
    {"NoPagesAtAll", 0, {}, {}, {}},
    {"CurrentPage", 5, current(2), {3}, {}},
    {"CurrentPageIsOddButNotEven", 5, current(1, PageParity::Even), {2}, {}},
    {"TheHintsExample", 20, listed(u"1,3,5-12"_s), {1, 3, 5, 6, 7, 8, 9, 10, 11, 12}, {}},
    {"RangeCutAtTheLastPage", 6, listed(u"1,3,5-12"_s), {1, 3, 5, 6}, {}},
    {"SpacesAroundItems", 9, listed(u" 2 , 4 - 5 "_s), {2, 4, 5}, {}},
    {"ReversedRange", 9, listed(u"7-5"_s), {5, 6, 7}, {}},
    {"OverlapsAndRepeatsOnce", 9, listed(u"3,2-4,3"_s), {2, 3, 4}, {}},
    {"PageOrderNotListOrder", 9, listed(u"8,1"_s), {1, 8}, {}},
    {"GarbageItemsLeftOut", 9, listed(u"x,2,3-,-4,1-2-3,5"_s), {2, 5}, {}},
    {"PageZeroLeftOut", 9, listed(u"0,1"_s), {1}, {}},
    {"EmptyEntry", 9, listed(u""_s), {}, noPage},
    {"OnlyCommas", 9, listed(u" , ,"_s), {}, noPage},
    {"NotANumber", 9, listed(u"abc"_s), {}, noPage},
    {"BeyondTheRun", 3, listed(u"4-9"_s), {}, noPage},
    {"PageZero", 3, listed(u"0"_s), {}, noPage},
    {"NegativeLooksLikeNothing", 3, listed(u"-1"_s), {}, noPage},
    {"HugeNumber", 3, listed(u"99999999999"_s), {}, noPage},
    {"OddPages", 5, all(PageParity::Odd), {1, 3, 5}, {}},
    {"EvenPages", 5, all(PageParity::Even), {2, 4}, {}},
    {"OddByPageNumberNotPlaceInList", 9, listed(u"2-5"_s, PageParity::Odd), {3, 5}, {}},
    {"EvenOfOnePageLeavesNoneWithoutError", 1, all(PageParity::Even), {}, {}},
    {"CopiesUncollated", 3, all(PageParity::All, 2), {1, 1, 2, 2, 3, 3}, {}},
    {"CopiesCollated", 3, all(PageParity::All, 2, true), {1, 2, 3, 1, 2, 3}, {}},
    {"CopiesOfEvenPagesCollated", 5, all(PageParity::Even, 3, true), {2, 4, 2, 4, 2, 4}, {}},
    {"NoCopiesCountsAsOne", 2, all(PageParity::All, 0), {1, 2}, {}},
    {"CollateWithOneCopy", 2, all(PageParity::All, 1, true), {1, 2}, {}},
};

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

TEST(PageList, NamesAPageWhenAnItemReachesPageOne) {
    for (const QString& listed : {u"1"_s, u"0-2"_s, u" 7 "_s, u"x, 999999999"_s, u"5-3"_s})
        EXPECT_TRUE(listsAnyPage(listed)) << listed.toStdString();
    for (const QString& listed : {u""_s, u"0"_s, u"0-0"_s, u"a-b"_s, u",,"_s, u"-3"_s, u"1-"_s})
        EXPECT_FALSE(listsAnyPage(listed)) << listed.toStdString();
}

} // namespace
} // namespace zimbrel::test
