/*
 * Tests the register's position, flags and pending edits after scripted operations. Refused
 * operations must throw DatabaseError with the expected message and leave everything as it was.
 * Each parameterized case opens a register from names, runs a script and compares the resulting
 * Snapshot. The plain tests cover what a snapshot cannot show: width cutting, the rows seen while
 * inserting, and field lookup by name.
 */
#include "RegisterScript.h"
#include "register/ChildRecord.h"
#include "register/DatabaseError.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Short names so the case table reads as Snapshot initialisers.
constexpr auto Browsing = DatasetState::Browsing;
constexpr auto Editing = DatasetState::Editing;
constexpr auto Inserting = DatasetState::Inserting;
constexpr auto Closed = DatasetState::Closed;

struct StateCase {
    const char* name;
    QStringList initial;
    QString script;
    Snapshot expected;
};

// recNo counts from 1 and is -1 when there is no record or for a record not yet posted. E.g. "next
// insert post" on A,B,C stores an empty record before B, so the new record becomes number 2 and B
// moves to 3.
const QStringList abc{u"A"_s, u"B"_s, u"C"_s};

// {state, recNo, start flag, end flag, changed, posted names, current name}
const StateCase stateCases[] = {
    {"OpenMakesFirstCurrent", abc, u""_s, {Browsing, 1, true, false, false, u"A,B,C"_s, u"A"_s}},
    {"OpenEmptySetsBothFlags", {}, u""_s, {Browsing, -1, true, true, false, u""_s, u""_s}},
    {"NextClearsStart", abc, u"next"_s, {Browsing, 2, false, false, false, u"A,B,C"_s, u"B"_s}},
    {"NextPastLastSetsEndOnly",
     abc,
     u"next next next"_s,
     {Browsing, 3, false, true, false, u"A,B,C"_s, u"C"_s}},
    {"NextAtEndMovesNothing",
     abc,
     u"last next next"_s,
     {Browsing, 3, false, true, false, u"A,B,C"_s, u"C"_s}},
    {"PriorBeforeFirstSetsStart",
     abc,
     u"next prior prior"_s,
     {Browsing, 1, true, false, false, u"A,B,C"_s, u"A"_s}},
    {"MoveByTwo", abc, u"by=2"_s, {Browsing, 3, false, false, false, u"A,B,C"_s, u"C"_s}},
    {"MoveByPastEndStopsAtLast",
     abc,
     u"by=5"_s,
     {Browsing, 3, false, true, false, u"A,B,C"_s, u"C"_s}},
    {"MoveBackPastStartStopsAtFirst",
     abc,
     u"last by=-5"_s,
     {Browsing, 1, true, false, false, u"A,B,C"_s, u"A"_s}},
    {"MoveByZeroOnEmpty", {}, u"by=0"_s, {Browsing, -1, true, true, false, u""_s, u""_s}},
    {"Last", abc, u"last"_s, {Browsing, 3, false, true, false, u"A,B,C"_s, u"C"_s}},
    {"FirstAfterLast", abc, u"last first"_s, {Browsing, 1, true, false, false, u"A,B,C"_s, u"A"_s}},
    {"InsertLeavesFlags", abc, u"insert"_s, {Inserting, -1, true, false, false, u"A,B,C"_s, u""_s}},
    {"UntouchedInsertVanishesOnMove",
     abc,
     u"next next insert next"_s,
     {Browsing, 3, false, true, false, u"A,B,C"_s, u"C"_s}},
    {"InsertPostStoresEmptyRecordBeforeCurrent",
     abc,
     u"next insert post"_s,
     {Browsing, 2, false, false, true, u"A,-,B,C"_s, u""_s}},
    {"InsertAtThirdTakesNumberThree",
     abc,
     u"next next insert nome=X post"_s,
     {Browsing, 3, false, false, true, u"A,B,X,C"_s, u"X"_s}},
    {"AppendSetsEndClearsStart",
     abc,
     u"append"_s,
     {Inserting, -1, false, true, false, u"A,B,C"_s, u""_s}},
    {"AppendPostAddsAtEnd",
     abc,
     u"append nome=D post"_s,
     {Browsing, 4, false, false, true, u"A,B,C,D"_s, u"D"_s}},
    {"CancelInsertReturnsToFormerCurrent",
     abc,
     u"next append nome=D cancel"_s,
     {Browsing, 2, false, false, false, u"A,B,C"_s, u"B"_s}},
    {"EditShowsPendingValue",
     abc,
     u"next edit nome=Y"_s,
     {Editing, 2, false, false, false, u"A,B,C"_s, u"Y"_s}},
    {"EditPost",
     abc,
     u"next edit nome=Y post"_s,
     {Browsing, 2, false, false, true, u"A,Y,C"_s, u"Y"_s}},
    {"EditCancel",
     abc,
     u"next edit nome=Y cancel"_s,
     {Browsing, 2, false, false, false, u"A,B,C"_s, u"B"_s}},
    {"MovePostsModifiedEdit",
     abc,
     u"edit nome=Z next"_s,
     {Browsing, 2, false, false, true, u"Z,B,C"_s, u"B"_s}},
    {"MoveCancelsUntouchedEdit",
     abc,
     u"edit next"_s,
     {Browsing, 2, false, false, false, u"A,B,C"_s, u"B"_s}},
    {"SameValueCountsAsModified",
     abc,
     u"edit nome=A next"_s,
     {Browsing, 2, false, false, true, u"A,B,C"_s, u"B"_s}},
    {"EditWhileEditingDoesNothing",
     abc,
     u"edit nome=Y edit"_s,
     {Editing, 1, true, false, false, u"A,B,C"_s, u"Y"_s}},
    {"CancelWhileBrowsingDoesNothing",
     abc,
     u"last cancel"_s,
     {Browsing, 3, false, true, false, u"A,B,C"_s, u"C"_s}},
    {"DeleteMakesNextCurrent",
     abc,
     u"next delete"_s,
     {Browsing, 2, false, false, true, u"A,C"_s, u"C"_s}},
    {"DeleteLastMakesPriorCurrent",
     abc,
     u"last delete"_s,
     {Browsing, 2, false, false, true, u"A,B"_s, u"B"_s}},
    {"DeleteOnlyRecordEmpties",
     {u"A"_s},
     u"delete"_s,
     {Browsing, -1, true, true, true, u""_s, u""_s}},
    {"DeleteWhileInsertingCancels",
     abc,
     u"next insert nome=X delete"_s,
     {Browsing, 2, false, false, false, u"A,B,C"_s, u"B"_s}},
    {"DeleteWhileEditingRemovesRecord",
     abc,
     u"next edit nome=Y delete"_s,
     {Browsing, 2, false, false, true, u"A,C"_s, u"C"_s}},
    {"EditOnEmptyInserts", {}, u"edit"_s, {Inserting, -1, true, true, false, u""_s, u""_s}},
    {"TypingIntoEmptyAndPosting",
     {},
     u"edit nome=X post"_s,
     {Browsing, 1, false, false, true, u"X"_s, u"X"_s}},
    {"InsertPostOnEmpty", {}, u"insert post"_s, {Browsing, 1, false, false, true, u"-"_s, u""_s}},
    {"CloseLosesEdit",
     abc,
     u"edit nome=Y close"_s,
     {Closed, -1, true, false, false, u"A,B,C"_s, u""_s}},
    {"CloseLosesInsert",
     abc,
     u"insert nome=X close"_s,
     {Closed, -1, true, false, false, u"A,B,C"_s, u""_s}},
    {"FindPostsEditAndClearsFlags",
     abc,
     u"last edit nome=Q find=A"_s,
     {Browsing, 1, false, false, true, u"A,B,Q"_s, u"A"_s}},
};

// The start and end flags do not simply mirror the position. A next on the last record sets end
// without moving, insert keeps the start flag, and append sets end and clears start. A successful
// find clears both, even when it lands on the first record.
class RegisterState : public testing::TestWithParam<StateCase> {};

// Moving away from a modified edit posts it, even when the typed value equals the stored one
// ("SameValueCountsAsModified"), while an untouched edit or insert is dropped. Closing drops a
// pending edit or insert, yet the snapshot still lists the posted names.
TEST_P(RegisterState, ScriptEndsInExpectedSnapshot) {
    Register data;
    openWithNames(data, GetParam().initial);
    runScript(data, GetParam().script);
    EXPECT_EQ(snapshot(data), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RegisterState, testing::ValuesIn(stateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// setup runs before the baseline snapshot is taken; only failingStep must throw.
struct ErrorCase {
    const char* name;
    QStringList initial;
    QString setup;
    QString failingStep;
    QString message;
};

const QString notEditing = u"Dataset not in edit or insert mode"_s;
// Raised by every operation in the table once the register is closed, setting a value and find
// included.
const QString closedDataset = u"Cannot perform this operation on a closed dataset"_s;

// Example: "SetValueWhileBrowsing" moves to B, then nome=X without edit must fail with notEditing
// and leave B current and unchanged.
const ErrorCase errorCases[] = {
    {"DeleteOnEmpty",
     {},
     u""_s,
     u"delete"_s,
     u"Cannot perform this operation on an empty dataset"_s},
    {"SetValueWhileBrowsing", abc, u"next"_s, u"nome=X"_s, notEditing},
    {"PostWhileBrowsing", abc, u"next"_s, u"post"_s, notEditing},
    {"FirstWhenClosed", abc, u"close"_s, u"first"_s, closedDataset},
    {"PriorWhenClosed", abc, u"close"_s, u"prior"_s, closedDataset},
    {"NextWhenClosed", abc, u"close"_s, u"next"_s, closedDataset},
    {"LastWhenClosed", abc, u"close"_s, u"last"_s, closedDataset},
    {"InsertWhenClosed", abc, u"close"_s, u"insert"_s, closedDataset},
    {"AppendWhenClosed", abc, u"close"_s, u"append"_s, closedDataset},
    {"EditWhenClosed", abc, u"close"_s, u"edit"_s, closedDataset},
    {"PostWhenClosed", abc, u"close"_s, u"post"_s, closedDataset},
    {"CancelWhenClosed", abc, u"close"_s, u"cancel"_s, closedDataset},
    {"DeleteWhenClosed", abc, u"close"_s, u"delete"_s, closedDataset},
    {"SetValueWhenClosed", abc, u"close"_s, u"nome=X"_s, closedDataset},
    {"FindWhenClosed", abc, u"close"_s, u"find=A"_s, closedDataset},
};

class RegisterError : public testing::TestWithParam<ErrorCase> {};

// The snapshot after the failure must equal the one before it, so a refused operation changes
// neither position, flags, state nor records.
TEST_P(RegisterError, RaisesMessageAndKeepsStateAndRecords) {
    Register data;
    openWithNames(data, GetParam().initial);
    runScript(data, GetParam().setup);
    const Snapshot before = snapshot(data);
    try {
        runScript(data, GetParam().failingStep);
        FAIL() << "no error raised";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(), GetParam().message);
    }
    EXPECT_EQ(snapshot(data), before);
}

INSTANTIATE_TEST_SUITE_P(Operations, RegisterError, testing::ValuesIn(errorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A register that was never opened already answers recNo and rowCount without throwing, but
// refuses moving.
TEST(Register, NeverOpenedRefusesRecordOperations) {
    Register data;
    EXPECT_THROW(data.first(), DatabaseError);
    EXPECT_EQ(data.recNo(), -1);
    EXPECT_EQ(data.rowCount(), 0);
}

// Cutting counts characters: sixty Ç become fifty, "123" in the second field becomes "12", and the
// 16-character value for sexo is posted as its first ten characters.
TEST(Register, ValuesAreCutToTheFieldWidthWhenStoredAndWhenOpened) {
    const QString sixty = QString(u'Ç').repeated(60);
    Register data;
    data.open(childFields(), {Record{sixty, u"123"_s}});
    EXPECT_EQ(data.value(0), sixty.left(50));
    EXPECT_EQ(data.value(1), u"12"_s);

    data.edit();
    data.setValue(data.requireField(u"sexo"), u"Masculino e mais"_s);
    data.post();
    EXPECT_EQ(data.record(0)[7], u"Masculino "_s);
}

// While inserting before B, the rows cover the posted records plus the pending one at its place.
// Row 1 is X with recNo -1 and is current, while B and C keep recNos 2 and 3 on rows 2 and 3.
TEST(Register, RowsShowTheRecordBeingInsertedAtItsPlace) {
    Register data;
    openWithNames(data, abc);
    runScript(data, u"next insert nome=X"_s);
    ASSERT_EQ(data.rowCount(), 4);
    EXPECT_EQ(data.currentRow(), 1);
    const int recNos[] = {1, -1, 2, 3};
    const char16_t* names[] = {u"A", u"X", u"B", u"C"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(data.rowRecNo(row), recNos[row]) << row;
        EXPECT_EQ(data.rowValue(row, 0), QString::fromUtf16(names[row])) << row;
    }
}

// fieldIndex returns -1 for an unknown name, while requireField throws DatabaseError naming the
// field as it was given.
TEST(Register, FieldsAreFoundByNameWithoutRegardToCase) {
    Register data;
    openWithNames(data, abc);
    EXPECT_EQ(data.fieldIndex(u"SEXO"), 7);
    EXPECT_EQ(data.fieldIndex(u"cor"), -1);
    try {
        data.requireField(u"cor");
        FAIL();
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message(), u"Field 'cor' not found"_s);
    }
}

} // namespace
} // namespace zimbrel::test
