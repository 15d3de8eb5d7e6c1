#include "labels/definition/BuiltInDefinition.h"
#include "tests/labels/LabelTestSupport.h"

#include <gtest/gtest.h>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

constexpr int nameLeft = 17198; // the name's box, from the label's corner
constexpr int nameTop = 1852;

struct Placement {
    int page; // from 0
    int x;    // the label's corner, from the paper's
    int y;
};

// Where record k's label lands, found by its name.
Placement placementOf(const QList<Page>& pages, int k) {
    const QString name = u"CRIANÇA %1"_s.arg(k);
    for (int p = 0; p < pages.size(); ++p) {
        for (const PlacedText& text : singleLineTexts(pages[p])) {
            if (text.text == name)
                return {p, text.box.left - nameLeft, text.box.top - nameTop};
        }
    }
    return {-1, 0, 0};
}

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

INSTANTIATE_TEST_SUITE_P(BuiltIn, LabelPosition, testing::ValuesIn(positionCases),
                         [](const auto& info) { return info.param.name; });

struct CountCase {
    const char* name;
    int records;
    int pages;
    int labelsOnLastPage;
};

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
    ASSERT_EQ(pages.size(), GetParam().pages);
    for (const Page& page : pages) {
        EXPECT_EQ(page.paperWidth, 210079);
        EXPECT_EQ(page.paperHeight, 297127);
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

constexpr int fiveLabelsEnd = 6604 + 5 * 56896; // 291084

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
    definition.printerSetup.mmPaperHeight = GetParam().paperHeight;
    definition.printerSetup.mmMarginBottom = GetParam().marginBottom;
    definition.bands[2].mmHeight = GetParam().footerHeight;
    Register data;
    openWith(data, numberedChildren(30));
    const QList<Page> pages = layOutAll(definition, data);
    const int perColumn = GetParam().labelsInColumnOne;
    EXPECT_EQ(placementOf(pages, perColumn - 1).x, 4572);
    const Placement next = placementOf(pages, perColumn);
    EXPECT_EQ(next.page, 0);
    EXPECT_EQ(next.x, 106172);
    EXPECT_EQ(next.y, 6604);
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
        for (int k = 10 * p; k < std::min(10 * p + 10, 23); ++k) {
            records.append(k);
            itemRecords.append(QList<int>(16, k));
        }
        EXPECT_EQ(pages[p].records, records);
        QList<int> found;
        for (const PageItem& item : pages[p].items) {
            found.append(recordOf(item));
            const auto* text = std::get_if<TextItem>(&item);
            if (text && text->box.width == 73290) {
                EXPECT_EQ(text->lines.value(0), u"CRIANÇA %1"_s.arg(text->record));
            }
        }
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
    EXPECT_EQ(placementOf(pages, 5).x, 4572 + 99060);
}

TEST(Layout, ColumnPositionsAreFromThePaperEdgeNotTheMargin) {
    LabelDefinition definition = builtInDefinition();
    definition.printerSetup.mmMarginLeft = 20000;
    Register data;
    openWith(data, numberedChildren(6));
    const QList<Page> pages = layOutAll(definition, data);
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
    EXPECT_EQ(labelsOn(pages[0]), 1);
}

// A template whose label is taller than the page must not make pages forever.
TEST(Layout, LabelTallerThanTheColumnIsPlacedAloneAndTheRunEnds) {
    LabelDefinition definition = builtInDefinition();
    definition.bands[1].mmHeight = 400000;
    Register data;
    openWith(data, numberedChildren(3));
    const QList<Page> pages = layOutAll(definition, data);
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
    ASSERT_EQ(items.size(), 16);
    EXPECT_TRUE(std::holds_alternative<PictureItem>(items[0]));
    EXPECT_EQ(std::get<PictureItem>(items[0]).box, (Box{4572 + 76729, 6604 + 10319, 19315, 20373}));
    const QStringList expected{u"Nome:"_s,    u"ANA"_s,     u"Idade:"_s,        u"7"_s,
                               u"Calçado:"_s, u"30"_s,      u"Calça:"_s,        u"10"_s,
                               u"Blusa:"_s,   u"12"_s,      u"Escolaridade:"_s, u"2º ANO"_s,
                               u"Sexo:"_s,    u"FEMININO"_s};
    QStringList texts;
    for (const PlacedText& text : singleLineTexts(pages[0]))
        texts.append(text.text);
    EXPECT_EQ(texts, expected);
    const TextItem& verse = std::get<TextItem>(items[15]);
    EXPECT_EQ(verse.box, (Box{4572 + 2381, 6604 + 45244, 93927, 8996}));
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
    EXPECT_EQ(verse.lines.join(u' '), builtInDefinition().bands[1].elements.last().lines[0]);
    // 8-point line height, about 3.1 to 3.7 mm, so two fit in 8.996 mm.
    EXPECT_GT(verse.lineHeight, 3000);
    EXPECT_LE(verse.lineHeight, 8996 / 2);
}

// The preview makes its pages on a worker thread; they must be the pages the
// user-interface thread makes for the printer and the files.
TEST(Layout, PagesMadeOnAWorkerThreadAreTheSame) {
    Register data;
    openWith(data, numberedChildren(12));
    const LabelDefinition definition = builtInDefinition();
    const QList<Page> here = layOutAll(definition, data);
    QList<Page> there;
    std::thread worker([&] { there = layOutAll(definition, data); });
    worker.join();
    ASSERT_EQ(there.size(), 2);
    EXPECT_TRUE(there == here);
}

TEST(Layout, MemoLinesBeyondItsHeightAreDropped) {
    LabelDefinition definition = builtInDefinition();
    ReportElement& memo = definition.bands[1].elements.last();
    memo.lines = QStringList{u"UM"_s, u"DOIS"_s, u"TRES"_s, QString(), u"CINCO"_s};
    memo.mmHeight = 3 * 3400;
    Register data;
    openWith(data, {child(u"ANA"_s)});
    const QList<Page> pages = layOutAll(definition, data);
    const TextItem& verse = std::get<TextItem>(pages[0].items.last());
    EXPECT_EQ(verse.lines, (QStringList{u"UM"_s, u"DOIS"_s, u"TRES"_s}));
}

} // namespace
} // namespace zimbrel::test
