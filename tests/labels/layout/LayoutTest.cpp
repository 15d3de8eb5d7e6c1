/*
 * Tests layOutAll, which turns a label definition and the register's records into pages of
 * positioned items. Most tests open a register of numbered children and lay out the built-in
 * sheet, or a copy with one setting changed. They then find where each record's label landed
 * through placementOf, which reads the label's corner back from its name text. The cases cover
 * positions on pages and columns, page counts, how paper height, margins and column header and
 * footer bands limit a column, and empty positions on a partly used sheet. They also cover
 * auto-stop, labels taller than the page, a label's items, memo line breaking, picture fitting and
 * layout on another thread.
 */
#include "labels/definition/BuiltInDefinition.h"
#include "tests/labels/LabelTestSupport.h"

#include <gtest/gtest.h>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Subtracting this offset from the name box's corner gives the label's corner.
constexpr Micrometres nameLeft = 17198_um; // the name's box, from the label's corner
constexpr Micrometres nameTop = 1852_um;

struct Placement {
    int page; // from 0
    int x;    // the label's corner, from the paper's
    int y;
};

// Where record k's label lands, found by its name.
Placement placementOf(const QList<Page>& pages, int k) {
    // Names are matched exactly, so record 1 is not mistaken for "CRIANÇA 12".
    const QString name = u"CRIANÇA %1"_s.arg(k);
    for (int p = 0; p < pages.size(); ++p) {
        for (const PlacedText& text : singleLineTexts(pages[p])) {
            if (text.text == name)
                return {p, (text.box.left - nameLeft).value(), (text.box.top - nameTop).value()};
        }
    }
    // Page -1 marks a name not found, which fails any page check.
    return {-1, 0, 0};
}

// One expected landing: the record index, its page, column and row counted from 1, and its label's
// corner in micrometres.
struct PositionCase {
    const char* name;
    int k;
    int page, column, row; // from 1
    int x, y;
};

// y = 6604 + row x 56896; x = 4572 or 106172.
const PositionCase positionCases[] = {
    {"First", 0, 1, 1, 1, 4572, 6604},
    {"Second", 1, 1, 1, 2, 4572, 63500},
    {"Third", 2, 1, 1, 3, 4572, 120396},
    {"Fourth", 3, 1, 1, 4, 4572, 177292},
    {"FifthEndsColumnOne", 4, 1, 1, 5, 4572, 234188},
    {"SixthTopsColumnTwo", 5, 1, 2, 1, 106172, 6604},
    {"Seventh", 6, 1, 2, 2, 106172, 63500},
    {"TenthEndsThePage", 9, 1, 2, 5, 106172, 234188},
    {"EleventhStartsPageTwo", 10, 2, 1, 1, 4572, 6604},
    {"FifteenthOnPageTwo", 14, 2, 1, 5, 4572, 234188},
    {"SixteenthColumnTwo", 15, 2, 2, 1, 106172, 6604},
    {"TwentyFirstPageThree", 20, 3, 1, 1, 4572, 6604},
    {"LastOfTwentyThree", 22, 3, 1, 3, 4572, 120396},
};

class LabelPosition : public testing::TestWithParam<PositionCase> {};

TEST_P(LabelPosition, RecordKLandsOnItsPageColumnAndRow) {
    // Laid out once, 23 records on three pages, and shared by every case of the suite.
    static const QList<Page> pages = [] {
        Register data;
        openWith(data, numberedChildren(23));
        return layOutAll(builtInDefinition(), data);
    }();
    const PositionCase& row = GetParam();
    // The table's own arithmetic: page k div 10, column (k mod 10) div 5, row k mod 5.
    ASSERT_EQ(row.page, row.k / 10 + 1);
    ASSERT_EQ(row.column, row.k % 10 / 5 + 1);
    ASSERT_EQ(row.row, row.k % 5 + 1);
    const Placement placed = placementOf(pages, row.k);
    EXPECT_EQ(placed.page + 1, row.page);
    EXPECT_EQ(placed.x, row.x);
    EXPECT_EQ(placed.y, row.y);
}

// Each case's name field becomes its name in the test output, so it must be a valid test name.
INSTANTIATE_TEST_SUITE_P(BuiltIn, LabelPosition, testing::ValuesIn(positionCases),
                         [](const auto& info) { return info.param.name; });

struct CountCase {
    const char* name;
    int records;
    int pages;
    int labelsOnLastPage;
};

// Ten labels fill a page, so 99 records take 10 pages with 9 on the last, and 101 take 11 with 1
// on the last.
const CountCase countCases[] = {
    {"Empty", 0, 0, 0},
    {"One", 1, 1, 1},
    {"ColumnOneFull", 5, 1, 5},
    {"SixthInColumnTwo", 6, 1, 6},
    {"PageFull", 10, 1, 10},
    {"ElevenMakeTwoPages", 11, 2, 1},
    {"TwentyExactly", 20, 2, 10},
    {"TwentyOne", 21, 3, 1},
    {"NinetyNine", 99, 10, 9},
    {"Hundred", 100, 10, 10},
    {"HundredAndOne", 101, 11, 1},
};

// Each label of the built-in sheet draws one picture, its emblem, so counting pictures counts
// labels.
int labelsOn(const Page& page) {
    return int(std::count_if(page.items.begin(), page.items.end(), [](const PageItem& item) {
        return std::holds_alternative<PictureItem>(item);
    }));
}

class PageCount : public testing::TestWithParam<CountCase> {};

TEST_P(PageCount, TenLabelsToAPageAndNoBlankPage) {
    Register data;
    openWith(data, numberedChildren(GetParam().records));
    const QList<Page> pages = layOutAll(builtInDefinition(), data);
    // Zero records give zero pages, so no blank page is made.
    ASSERT_EQ(pages.size(), GetParam().pages);
    for (const Page& page : pages) {
        // Each page carries the built-in sheet's paper size.
        EXPECT_EQ(page.paperWidth, 210079_um);
        EXPECT_EQ(page.paperHeight, 297127_um);
    }
    if (!pages.isEmpty()) {
        EXPECT_EQ(labelsOn(pages.last()), GetParam().labelsOnLastPage);
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, PageCount, testing::ValuesIn(countCases),
                         [](const auto& info) { return info.param.name; });

// How many labels column 1 takes, as the sheet's numbers change.
struct FitCase {
    const char* name;
    int paperHeight;
    int marginBottom;
    int footerHeight;
    int labelsInColumnOne;
};

// The first label's top plus five label pitches of 56896 µm.
constexpr int fiveLabelsEnd = 6604 + 5 * 56896; // 291084

// The cases sit at the limit. With the paper ending at fiveLabelsEnd, the fifth label still fits.
// A bottom margin or footer of 297127 - fiveLabelsEnd + 1 puts the usable bottom at 291083, one
// micrometre short, so only four fit.
const FitCase fitCases[] = {
    {"BuiltInSheet", 297127, 0, 0, 5},
    {"EndingExactlyOnTheBottomFits", fiveLabelsEnd, 0, 0, 5},
    {"OneMicrometreShortDoesNot", fiveLabelsEnd - 1, 0, 0, 4},
    {"BottomMarginCounts", 297127, 297127 - fiveLabelsEnd + 1, 0, 4},
    {"ColumnFooterCounts", 297127, 0, 297127 - fiveLabelsEnd + 1, 4},
    {"RoomForSix", fiveLabelsEnd + 56896, 0, 0, 6},
};

class FitRule : public testing::TestWithParam<FitCase> {};

TEST_P(FitRule, LabelsFitWhileTheyEndByThePageBottom) {
    LabelDefinition definition = builtInDefinition();
    definition.printerSetup.paperHeight = Micrometres(GetParam().paperHeight);
    definition.printerSetup.marginBottom = Micrometres(GetParam().marginBottom);
    // bands[2] is the column footer, as in the header and footer tests below.
    definition.bands[2].height = Micrometres(GetParam().footerHeight);
    Register data;
    openWith(data, numberedChildren(30));
    const QList<Page> pages = layOutAll(definition, data);
    const int perColumn = GetParam().labelsInColumnOne;
    // The column's last label is still in column one, and the next opens column two at the top of
    // the same page.
    EXPECT_EQ(placementOf(pages, perColumn - 1).x, 4572);
    const Placement next = placementOf(pages, perColumn);
    EXPECT_EQ(next.page, 0);
    EXPECT_EQ(next.x, 106172);
    EXPECT_EQ(next.y, 6604);
    // Column two holds as many labels as column one; 30 records are more than any case's first
    // page takes.
    EXPECT_EQ(labelsOn(pages[0]), 2 * perColumn);
}

INSTANTIATE_TEST_SUITE_P(Sheet, FitRule, testing::ValuesIn(fitCases),
                         [](const auto& info) { return info.param.name; });

// Search, the outline and the sheet formats group a page's items by label.
TEST(Layout, EveryItemKnowsTheLabelItBelongsTo) {
    Register data;
    openWith(data, numberedChildren(23));
    const QList<Page> pages = layOutAll(builtInDefinition(), data);
    ASSERT_EQ(pages.size(), 3);
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        QList<int> records;
        QList<int> itemRecords; // sixteen items to a label, label after label
        // Page p holds records 10p up to 10p + 9, the last page only 20 to 22.
        for (int k = 10 * p; k < std::min(10 * p + 10, 23); ++k) {
            records.append(k);
            itemRecords.append(QList<int>(16, k));
        }
        EXPECT_EQ(pages[p].records, records);
        QList<int> found;
        for (const PageItem& item : pages[p].items) {
            found.append(recordOf(item));
            const auto* text = std::get_if<TextItem>(&item);
            // The name box is picked out by its width, 73290 µm, and must show its own record's
            // name.
            if (text && text->box.width == 73290_um) {
                EXPECT_EQ(text->lines.value(0), u"CRIANÇA %1"_s.arg(text->record));
            }
        }
        // Items come label by label: all sixteen of one record before the next record's.
        EXPECT_EQ(found, itemRecords);
    }
}

TEST(Layout, EmptyColumnPositionsUseTheLeftMarginAndColumnWidth) {
    LabelDefinition definition = builtInDefinition();
    definition.columnPositions.clear();
    Register data;
    openWith(data, numberedChildren(6));
    const QList<Page> pages = layOutAll(definition, data);
    EXPECT_EQ(placementOf(pages, 0).x, 4572);
    // The first column is expected at 4572 µm and column two one column width, 99060 µm, further
    // right.
    EXPECT_EQ(placementOf(pages, 5).x, 4572 + 99060);
}

TEST(Layout, ColumnPositionsAreFromThePaperEdgeNotTheMargin) {
    LabelDefinition definition = builtInDefinition();
    definition.printerSetup.marginLeft = 20000_um;
    Register data;
    openWith(data, numberedChildren(6));
    const QList<Page> pages = layOutAll(definition, data);
    // Column positions count from the paper's edge, so a 20 mm left margin moves neither column.
    EXPECT_EQ(placementOf(pages, 0).x, 4572);
    EXPECT_EQ(placementOf(pages, 5).x, 106172);
}

TEST(Layout, AutoStopEndsTheRunAfterTheFirstLabel) {
    LabelDefinition definition = builtInDefinition();
    definition.autoStop = true;
    Register data;
    openWith(data, numberedChildren(12));
    const QList<Page> pages = layOutAll(definition, data);
    ASSERT_EQ(pages.size(), 1);
    // With auto-stop, twelve records give a single label.
    EXPECT_EQ(labelsOn(pages[0]), 1);
}

struct EmptyPositionsCase {
    const char* name;
    int emptyPositions;
    int records;
    QList<Placement> placements; // of records 0, 1, ...
    int pages;
};

// Positions are used column by column. Three empty positions put the first label at row four of
// column one. Nine leave only column two's last row, and page two then starts again at the top
// left.
const EmptyPositionsCase emptyPositionsCases[] = {
    {"None", 0, 2, {{0, 4572, 6604}, {0, 4572, 63500}}, 1},
    {"ThreeUsedStartsOnRowFour",
     3,
     3,
     {{0, 4572, 177292}, {0, 4572, 234188}, {0, 106172, 6604}},
     1},
    {"FiveUsedStartsColumnTwo", 5, 1, {{0, 106172, 6604}}, 1},
    {"NineUsedLeavesOneThenPageTwoIsWhole",
     9,
     3,
     {{0, 106172, 234188}, {1, 4572, 6604}, {1, 4572, 63500}},
     2},
};

class EmptyPositions : public testing::TestWithParam<EmptyPositionsCase> {};

// Only the first page of a partly used sheet is shifted; the labels move and
// nothing else does.
TEST_P(EmptyPositions, FirstPageStartsAtTheFirstFreePosition) {
    const EmptyPositionsCase& row = GetParam();
    Register data;
    openWith(data, numberedChildren(row.records));
    const QList<Page> pages = layOutAll(builtInDefinition(), data, row.emptyPositions);
    ASSERT_EQ(pages.size(), row.pages);
    for (int k = 0; k < row.placements.size(); ++k) {
        SCOPED_TRACE(k);
        const Placement placed = placementOf(pages, k);
        EXPECT_EQ(placed.page, row.placements[k].page);
        EXPECT_EQ(placed.x, row.placements[k].x);
        EXPECT_EQ(placed.y, row.placements[k].y);
    }
    // Only the first page loses positions: it holds the records or its 10 - emptyPositions free
    // places, whichever is fewer.
    EXPECT_EQ(labelsOn(pages[0]), std::min(row.records, 10 - row.emptyPositions));
}

INSTANTIATE_TEST_SUITE_P(PartlyUsedSheet, EmptyPositions, testing::ValuesIn(emptyPositionsCases),
                         [](const auto& info) { return info.param.name; });

// A template whose label is taller than the page must not make pages forever.
TEST(Layout, LabelTallerThanTheColumnIsPlacedAloneAndTheRunEnds) {
    LabelDefinition definition = builtInDefinition();
    // 400 mm is taller than the 297.127 mm paper.
    definition.bands[1].height = 400000_um;
    Register data;
    openWith(data, numberedChildren(3));
    const QList<Page> pages = layOutAll(definition, data);
    // Each label takes a column of its own: two on page one and the third on page two.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(labelsOn(pages[0]), 2);
    EXPECT_EQ(placementOf(pages, 1).x, 106172);
}

TEST(Layout, ItemsFollowTheElementOrderAndIgrejaIsNeverAmongThem) {
    Register data;
    openWith(data, {child(u"ANA"_s)});
    const QList<Page> pages = layOutAll(builtInDefinition(), data);
    ASSERT_EQ(pages.size(), 1);
    const QList<PageItem>& items = pages[0].items;
    // Sixteen items: the emblem, seven captions each followed by its value, and the verse.
    ASSERT_EQ(items.size(), 16);
    EXPECT_TRUE(std::holds_alternative<PictureItem>(items[0]));
    // The emblem's box is the first label's corner plus the element's offset within the label.
    EXPECT_EQ(std::get<PictureItem>(items[0]).box,
              (Box{4572_um + 76729_um, 6604_um + 10319_um, 19315_um, 20373_um}));
    const QStringList expected{u"Nome:"_s,    u"ANA"_s,     u"Idade:"_s,        u"7"_s,
                               u"Calçado:"_s, u"30"_s,      u"Calça:"_s,        u"10"_s,
                               u"Blusa:"_s,   u"12"_s,      u"Escolaridade:"_s, u"2º ANO"_s,
                               u"Sexo:"_s,    u"FEMININO"_s};
    QStringList texts;
    for (const PlacedText& text : singleLineTexts(pages[0]))
        texts.append(text.text);
    EXPECT_EQ(texts, expected);
    const TextItem& verse = std::get<TextItem>(items[15]);
    EXPECT_EQ(verse.box, (Box{4572_um + 2381_um, 6604_um + 45244_um, 93927_um, 8996_um}));

    // dataFields lists the shown fields in element order; "igreja" is not among them.
    const QStringList dataFields{u"nome"_s,  u"idade"_s,        u"calcado"_s, u"calca"_s,
                                 u"blusa"_s, u"escolaridade"_s, u"sexo"_s};
    EXPECT_EQ(pages[0].dataFields, dataFields);
    QStringList fieldsShown;
    for (const PageItem& item : items) {
        // Only value texts carry a field; captions and the verse have none.
        if (const auto* text = std::get_if<TextItem>(&item); text && !text->field.isEmpty())
            fieldsShown.append(text->field);
    }
    EXPECT_EQ(fieldsShown, dataFields);
}

TEST(Layout, EmptyValuesDrawNothingWhileCaptionsStay) {
    Register data;
    openWith(data, {Record(8)});
    const QList<Page> pages = layOutAll(builtInDefinition(), data);
    ASSERT_EQ(pages.size(), 1);
    QStringList texts;
    for (const PlacedText& text : singleLineTexts(pages[0]))
        texts.append(text.text);
    EXPECT_EQ(texts, (QStringList{u"Nome:"_s, u"Idade:"_s, u"Calçado:"_s, u"Calça:"_s, u"Blusa:"_s,
                                  u"Escolaridade:"_s, u"Sexo:"_s}));
    EXPECT_EQ(pages[0].items.size(), 9); // the emblem, seven captions and the verse
}

// Whole words, two lines, nothing dropped.
TEST(Layout, TwoWholeLinesHoldTheVerse) {
    Register data;
    openWith(data, {child(u"ANA"_s)});
    const QList<Page> pages = layOutAll(builtInDefinition(), data);
    const TextItem& verse = std::get<TextItem>(pages[0].items.last());
    ASSERT_EQ(verse.lines.size(), 2);
    // The verse is a single paragraph in the template, split into two lines at spaces with every
    // word kept.
    EXPECT_EQ(verse.lines.join(u' '), builtInDefinition().bands[1].elements.last().lines[0]);
    // 8-point line height, about 3.1 to 3.7 mm, so two fit in 8.996 mm.
    EXPECT_GT(verse.lineHeight, 3000_um);
    EXPECT_LE(verse.lineHeight, 8996_um / 2);
}

// The preview makes its pages on a worker thread; they must be the pages the
// user-interface thread makes for the printer and the files.
TEST(Layout, PagesMadeOnAWorkerThreadAreTheSame) {
    Register data;
    openWith(data, numberedChildren(12));
    const LabelDefinition definition = builtInDefinition();
    const QList<Page> here = layOutAll(definition, data);
    QList<Page> there;
    // there is written by the worker and read only after join.
    std::thread worker([&] { there = layOutAll(definition, data); });
    worker.join();
    ASSERT_EQ(there.size(), 2);
    // Pages compare item by item, so any difference between the threads fails.
    EXPECT_TRUE(there == here);
}

TEST(Layout, MemoLinesBeyondItsHeightAreDropped) {
    LabelDefinition definition = builtInDefinition();
    ReportElement& memo = definition.bands[1].elements.last();
    memo.lines = QStringList{u"UM"_s, u"DOIS"_s, u"TRES"_s, QString(), u"CINCO"_s};
    // Room for three lines of about 3400 µm each, so the fourth, empty, line and the fifth are
    // dropped.
    memo.height = 3 * 3400_um;
    Register data;
    openWith(data, {child(u"ANA"_s)});
    const QList<Page> pages = layOutAll(definition, data);
    const TextItem& verse = std::get<TextItem>(pages[0].items.last());
    EXPECT_EQ(verse.lines, (QStringList{u"UM"_s, u"DOIS"_s, u"TRES"_s}));
}

const QString wideWord =
    u"PNEUMOULTRAMICROSCOPICOSSILICOVULCANOCONIOTICO"_s; // about 75 mm at 8 points

struct MemoCase {
    const char* name;
    QStringList paragraphs;
    bool removeEmptyLines;
    QStringList lines; // in a memo 40 mm wide with room for ten lines
};

// wideWord is wider than a 40 mm memo, so it takes a line of its own although it does not fit, and
// the short words beside it take theirs.
const MemoCase memoCases[] = {
    {"ShortWordsShareALine", {u"UM DOIS TRES"_s}, false, {u"UM DOIS TRES"_s}},
    {"WordWiderThanTheMemoStandsAlone",
     {u"UM "_s + wideWord + u" DOIS"_s},
     false,
     {u"UM"_s, wideWord, u"DOIS"_s}},
    {"WideWordFirst", {wideWord + u" UM"_s}, false, {wideWord, u"UM"_s}},
    {"WideWordAlone", {wideWord}, false, {wideWord}},
    {"EmptyParagraphIsAnEmptyLine",
     {u"UM"_s, QString(), u"DOIS"_s},
     false,
     {u"UM"_s, QString(), u"DOIS"_s}},
    {"RemoveEmptyLinesDropsIt", {u"UM"_s, QString(), u"DOIS"_s}, true, {u"UM"_s, u"DOIS"_s}},
    {"OnlyEmptyLinesRemovedLeaveNothing", {QString(), QString()}, true, {}},
};

class MemoLines : public testing::TestWithParam<MemoCase> {};

TEST_P(MemoLines, BreakAtSpacesAndNeverSplitAWord) {
    LabelDefinition definition = builtInDefinition();
    ReportElement& memo = definition.bands[1].elements.last();
    memo.lines = GetParam().paragraphs;
    // The 40000 µm width is how this memo's item is found below.
    memo.width = 40000_um;
    memo.height = 40000_um;
    memo.memo.removeEmptyLines = GetParam().removeEmptyLines;
    Register data;
    openWith(data, {child(u"ANA"_s)});
    const QList<Page> pages = layOutAll(definition, data);
    ASSERT_EQ(pages.size(), 1);
    QStringList lines;
    for (const PageItem& item : pages[0].items) {
        // If several items had that width, the last one would be taken.
        if (const auto* text = std::get_if<TextItem>(&item); text && text->box.width == 40000_um)
            lines = text->lines;
    }
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Memo, MemoLines, testing::ValuesIn(memoCases),
                         [](const auto& info) { return info.param.name; });

// The emblem is 220 x 197 pixels; a picture not stretched keeps its size at
// 96 dpi, 58.208 x 52.123 mm. Boxes are from the frame's top-left corner.
struct PictureCase {
    const char* name;
    int frameWidth, frameHeight;
    bool stretch;
    bool maintainAspectRatio;
    AlignHorizontal horizontal;
    AlignVertical vertical;
    Box box;
};

// Aligned pictures split the spare room: centred in height, (20373 - 17296) / 2 = 1538.5 becomes
// 1538, and at the bottom the picture moves the whole 3077. Across a 40000 µm frame, (40000 -
// 22752) / 2 = 8624. An unstretched picture keeps its natural size even with maintainAspectRatio
// false. A picture larger than its frame gets negative offsets.
const PictureCase pictureCases[] = {
    {"StretchedFillsTheFrameWhateverTheAlignment",
     19315,
     20373,
     true,
     false,
     AlignHorizontal::Right,
     AlignVertical::Bottom,
     {0_um, 0_um, 19315_um, 20373_um}},
    // 197 x 19315 / 220 = 17295.7
    {"KeptAspectFitsTheWidthAtTheTop",
     19315,
     20373,
     true,
     true,
     AlignHorizontal::Left,
     AlignVertical::Top,
     {0_um, 0_um, 19315_um, 17296_um}},
    {"KeptAspectCentred",
     19315,
     20373,
     true,
     true,
     AlignHorizontal::Center,
     AlignVertical::Center,
     {0_um, 1538_um, 19315_um, 17296_um}},
    {"KeptAspectAtTheBottom",
     19315,
     20373,
     true,
     true,
     AlignHorizontal::Left,
     AlignVertical::Bottom,
     {0_um, 3077_um, 19315_um, 17296_um}},
    // 220 x 20373 / 197 = 22751.6
    {"KeptAspectFitsTheHeightAtTheLeft",
     40000,
     20373,
     true,
     true,
     AlignHorizontal::Left,
     AlignVertical::Top,
     {0_um, 0_um, 22752_um, 20373_um}},
    {"KeptAspectCentredAcross",
     40000,
     20373,
     true,
     true,
     AlignHorizontal::Center,
     AlignVertical::Top,
     {8624_um, 0_um, 22752_um, 20373_um}},
    {"KeptAspectAtTheRight",
     40000,
     20373,
     true,
     true,
     AlignHorizontal::Right,
     AlignVertical::Top,
     {17248_um, 0_um, 22752_um, 20373_um}},
    {"NaturalSizeAtTheTopLeft",
     80000,
     60001,
     false,
     true,
     AlignHorizontal::Left,
     AlignVertical::Top,
     {0_um, 0_um, 58208_um, 52123_um}},
    {"NaturalSizeCentred",
     80000,
     60001,
     false,
     true,
     AlignHorizontal::Center,
     AlignVertical::Center,
     {10896_um, 3939_um, 58208_um, 52123_um}},
    {"NaturalSizeAtTheBottomRight",
     80000,
     60001,
     false,
     false,
     AlignHorizontal::Right,
     AlignVertical::Bottom,
     {21792_um, 7878_um, 58208_um, 52123_um}},
    {"NaturalSizeLargerThanTheFrameIsCut",
     19315,
     20373,
     false,
     true,
     AlignHorizontal::Right,
     AlignVertical::Bottom,
     {Micrometres(-38893), Micrometres(-31750), 58208_um, 52123_um}},
};

class PicturePlacement : public testing::TestWithParam<PictureCase> {};

TEST_P(PicturePlacement, FollowsStretchAspectAndAlignmentWithinItsFrame) {
    const PictureCase& row = GetParam();
    LabelDefinition definition = builtInDefinition();
    // The detail band's first element is the emblem.
    ReportElement& emblem = definition.bands[1].elements[0];
    emblem.width = Micrometres(row.frameWidth);
    emblem.height = Micrometres(row.frameHeight);
    emblem.stretch = row.stretch;
    emblem.image.maintainAspectRatio = row.maintainAspectRatio;
    emblem.image.alignHorizontal = row.horizontal;
    emblem.image.alignVertical = row.vertical;
    Register data;
    openWith(data, {child(u"ANA"_s)});
    const QList<Page> pages = layOutAll(definition, data);
    ASSERT_EQ(pages.size(), 1);
    const auto& picture = std::get<PictureItem>(pages[0].items[0]);
    // The frame's corner is the first label's corner, (4572, 6604), plus the element's offset.
    const Micrometres frameLeft = 4572_um + 76729_um;
    const Micrometres frameTop = 6604_um + 10319_um;
    EXPECT_EQ(picture.box, (Box{frameLeft + row.box.left, frameTop + row.box.top, row.box.width,
                                row.box.height}));
    // The clip is the frame in every case, whatever the box; in the cut case the box reaches above
    // and to the left of it.
    EXPECT_EQ(picture.clip, (Box{frameLeft, frameTop, Micrometres(row.frameWidth),
                                 Micrometres(row.frameHeight)}));
}

INSTANTIATE_TEST_SUITE_P(Emblem, PicturePlacement, testing::ValuesIn(pictureCases),
                         [](const auto& info) { return info.param.name; });

// One sheet variant: header and footer heights, how many labels column one then takes, and its
// first label's top.
struct ColumnBandCase {
    const char* name;
    int headerHeight;
    int footerHeight;
    int labelsInColumnOne;
    int firstLabelTop;
};

// Labels begin below the column header; the page bottom is above the footer.
const ColumnBandCase columnBandCases[] = {
    {"HeaderMovesTheLabelsDown", 10000, 0, 4, 16604},
    {"HeaderLeavingRoomForFiveExactly", 297127 - fiveLabelsEnd, 0, 5, 12647},
    {"HeaderOneMicrometreTaller", 297127 - fiveLabelsEnd + 1, 0, 4, 12648},
    // 9.604 + 5 x 56.896 = 294.084 mm: a footer up to 3.043 mm leaves room for five.
    {"HeaderAndFooter", 3000, 3000, 5, 9604},
    {"FooterOneMicrometreTaller", 3000, 3044, 4, 9604},
};

class ColumnBandHeight : public testing::TestWithParam<ColumnBandCase> {};

TEST_P(ColumnBandHeight, TakesItsRoomInEveryColumn) {
    const ColumnBandCase& row = GetParam();
    LabelDefinition definition = builtInDefinition();
    // bands[0] is the column header and bands[2] the column footer.
    definition.bands[0].height = Micrometres(row.headerHeight);
    definition.bands[2].height = Micrometres(row.footerHeight);
    Register data;
    openWith(data, numberedChildren(30));
    const QList<Page> pages = layOutAll(definition, data);
    const int perColumn = row.labelsInColumnOne;
    // Labels start below the header: a 10000 µm header puts the first top at 6604 + 10000 = 16604,
    // leaving room for four.
    EXPECT_EQ(placementOf(pages, 0).y, row.firstLabelTop);
    const Placement last = placementOf(pages, perColumn - 1);
    EXPECT_EQ(last.x, 4572);
    // Labels in a column follow each other 56896 µm apart.
    EXPECT_EQ(last.y, row.firstLabelTop + (perColumn - 1) * 56896);
    const Placement next = placementOf(pages, perColumn);
    EXPECT_EQ(next.page, 0);
    EXPECT_EQ(next.x, 106172);
    EXPECT_EQ(next.y, row.firstLabelTop);
    EXPECT_EQ(labelsOn(pages[0]), 2 * perColumn);
}

INSTANTIATE_TEST_SUITE_P(Sheet, ColumnBandHeight, testing::ValuesIn(columnBandCases),
                         [](const auto& info) { return info.param.name; });

// A column header stands at the top of every column, its data texts showing
// the column's first record; a column footer right below the column's last
// label, showing that label's record. Neither belongs to a label.
TEST(Layout, ColumnHeaderAndFooterElementsFrameEachColumn) {
    LabelDefinition definition = builtInDefinition();
    // Copies of a caption and of the name's data text become the column header; another copy of
    // the name text, moved left, becomes the footer.
    ReportElement topCaption = definition.bands[1].elements[1];
    topCaption.caption = u"TOPO"_s;
    topCaption.left = 1000_um;
    topCaption.top = 500_um;
    ReportElement firstName = definition.bands[1].elements[2];
    firstName.left = 50000_um;
    firstName.top = 500_um;
    definition.bands[0].height = 6000_um;
    definition.bands[0].elements = {topCaption, firstName};
    ReportElement lastName = firstName;
    lastName.left = 1000_um;
    definition.bands[2].height = 6000_um;
    definition.bands[2].elements = {lastName};
    Register data;
    openWith(data, numberedChildren(13));
    const QList<Page> pages = layOutAll(definition, data);
    ASSERT_EQ(pages.size(), 2); // four labels to a column: 6604 + 6000 + 4 x 56896 + 6000

    struct Expected {
        int page;
        QString text;
        int x, y;
    };
    // Labels begin under the 6000 µm header.
    constexpr int labelsTop = 6604 + 6000;
    // Each column's header shows its first record, and its footer, right under its fourth label,
    // shows its last. Page two's second column holds only record 12, so its header and footer both
    // show 12, and the footer sits one label below the labels' top.
    const QList<Expected> expected{
        {0, u"TOPO"_s, 4572 + 1000, 6604 + 500},
        {0, u"CRIANÇA 0"_s, 4572 + 50000, 6604 + 500},
        {0, u"CRIANÇA 3"_s, 4572 + 1000, labelsTop + 4 * 56896 + 500},
        {0, u"TOPO"_s, 106172 + 1000, 6604 + 500},
        {0, u"CRIANÇA 4"_s, 106172 + 50000, 6604 + 500},
        {0, u"CRIANÇA 7"_s, 106172 + 1000, labelsTop + 4 * 56896 + 500},
        {1, u"TOPO"_s, 4572 + 1000, 6604 + 500},
        {1, u"CRIANÇA 8"_s, 4572 + 50000, 6604 + 500},
        {1, u"CRIANÇA 11"_s, 4572 + 1000, labelsTop + 4 * 56896 + 500},
        {1, u"TOPO"_s, 106172 + 1000, 6604 + 500},
        {1, u"CRIANÇA 12"_s, 106172 + 50000, 6604 + 500},
        {1, u"CRIANÇA 12"_s, 106172 + 1000, labelsTop + 56896 + 500},
    };
    QList<Expected> found;
    for (int p = 0; p < pages.size(); ++p) {
        for (const PageItem& item : pages[p].items) {
            const auto* text = std::get_if<TextItem>(&item);
            // Header and footer items carry a negative record, which is how they are told from
            // label items.
            if (text && text->record < 0)
                found.append(
                    {p, text->lines.value(0), text->box.left.value(), text->box.top.value()});
        }
    }
    ASSERT_EQ(found.size(), expected.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].page, expected[i].page);
        EXPECT_EQ(found[i].text, expected[i].text);
        EXPECT_EQ(found[i].x, expected[i].x);
        EXPECT_EQ(found[i].y, expected[i].y);
    }
    // The page's records list only its labels' records, in order; header and footer items add
    // none.
    EXPECT_EQ(pages[0].records, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
} // namespace zimbrel::test
