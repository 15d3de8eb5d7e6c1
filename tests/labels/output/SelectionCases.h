/*
 * Defines the selection cases that selectPages and SelectedPageStream are both checked against.
 * Each case gives a run length, a PageSelection, the expected page numbers and the expected
 * refusal message. The helpers fill a PageSelection in the order range, current index, listed
 * text, parity, copies and collate.
 */
#pragma once

#include "labels/output/PageSelection.h"

namespace zimbrel::test {

using namespace Qt::Literals::StringLiterals;

// What the print dialog's choices select from runs of a few pages: the table
// that selectPages and the stream of selected pages both answer to.
struct SelectionCase {
    const char* name;
    int pageCount;
    PageSelection selection;
    QList<int> pages; // page numbers from 1
    // An empty message means the selection is accepted.
    QString error;
};

inline PageSelection listed(const QString& pages, PageParity parity = PageParity::All) {
    return {PageRange::Listed, 0, pages, parity, 1, false};
}

// The index counts from 0, so current(2) selects page 3.
inline PageSelection current(int index, PageParity parity = PageParity::All) {
    return {PageRange::Current, index, {}, parity, 1, false};
}

inline PageSelection all(PageParity parity, int copies = 1, bool collate = false) {
    return {PageRange::All, 0, {}, parity, copies, collate};
}

// This is the refusal for a listing that leaves no page at all.
inline const QString noPage = u"Nenhuma página informada."_s;

// Listed text keeps each page once, in page order, and is cut at the run's end: "1,3,5-12" over 6
// pages gives 1, 3, 5, 6. Parity goes by page number, so "2-5" with Odd gives 3, 5. An Even
// selection on a one-page run gives nothing without an error, while a listing that selects nothing
// is refused.
inline const SelectionCase selectionCases[] = {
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

} // namespace zimbrel::test
