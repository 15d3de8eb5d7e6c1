/*
 * Tests the exact sequence of signals a Register sends to its views, and the hand-over by which a
 * bound view delivers typed text it is still holding. NotificationLog turns each signal into a
 * short word, so a case's expected string reads as the signal order. BoundBox plays an entry box
 * that writes its text into the register only when handOverRequested fires. The logs are attached
 * after the register is opened, so opening's own signals appear only in the test written for them.
 */
#include "RegisterScript.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Records every notification in order, as a view would receive them.
class NotificationLog {
public:
    // Each signal appends one word with its arguments folded in, e.g. rowsChanged(0, 3) logs
    // "rows0-3" and rowAboutToBeRemoved(2) logs "before-remove2".
    explicit NotificationLog(Register& data) {
        QObject::connect(&data, &Register::opened, [this] { m_log << u"opened"_s; });
        QObject::connect(&data, &Register::closed, [this] { m_log << u"closed"_s; });
        QObject::connect(&data, &Register::scrolled, [this] { m_log << u"scrolled"_s; });
        QObject::connect(&data, &Register::rowAboutToBeInserted,
                         [this](int row) { m_log << u"before-insert%1"_s.arg(row); });
        QObject::connect(&data, &Register::rowInserted,
                         [this](int row) { m_log << u"insert%1"_s.arg(row); });
        QObject::connect(&data, &Register::rowAboutToBeRemoved,
                         [this](int row) { m_log << u"before-remove%1"_s.arg(row); });
        QObject::connect(&data, &Register::rowRemoved,
                         [this](int row) { m_log << u"remove%1"_s.arg(row); });
        QObject::connect(&data, &Register::rowsChanged, [this](int first, int last) {
            m_log << u"rows%1-%2"_s.arg(first).arg(last);
        });
        QObject::connect(&data, &Register::recordsReread, [this](ResyncMode mode) {
            m_log << (mode == ResyncMode::CentreCurrent ? u"reread-centre"_s : u"reread"_s);
        });
        QObject::connect(&data, &Register::fieldChanged,
                         [this](int field) { m_log << u"field%1"_s.arg(field); });
        QObject::connect(&data, &Register::stateChanged, [this](DatasetState state) {
            // Indexed by the state's integer value, so these names assume the DatasetState values
            // run 0 to 3 in exactly this order.
            static const char16_t* const names[] = {u"closed", u"browsing", u"editing",
                                                    u"inserting"};
            m_log << u"state-"_s + QString::fromUtf16(names[int(state)]);
        });
        QObject::connect(&data, &Register::handOverRequested, [this] { m_log << u"handover"_s; });
    }

    // Returns the words joined by single spaces and empties the log, so a later take sees only
    // what came after; an empty log gives the empty string.
    QString take() { return std::exchange(m_log, {}).join(u' '); }

private:
    QStringList m_log;
};

struct NotificationCase {
    const char* name;
    QString script;
    QString notifications;
};

// In "PostHandsOverFirst" the hand-over comes before the row is rewritten and the state returns to
// browsing, so a view's typed text is in the record before it is posted; "EditCancelled" shows
// that cancel asks for no hand-over at all.
const NotificationCase notificationCases[] = {
    {"Next", u"next"_s, u"scrolled"_s},
    {"NextAtEndSaysNothing", u"last next"_s, u"scrolled"_s},
    {"EditAndType", u"edit nome=X"_s, u"state-editing field0"_s},
    {"PostHandsOverFirst", u"edit nome=X post"_s,
     u"state-editing field0 handover rows0-0 state-browsing reread"_s},
    {"MoveCompletesWithHandOver", u"edit nome=X next"_s,
     u"state-editing field0 handover rows0-0 state-browsing reread scrolled"_s},
    {"EditCancelled", u"edit nome=X cancel"_s,
     u"state-editing field0 rows0-0 state-browsing reread"_s},
    // A posted new record numbers the records after it anew.
    {"InsertPosted", u"insert post"_s,
     u"before-insert0 insert0 state-inserting reread handover rows0-3 state-browsing reread"_s},
    {"UntouchedInsertCancelled", u"insert next"_s,
     u"before-insert0 insert0 state-inserting reread handover before-remove0 remove0 "
     u"state-browsing reread scrolled"_s},
    {"FoundCentres", u"find=C"_s, u"reread-centre"_s},
    {"NotFoundSaysNothing", u"find=Z"_s, u""_s},
    {"Delete", u"delete"_s, u"before-remove0 remove0 rows0-1 reread"_s},
    {"DeleteLast", u"last delete"_s, u"scrolled before-remove2 remove2 reread"_s},
    {"DeleteWhileEditing", u"next edit delete"_s,
     u"scrolled state-editing before-remove1 remove1 rows1-1 state-browsing reread"_s},
    {"Close", u"edit close"_s, u"state-editing state-closed closed"_s},
};

class Notifications : public testing::TestWithParam<NotificationCase> {};

// Deleting A renumbers the rows after it, hence "rows0-1" after the removal, while deleting the
// last record leaves nothing to renumber and sends no rowsChanged.
TEST_P(Notifications, ViewsHearPreciselyWhatChanged) {
    Register data;
    openWithNames(data, {u"A"_s, u"B"_s, u"C"_s});
    NotificationLog log(data);
    runScript(data, GetParam().script);
    EXPECT_EQ(log.take(), GetParam().notifications);
}

INSTANTIATE_TEST_SUITE_P(Operations, Notifications, testing::ValuesIn(notificationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening reports the browsing state before opened, so a view reacting to opened already sees an
// active register.
TEST(Notifications, OpenTellsStateThenOpened) {
    Register data;
    NotificationLog log(data);
    openWithNames(data, {u"A"_s});
    EXPECT_EQ(log.take(), u"state-browsing opened"_s);
}

// A bound entry box: it holds typed text and hands it over only when asked.
class BoundBox {
public:
    // Holds a reference to the register, which must outlive the box. The hand-over writes the text
    // only if something was typed since the last one, then clears the flag, so a repeated request
    // writes nothing.
    BoundBox(Register& data, int field)
        : m_data(data)
        , m_field(field) {
        QObject::connect(&data, &Register::handOverRequested, [this] {
            if (m_modified)
                m_data.setValue(m_field, m_text);
            m_modified = false;
        });
    }

    // Calls edit before keeping the text, as a view entering edit mode on its first keystroke
    // would; the register's value is not touched until a hand-over.
    void type(const QString& text) {
        m_data.edit();
        m_text = text;
        m_modified = true;
    }

private:
    Register& m_data;
    int m_field;
    QString m_text;
    bool m_modified = false;
};

struct HandOverCase {
    const char* name;
    QString before; // script before typing
    QString after;  // script after typing
    Snapshot expected;
};

// In "TypedIntoNewRecordIsKeptOnAppend" the text typed into the record inserted before A is handed
// over and posted by append, giving TYPED,A,B,C, and a fresh append is left open with recNo -1 and
// the end flag set; "SearchCarriesTypedText" posts the text even though ZZZ is never found.
const HandOverCase handOverCases[] = {
    {"MoveCarriesTypedText",
     u"next"_s,
     u"next"_s,
     {DatasetState::Browsing, 3, false, false, true, u"A,TYPED,C"_s, u"C"_s}},
    {"PostCarriesTypedText",
     u""_s,
     u"post"_s,
     {DatasetState::Browsing, 1, false, false, true, u"TYPED,B,C"_s, u"TYPED"_s}},
    {"TypedIntoNewRecordIsKeptOnAppend",
     u"insert"_s,
     u"append"_s,
     {DatasetState::Inserting, -1, false, true, true, u"TYPED,A,B,C"_s, u""_s}},
    {"SearchCarriesTypedText",
     u"last"_s,
     u"find=ZZZ"_s,
     {DatasetState::Browsing, 3, false, false, true, u"A,B,TYPED"_s, u"TYPED"_s}},
    {"CancelDropsTypedText",
     u""_s,
     u"cancel"_s,
     {DatasetState::Browsing, 1, false, false, false, u"A,B,C"_s, u"A"_s}},
};

class HandOver : public testing::TestWithParam<HandOverCase> {};

TEST_P(HandOver, BoundTextReachesTheRecordBeforeCompleting) {
    Register data;
    openWithNames(data, {u"A"_s, u"B"_s, u"C"_s});
    BoundBox nameBox(data, 0);
    runScript(data, GetParam().before);
    nameBox.type(u"TYPED"_s);
    runScript(data, GetParam().after);
    EXPECT_EQ(snapshot(data), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Operations, HandOver, testing::ValuesIn(handOverCases),
                         [](const auto& info) { return std::string(info.param.name); });

// requestHandOver alone neither posts nor leaves edit mode: it only moves the box's text into the
// pending edit, as the checks after it show.
TEST(HandOver, OnRequestTypedTextMarksThePendingEditWhichStaysOpen) {
    Register data;
    openWithNames(data, {u"A"_s, u"B"_s});
    BoundBox nameBox(data, 0);
    nameBox.type(u"TYPED"_s);
    EXPECT_FALSE(data.isModified()) << "typed text is the view's until handed over";
    data.requestHandOver();
    EXPECT_TRUE(data.isModified());
    EXPECT_EQ(data.state(), DatasetState::Editing);
    EXPECT_EQ(data.value(0), u"TYPED"_s);
    EXPECT_EQ(data.record(0)[0], u"A"_s) << "nothing is posted";
}

// With no edit or insert open there is no pending text to collect, so the request sends nothing to
// the views.
TEST(HandOver, NothingIsRequestedWhileBrowsing) {
    Register data;
    openWithNames(data, {u"A"_s});
    NotificationLog log(data);
    data.requestHandOver();
    EXPECT_EQ(log.take(), u""_s);
}

} // namespace
} // namespace zimbrel::test
