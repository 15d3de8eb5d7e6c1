/*
 * Tests how RegisterRecordSource walks a Register to feed LayoutEngine. Every walk starts at the
 * first record wherever the cursor stands, honours the pipeline's range ends and step, and
 * completes an edit or insert that is pending when the run starts. Each test fills a Register with
 * openWith(numberedChildren(n)) and pulls pages with nextPage or layOutAll. It then compares the
 * names read back by namesOn, and checks that the user's cursor, dataset state and open/closed
 * status come back unchanged. Further tests cover pages that ignore changes made mid-run, a
 * register opened or closed through owner callbacks, and a second walk from newWalk that keeps its
 * own place.
 */
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/LayoutEngine.h"
#include "labels/layout/RegisterRecordSource.h"
#include "register/DatabaseError.h"
#include "tests/labels/LabelTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The names on the pages, in drawing order: the texts in the name's box.
QStringList namesOn(const QList<Page>& pages) {
    QStringList names;
    for (const Page& page : pages) {
        for (const PlacedText& text : singleLineTexts(page)) {
            // Only texts whose box has exactly this width count, so other single-line texts on the
            // label are left out of the list.
            if (text.box.width == 73290_um)
                names.append(text.text);
        }
    }
    return names;
}

// The expected names of records 0 to count - 1, taken from field 0 of each numbered record in
// order; numberedNames(4) gives four names.
QStringList numberedNames(int count) {
    QStringList names;
    for (const Record& record : numberedChildren(count))
        names.append(record[0]);
    return names;
}

// One starting place for the register's cursor: select runs after the register is opened and moves
// the cursor before the run begins.
struct WhereCase {
    const char* name;
    std::function<void(Register&)> select;
};

// AtFirst leaves the cursor where opening put it, PastTheEnd steps one beyond the last record, and
// AfterASearch moves by locating a name in the "nome" field.
const WhereCase whereCases[] = {
    {"AtFirst",
     [](Register&) {
     }},
    {"AtSomeRecord",
     [](Register& data) {
         data.moveBy(6);
     }},
    {"AtLast",
     [](Register& data) {
         data.last();
     }},
    {"PastTheEnd",
     [](Register& data) {
         data.last();
         data.next();
     }},
    {"AfterASearch",
     [](Register& data) {
         data.locate(u"nome", u"CRIANÇA 12"_s);
     }},
};

class WalkOrder : public testing::TestWithParam<WhereCase> {};

// The row, atStart and atEnd are captured before the run and checked again after every page, so no
// page may leave the user's cursor moved, not even between pages.
TEST_P(WalkOrder, StartsAtTheFirstRecordAndLeavesTheCurrentOneWhereItIs) {
    Register data;
    openWith(data, numberedChildren(25));
    GetParam().select(data);
    const int row = data.currentRow();
    const bool atStart = data.atStart();
    const bool atEnd = data.atEnd();

    RegisterRecordSource source(data, builtInDefinition().dataPipeline);
    LayoutEngine engine(builtInDefinition(), source);
    QList<Page> pages;
    while (auto page = engine.nextPage()) {
        pages.append(*page);
        EXPECT_EQ(data.currentRow(), row);
        EXPECT_EQ(data.atStart(), atStart);
        EXPECT_EQ(data.atEnd(), atEnd);
    }
    // 25 records at ten to a sheet give 3 pages.
    EXPECT_EQ(pages.size(), 3);
    EXPECT_EQ(namesOn(pages), numberedNames(25));
    EXPECT_EQ(data.currentRow(), row);
    // The run must not leave the register editing or inserting.
    EXPECT_EQ(data.state(), DatasetState::Browsing);
}

// The case name becomes the last part of the test name, e.g.
// Register/WalkOrder.StartsAtTheFirstRecordAndLeavesTheCurrentOneWhereItIs/AtLast.
INSTANTIATE_TEST_SUITE_P(Register, WalkOrder, testing::ValuesIn(whereCases),
                         [](const auto& info) { return info.param.name; });

// Inclusive row list from..to; rows(0, 24, 2) gives 0, 2, …, 24 (13 rows), and from > to gives an
// empty list.
QList<int> rows(int from, int to, int step = 1) {
    QList<int> result;
    for (int row = from; row <= to; row += step)
        result.append(row);
    return result;
}

// One range setting and its expected walk: labelled is the list of rows the pages must report, in
// order.
struct RangeCase {
    const char* name;
    int current; // of 25 records
    RangeBegin begin;
    RangeEnd end;
    int moveBy;
    QList<int> labelled;
};

// With a step of 7 from row 0 the walk gives 0, 7, 14, 21 and stops, because 28 is past row 24; it
// does not clamp to the last row. A moveBy of 0 walks like a step of 1.
const RangeCase rangeCases[] = {
    {"WholeRegister", 7, RangeBegin::FirstRecord, RangeEnd::LastRecord, 1, rows(0, 24)},
    {"FromTheCurrentRecord", 7, RangeBegin::CurrentRecord, RangeEnd::LastRecord, 1, rows(7, 24)},
    {"ToTheCurrentRecord", 7, RangeBegin::FirstRecord, RangeEnd::CurrentRecord, 1, rows(0, 7)},
    {"OnlyTheCurrentRecord", 7, RangeBegin::CurrentRecord, RangeEnd::CurrentRecord, 1, {7}},
    {"FromTheLastRecord", 24, RangeBegin::CurrentRecord, RangeEnd::LastRecord, 1, {24}},
    {"ToTheFirstRecord", 0, RangeBegin::FirstRecord, RangeEnd::CurrentRecord, 1, {0}},
    {"EveryOtherRecord", 7, RangeBegin::FirstRecord, RangeEnd::LastRecord, 2, rows(0, 24, 2)},
    {"EverySeventhNeverPastTheLast",
     7,
     RangeBegin::FirstRecord,
     RangeEnd::LastRecord,
     7,
     {0, 7, 14, 21}},
    {"SkippingFromTheCurrentRecord",
     7,
     RangeBegin::CurrentRecord,
     RangeEnd::LastRecord,
     5,
     {7, 12, 17, 22}},
    // Row 9 would come next, beyond the current record.
    {"SkippingNeverPassesTheCurrentRecord",
     7,
     RangeBegin::FirstRecord,
     RangeEnd::CurrentRecord,
     3,
     {0, 3, 6}},
    {"NoMoveStillMovesOne", 7, RangeBegin::FirstRecord, RangeEnd::LastRecord, 0, rows(0, 24)},
};

class WalkRange : public testing::TestWithParam<RangeCase> {};

TEST_P(WalkRange, LabelsTheRecordsBetweenItsEndsAndLeavesNoGap) {
    const RangeCase& row = GetParam();
    // The range settings go into a copy of the built-in definition, so the shared built-in one is
    // left as it is.
    LabelDefinition definition = builtInDefinition();
    definition.dataPipeline.rangeBegin = row.begin;
    definition.dataPipeline.rangeEnd = row.end;
    definition.dataPipeline.moveBy = row.moveBy;
    Register data;
    openWith(data, numberedChildren(25));
    // Opening puts the cursor at row 0, so moving by current lands on row current, e.g. row 7.
    data.moveBy(row.current);
    const QList<Page> pages = layOutAll(definition, data);
    QList<int> labelled;
    QStringList names;
    for (const Page& page : pages)
        labelled.append(page.records);
    for (const int k : row.labelled)
        names.append(u"CRIANÇA %1"_s.arg(k));
    EXPECT_EQ(labelled, row.labelled);
    EXPECT_EQ(namesOn(pages), names);
    // Ten to a sheet, whichever records they are.
    EXPECT_EQ(pages.size(), (row.labelled.size() + 9) / 10);
    EXPECT_EQ(data.currentRow(), row.current);
}

INSTANTIATE_TEST_SUITE_P(Pipeline, WalkRange, testing::ValuesIn(rangeCases),
                         [](const auto& info) { return info.param.name; });

// script is split on spaces: "edit" and "insert" start that state, and "name=value" writes the
// text after '=' into field 0. changed is the expected isChanged after the run, and rowAfter the
// expected cursor row.
struct PendingCase {
    const char* name;
    QString script; // what the user left pending on the third record
    QStringList labels;
    bool changed;
    int rowAfter;
};

// An insert on row 2 puts the new record before the old third one, so a posted insert labels five
// names with NOVA third. An untouched edit or empty insert leaves the four original names.
const PendingCase pendingCases[] = {
    {"ChangedEditIsPosted",
     u"edit nome=MUDADO"_s,
     {u"CRIANÇA 0"_s, u"CRIANÇA 1"_s, u"MUDADO"_s, u"CRIANÇA 3"_s},
     true,
     2},
    {"UntouchedEditIsCancelled", u"edit"_s, numberedNames(4), false, 2},
    {"FilledInsertIsPosted",
     u"insert nome=NOVA"_s,
     {u"CRIANÇA 0"_s, u"CRIANÇA 1"_s, u"NOVA"_s, u"CRIANÇA 2"_s, u"CRIANÇA 3"_s},
     true,
     2},
    {"EmptyInsertIsCancelled", u"insert"_s, numberedNames(4), false, 2},
};

class PendingEdit : public testing::TestWithParam<PendingCase> {};

// The pending state is set up on row 2 before the run starts, so it is the run's to complete,
// unlike AnEditBegunDuringTheRunIsLeftPending.
TEST_P(PendingEdit, IsCompletedBeforeTheWalkLeavesTheRecord) {
    Register data;
    openWith(data, numberedChildren(4));
    data.moveBy(2);
    const PendingCase& row = GetParam();
    // For "nome=MUDADO", section(u'=', 1) yields "MUDADO".
    for (const QString& step : row.script.split(u' ')) {
        if (step == u"edit"_s)
            data.edit();
        else if (step == u"insert"_s)
            data.insert();
        else
            data.setValue(0, step.section(u'=', 1));
    }
    const QList<Page> pages = layOutAll(builtInDefinition(), data);
    EXPECT_EQ(namesOn(pages), row.labels);
    EXPECT_EQ(data.state(), DatasetState::Browsing);
    EXPECT_EQ(data.isChanged(), row.changed);
    EXPECT_EQ(data.currentRow(), row.rowAfter);
}

INSTANTIATE_TEST_SUITE_P(Register, PendingEdit, testing::ValuesIn(pendingCases),
                         [](const auto& info) { return info.param.name; });

// 1000 records make 100 pages. notifications.emitted() must stay empty through the whole run, and
// the cursor must end on row 7 again.
TEST(RecordSource, AHundredPagesTellTheViewsNothing) {
    Register data;
    openWith(data, numberedChildren(1000));
    data.moveBy(7);
    const ViewNotifications notifications(data);
    const QList<Page> pages = layOutAll(builtInDefinition(), data);
    EXPECT_EQ(pages.size(), 100);
    EXPECT_EQ(notifications.emitted(), QStringList());
    EXPECT_EQ(data.currentRow(), 7);
}

// Only the edit pending when the run starts is the run's to complete; one
// begun while pages are still coming is the user's own.
TEST(RecordSource, AnEditBegunDuringTheRunIsLeftPending) {
    Register data;
    openWith(data, numberedChildren(25));
    RegisterRecordSource source(data, builtInDefinition().dataPipeline);
    LayoutEngine engine(builtInDefinition(), source);
    // The first page is taken before the user starts editing row 12, so the run is already under
    // way; later pages still show the original name, and the edit stays unposted.
    QList<Page> pages{*engine.nextPage()};
    data.moveBy(12);
    data.edit();
    data.setValue(0, u"MUDADO"_s);
    while (auto page = engine.nextPage())
        pages.append(*page);
    EXPECT_EQ(namesOn(pages), numberedNames(25));
    EXPECT_EQ(data.state(), DatasetState::Editing);
    EXPECT_TRUE(data.isModified());
    EXPECT_EQ(data.value(0), u"MUDADO"_s);
}

// A run shows the register as it was when the run began: pages made on a
// worker thread never read records the window is changing.
TEST(RecordSource, ChangesPostedDuringTheRunDoNotReachItsPages) {
    Register data;
    openWith(data, numberedChildren(25));
    RegisterRecordSource source(data, builtInDefinition().dataPipeline);
    LayoutEngine engine(builtInDefinition(), source);
    // After the first page, row 12 is changed and posted and the last record deleted, yet the
    // remaining pages must still name all 25 original records.
    QList<Page> pages{*engine.nextPage()};
    data.moveBy(12);
    data.edit();
    data.setValue(0, u"MUDADO"_s);
    data.post();
    data.last();
    data.deleteRecord();
    while (auto page = engine.nextPage())
        pages.append(*page);
    EXPECT_EQ(namesOn(pages), numberedNames(25));
}

TEST(RecordSource, ClosedRegisterIsOpenedForTheWalkAndStaysOpen) {
    Register data;
    const auto open = [&data] {
        openWith(data, numberedChildren(3));
    };
    // The register starts closed, so only the open callback given to the source can open it; the
    // walk must use it and leave the register open at row 0.
    RegisterRecordSource source(data, builtInDefinition().dataPipeline, open);
    LayoutEngine engine(builtInDefinition(), source);
    const auto page = engine.nextPage();
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(namesOn({*page}), numberedNames(3));
    EXPECT_TRUE(data.isActive());
    EXPECT_EQ(data.currentRow(), 0);
}

TEST(RecordSource, ClosedRegisterWithNoWayToOpenItFailsAsTheRegisterDoes) {
    Register data;
    // No open callback is given, so the closed register's own DatabaseError comes out of nextPage
    // unchanged.
    RegisterRecordSource source(data, builtInDefinition().dataPipeline);
    LayoutEngine engine(builtInDefinition(), source);
    try {
        engine.nextPage();
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(), u"Cannot perform this operation on a closed dataset"_s);
    }
}

TEST(RecordSource, EmptyRegisterGivesNoPage) {
    Register data;
    openWith(data, {});
    RegisterRecordSource source(data, builtInDefinition().dataPipeline);
    LayoutEngine engine(builtInDefinition(), source);
    // With no records the first nextPage returns nothing, and the engine counts as finished at
    // once.
    EXPECT_FALSE(engine.nextPage().has_value());
    EXPECT_TRUE(engine.isFinished());
    EXPECT_EQ(data.state(), DatasetState::Browsing);
}

// Pages may be made on a worker thread: the walk leaves the register open,
// and the owner's close runs when the output is done.
TEST(RecordSource, CloseDataSourceClosesTheRegisterThroughItsOwnerAfterTheRun) {
    LabelDefinition definition = builtInDefinition();
    definition.dataPipeline.closeDataSource = true;
    Register data;
    openWith(data, numberedChildren(12));
    int closes = 0;
    // The third argument, the open callback, is empty because the register is already open; the
    // fourth is the owner's close, counted here.
    RegisterRecordSource source(data, definition.dataPipeline, {}, [&] {
        ++closes;
        data.close();
    });
    LayoutEngine engine(definition, source);
    int pages = 0;
    while (engine.nextPage())
        ++pages;
    // 12 records at ten to a sheet make 2 pages.
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(data.isActive()) << "the walk closed the register itself";
    // finishRun is what calls the owner's close; a second call must not call it again.
    source.finishRun();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(data.isActive());
    source.finishRun();
    EXPECT_EQ(closes, 1) << "a finished run closes once";
}

// A print run walks beside the preview: each walk keeps its own place, and
// whichever ends makes the run's close happen once the output is done.
TEST(RecordSource, AnotherWalkKeepsItsOwnPlaceAndItsEndCounts) {
    LabelDefinition definition = builtInDefinition();
    definition.dataPipeline.closeDataSource = true;
    Register data;
    openWith(data, numberedChildren(12));
    int closes = 0;
    RegisterRecordSource source(data, definition.dataPipeline, {}, [&] {
        ++closes;
        data.close();
    });
    LayoutEngine preview(definition, source);
    ASSERT_TRUE(preview.nextPage());

    // newWalk gives a second source over the same register with its own position, so print walks
    // all 12 records while preview has taken only its first page.
    const std::unique_ptr<RecordSource> walk = source.newWalk();
    LayoutEngine print(definition, *walk);
    QList<Page> printed;
    while (std::optional<Page> page = print.nextPage())
        printed.append(*page);
    EXPECT_EQ(namesOn(printed), numberedNames(12));

    const std::optional<Page> second = preview.nextPage();
    ASSERT_TRUE(second);
    // The preview's first page held rows 0 to 9, so its second must start at row 10.
    EXPECT_EQ(second->records.first(), 10) << "the preview's walk went on where it stood";
    // Both walks belong to one run, so the close runs once.
    source.finishRun();
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace zimbrel::test
