/*
 * Fills a register with numbered children and turns them into pages through the built-in
 * definition and a RegisterRecordSource feeding SelectedPageStream. The tests check which pages
 * come out, when pageCount becomes known, and that walking the pages leaves the register and its
 * views alone. The parameterized test runs the shared selectionCases table. Pages are identified
 * by their first record.
 */
#include "labels/output/SelectedPageStream.h"

#include "SelectionCases.h"
#include "core/UserError.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/RegisterRecordSource.h"
#include "tests/labels/LabelTestSupport.h"

#include <gtest/gtest.h>

namespace zimbrel::test {
namespace {

// A run of `pageCount` full sheets of ten labels each.
class SelectedStream : public testing::Test {
protected:
    // With the default of 5 pages, the register gets 50 children.
    explicit SelectedStream(int pageCount = 5) {
        openWith(m_data, numberedChildren(10 * pageCount));
    }

    SelectedPageStream streamOf(const PageSelection& selection) {
        return SelectedPageStream(builtInDefinition(), m_source, selection);
    }

    Register m_data;
    // This must stay declared after m_data, because it is built from it.
    RegisterRecordSource m_source{m_data, builtInDefinition().dataPipeline};
};

// A page's first record gives its number: record 23 is on page 23 / 10 + 1 = 3.
int numberOf(const Page& page) {
    return page.records.first() / 10 + 1;
}

class SelectedStreamCase : public SelectedStream,
                           public testing::WithParamInterface<SelectionCase> {
protected:
    SelectedStreamCase()
        : SelectedStream(GetParam().pageCount) {}
};

TEST_P(SelectedStreamCase, GivesWhatSelectPagesGivesForTheSameRun) {
    const SelectionCase& c = GetParam();
    SelectedPageStream stream = streamOf(c.selection);
    QList<int> numbers;
    QString refused;
    // A refused selection throws from next(); the pages given before the throw are still compared.
    try {
        while (const std::optional<Page> page = stream.next())
            numbers.append(numberOf(*page));
    } catch (const UserError& error) {
        refused = error.message();
    }
    EXPECT_EQ(numbers, c.pages);
    EXPECT_EQ(refused.toStdString(), c.error.toStdString());
    // pageCount is only meaningful for a run that was not refused.
    if (c.error.isEmpty()) {
        EXPECT_EQ(stream.pageCount(), c.pages.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, SelectedStreamCase, testing::ValuesIn(selectionCases),
                         [](const auto& info) { return info.param.name; });

// The count is known as soon as the walk has ended: at the run's last page,
// or at the last listed page, however long the run.
TEST_F(SelectedStream, CountIsKnownOnceTheWalkHasEnded) {
    struct Case {
        PageSelection selection;
        QList<std::optional<int>> countAtEachPage;
    };
    // With odd pages, two copies and collation, the stream gives 1, 3, 5, 1, 3, 5. The count is
    // known at the third page, when the first pass reaches the run's last page.
    const Case cases[] = {
        {all(PageParity::All), {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 5}},
        {listed(u"2,3"_s), {std::nullopt, 2}},
        {all(PageParity::Odd, 2, true), {std::nullopt, std::nullopt, 6, 6, 6, 6}},
        {{PageRange::Listed, 0, u"2"_s, PageParity::All, 3, false}, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection.listedPages.toStdString());
        SelectedPageStream stream = streamOf(c.selection);
        QList<std::optional<int>> counts;
        while (stream.next())
            counts.append(stream.pageCount());
        EXPECT_EQ(counts, c.countAtEachPage);
        EXPECT_EQ(stream.pagesOut(), c.countAtEachPage.size());
    }
}

TEST_F(SelectedStream, MakingThePagesTellsTheViewsNothing) {
    // The row is moved before the views are watched, so any move made by the stream would show up
    // as a notification or as a changed row.
    m_data.moveBy(7);
    const ViewNotifications notifications(m_data);
    SelectedPageStream stream = streamOf(all(PageParity::All, 2, true));
    int pages = 0;
    while (stream.next())
        ++pages;
    // Five pages times two copies gives ten pages.
    EXPECT_EQ(pages, 10);
    EXPECT_EQ(notifications.emitted(), QStringList());
    EXPECT_EQ(m_data.currentRow(), 7);
}

} // namespace
} // namespace zimbrel::test
