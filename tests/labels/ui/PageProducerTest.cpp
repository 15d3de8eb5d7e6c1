/*
 * Exercises PageProducer over scripted record sources and over a real register. start() lays out a
 * first batch of pages on a worker, later requests extend the run, and restart, cancel and errors
 * redo or end it. settles() waits up to 20 seconds for isProducing() to turn false, and this is
 * how each test waits for the worker before reading pages(). Pages are told apart by firstName: at
 * ten labels to a page, page n begins with child n×10. ScriptedRecords can be told where to fail
 * or hold, which stops production at a known record.
 */
#include "labels/ui/PageProducer.h"

#include "ScriptedRecords.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/RegisterRecordSource.h"
#include "tests/labels/LabelTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// qWaitFor keeps processing events while it polls, so signals queued from the worker are delivered
// before the check passes. It returns false when production is still running after the timeout.
bool settles(const PageProducer& producer) {
    return QTest::qWaitFor([&] { return !producer.isProducing(); }, 20000);
}

// Returns the first single-line text whose box has exactly this width, or an empty string when
// none does. The tests rely on this text being the first child's name on each page.
QString firstName(const Page& page) {
    const QList<PlacedText> texts = singleLineTexts(page);
    for (const PlacedText& text : texts) {
        if (text.box.width == 73290_um)
            return text.text;
    }
    return {};
}

// Rethrows the stored exception to read a UserError's message. Any other type yields "?", so an
// error of the wrong kind fails the comparison.
QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const UserError& caught) {
        return caught.message();
    } catch (...) {
        return u"?"_s;
    }
}

// Ten labels to a page: 1,234 children give 124 pages.
struct StepCase {
    const char* name;
    std::function<void(PageProducer&)> ask;
    // The number of pages expected once the request settles, and whether the run then counts as
    // complete.
    qsizetype pages;
    bool complete;
};

// The first step stops at 100 pages. Asking up to 110 adds ten more, while produceAll or a number
// past the end gives all 124 pages and marks the run complete.
const StepCase stepCases[] = {
    {"FirstStepOnly", [](PageProducer&) {}, 100, false},
    {"FurtherStep", [](PageProducer& producer) { producer.produceUpTo(110); }, 110, false},
    {"AllThatRemain", [](PageProducer& producer) { producer.produceAll(); }, 124, true},
    {"BeyondTheEnd", [](PageProducer& producer) { producer.produceUpTo(500); }, 124, true},
};

class PageProducerSteps : public testing::TestWithParam<StepCase> {};

TEST_P(PageProducerSteps, ProducesWhatIsAskedInOrder) {
    ScriptedRecords records(1234);
    PageProducer producer(builtInDefinition(), records);
    QSignalSpy added(&producer, &PageProducer::pageAdded);
    producer.start();
    ASSERT_TRUE(settles(producer));
    EXPECT_EQ(producer.pages().size(), 100);
    GetParam().ask(producer);
    ASSERT_TRUE(settles(producer));
    ASSERT_EQ(producer.pages().size(), GetParam().pages);
    EXPECT_EQ(producer.isComplete(), GetParam().complete);
    // The spy is attached before start(), so pageAdded counts the first step's pages too, one
    // signal per page.
    EXPECT_EQ(added.size(), GetParam().pages);
    // Page n must begin with child n×10 (page 12 with CRIANÇA 120), which shows that pages arrive
    // in order with none skipped or repeated.
    for (qsizetype page = 0; page < producer.pages().size(); ++page)
        ASSERT_EQ(firstName(producer.pages()[page]), u"CRIANÇA %1"_s.arg(page * 10));
}

INSTANTIATE_TEST_SUITE_P(Requests, PageProducerSteps, testing::ValuesIn(stepCases),
                         [](const auto& info) { return info.param.name; });

// With no records there is still one page. It has no items, it is on the definition's paper, and
// the run is complete.
TEST(PageProducer, EmptyRunGivesOneBlankPage) {
    ScriptedRecords records(0);
    PageProducer producer(builtInDefinition(), records);
    producer.start();
    ASSERT_TRUE(settles(producer));
    ASSERT_EQ(producer.pages().size(), 1);
    EXPECT_TRUE(producer.pages()[0].items.isEmpty());
    EXPECT_EQ(producer.pages()[0].paperWidth, 210079_um);
    EXPECT_EQ(producer.pages()[0].paperHeight, 297127_um);
    EXPECT_TRUE(producer.isComplete());
}

// Another printer's paper: the pages made for the old one go, and the run
// starts again from the first record on the new paper.
TEST(PageProducer, RestartProducesAnewForAnotherPaper) {
    // After 110 pages, restart drops them and produces the first step of 100 pages again on the
    // wider paper. Each page carries the new width, and the numbering starts over from child 0.
    ScriptedRecords records(1234);
    PageProducer producer(builtInDefinition(), records);
    producer.start();
    ASSERT_TRUE(settles(producer));
    producer.produceUpTo(110);
    LabelDefinition letter = builtInDefinition();
    letter.printerSetup.paperWidth = 215900_um;
    producer.restart(letter);
    ASSERT_TRUE(settles(producer));
    ASSERT_EQ(producer.pages().size(), 100);
    EXPECT_EQ(producer.definition().printerSetup.paperWidth, 215900_um);
    for (qsizetype page = 0; page < producer.pages().size(); ++page) {
        ASSERT_EQ(producer.pages()[page].paperWidth, 215900_um);
        ASSERT_EQ(firstName(producer.pages()[page]), u"CRIANÇA %1"_s.arg(page * 10));
    }
}

// A failure while opening the source is thrown from start() itself, not signalled, and it leaves
// no production running and no pages.
TEST(PageProducer, ErrorAtStartReachesTheCaller) {
    ScriptedRecords records(30);
    records.failAtStart = true;
    PageProducer producer(builtInDefinition(), records);
    EXPECT_THROW(producer.start(), UserError);
    EXPECT_FALSE(producer.isProducing());
    EXPECT_TRUE(producer.pages().isEmpty());
}

// Record 25 falls on the third page, so two finished pages remain. The failure marks the run
// cancelled and keeps the exception for error(), and a later produceAll does not start production
// again.
TEST(PageProducer, ErrorWhileProducingCancelsAndKeepsThePagesMade) {
    ScriptedRecords records(300);
    records.failAtRecord = 25; // on the third page
    PageProducer producer(builtInDefinition(), records);
    QSignalSpy failed(&producer, &PageProducer::failed);
    producer.start();
    ASSERT_TRUE(failed.wait(20000));
    EXPECT_FALSE(producer.isProducing());
    EXPECT_TRUE(producer.isCancelled());
    EXPECT_FALSE(producer.isComplete());
    EXPECT_EQ(producer.pages().size(), 2);
    EXPECT_EQ(errorText(producer.error()), u"Registro ilegível"_s);
    producer.produceAll();
    EXPECT_FALSE(producer.isProducing());
}

// The source blocks at record 15, during page two, so cancel() arrives while a page is being made.
// productionStopped is counted right after cancel() returns, with no wait.
TEST(PageProducer, CancelStopsAtTheNextPage) {
    ScriptedRecords records(300);
    records.holdAtRecord = 15; // while the second page is laid out
    auto producer = std::make_unique<PageProducer>(builtInDefinition(), records);
    QSignalSpy stopped(producer.get(), &PageProducer::productionStopped);
    producer->start();
    records.waitUntilHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return producer->pages().size() == 1; }));
    producer->cancel();
    EXPECT_EQ(stopped.size(), 1);
    EXPECT_TRUE(producer->isCancelled());
    EXPECT_FALSE(producer->isProducing());
    records.letGo();
    producer->produceAll();
    EXPECT_FALSE(producer->isProducing());
    QCoreApplication::sendPostedEvents();
    // The page being made when cancelled is dropped, and no other is begun.
    EXPECT_EQ(producer->pages().size(), 1);
    // The producer is destroyed before lastRead is checked, so reading has ended by then. A value
    // below 20 means the third page, which starts at record 20, was never begun.
    producer.reset();
    EXPECT_LT(records.lastRead(), 20);
}

// The register is walked on the worker: the pages read the records as they
// were when the run started, and the current record stays where it was.
TEST(PageProducer, ReadsTheRegisterWithoutMovingIt) {
    // 1,050 children give 105 pages, the last of which begins with child 1040. produceAll is asked
    // for at once, before the first step has settled.
    Register data;
    openWith(data, numberedChildren(1050));
    data.moveBy(17);
    const LabelDefinition definition = builtInDefinition();
    RegisterRecordSource records(data, definition.dataPipeline);
    PageProducer producer(definition, records);
    producer.start();
    producer.produceAll();
    ASSERT_TRUE(settles(producer));
    ASSERT_EQ(producer.pages().size(), 105);
    EXPECT_EQ(firstName(producer.pages()[104]), u"CRIANÇA 1040"_s);
    EXPECT_EQ(data.currentRow(), 17);
}

} // namespace
} // namespace zimbrel::test
