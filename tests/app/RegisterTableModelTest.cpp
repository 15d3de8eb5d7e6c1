/*
 * Tests that RegisterTableModel tells views exactly which rows were inserted, removed or changed
 * while a script drives its Register, and that it stripes alternate rows. ModelLog turns the
 * model's signals into text, each ModelCase pairs a script with the log and stripes it must leave,
 * and a second test runs long sessions under QAbstractItemModelTester while TesterFindings gathers
 * its warnings.
 */
#include "app/RegisterTableModel.h"

#include "RegisterScript.h"

#include <QAbstractItemModelTester>
#include <QColor>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// What a view hears from the model: resets, rows inserted or removed and rows
// whose data changed, in order.
class ModelLog {
public:
    explicit ModelLog(QAbstractItemModel& model) {
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { m_log << u"reset"_s; });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             m_log << u"insert %1-%2"_s.arg(first).arg(last);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) {
                             m_log << u"remove %1-%2"_s.arg(first).arg(last);
                         });
        // Only rows are logged: a dataChanged over several columns or roles of one row reads the
        // same as a single cell.
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             m_log << u"change %1-%2"_s.arg(topLeft.row()).arg(bottomRight.row());
                         });
    }

    // Returns the entries joined by comma and space and empties the log, so each call shows only
    // what came since the last; with nothing logged it gives the empty string the quiet cases
    // expect.
    QString take() { return std::exchange(m_log, {}).join(u", "); }

private:
    QStringList m_log;
};

// The name becomes the test's suffix through the naming lambda below; notifications is the exact
// ModelLog text the script must produce.
struct ModelCase {
    const char* name;
    QStringList names; // the register opened with these
    QString script;
    QString notifications;
    QString stripes; // per row: '#' striped, '.' plain
};

// A new record opens a row at its place and a cancel takes it away; posting
// it numbers it and the records after it anew, and so does a deletion.
const ModelCase modelCases[] = {
    {"Open", {u"A"_s, u"B"_s, u"C"_s}, u""_s, u""_s, u".#."_s},
    {"Insert", {u"A"_s, u"B"_s, u"C"_s}, u"next insert"_s, u"insert 1-1"_s, u"..#."_s},
    {"Append", {u"A"_s, u"B"_s, u"C"_s}, u"append"_s, u"insert 3-3"_s, u".#.."_s},
    {"InsertPosted",
     {u"A"_s, u"B"_s, u"C"_s},
     u"insert post"_s,
     u"insert 0-0, change 0-3"_s,
     u".#.#"_s},
    {"InsertCancelled",
     {u"A"_s, u"B"_s, u"C"_s},
     u"insert nome=X cancel"_s,
     u"insert 0-0, change 0-0, remove 0-0"_s,
     u".#."_s},
    {"UntouchedInsertDroppedByAMove",
     {u"A"_s, u"B"_s, u"C"_s},
     u"insert next"_s,
     u"insert 0-0, remove 0-0"_s,
     u".#."_s},
    {"TypedInsertPostedByAMove",
     {u"A"_s, u"B"_s, u"C"_s},
     u"insert nome=X next"_s,
     u"insert 0-0, change 0-0, change 0-3"_s,
     u".#.#"_s},
    {"EditStartsWithoutAChange", {u"A"_s, u"B"_s, u"C"_s}, u"edit"_s, u""_s, u".#."_s},
    {"EditPosted",
     {u"A"_s, u"B"_s, u"C"_s},
     u"next edit nome=X post"_s,
     u"change 1-1, change 1-1"_s,
     u".#."_s},
    {"EditCancelled",
     {u"A"_s, u"B"_s, u"C"_s},
     u"edit nome=X cancel"_s,
     u"change 0-0, change 0-0"_s,
     u".#."_s},
    {"Delete", {u"A"_s, u"B"_s, u"C"_s}, u"delete"_s, u"remove 0-0, change 0-1"_s, u".#"_s},
    {"DeleteLast", {u"A"_s, u"B"_s, u"C"_s}, u"last delete"_s, u"remove 2-2"_s, u".#"_s},
    {"DeleteWhileEditing",
     {u"A"_s, u"B"_s, u"C"_s},
     u"next edit nome=X delete"_s,
     u"change 1-1, remove 1-1, change 1-1"_s,
     u".#"_s},
    {"SearchOnlyMoves", {u"A"_s, u"B"_s, u"C"_s}, u"find=C"_s, u""_s, u".#."_s},
    {"MovesChangeNoData", {u"A"_s, u"B"_s, u"C"_s}, u"last prior first by=2"_s, u""_s, u".#."_s},
    {"Close", {u"A"_s, u"B"_s, u"C"_s}, u"close"_s, u"reset"_s, u""_s},
    {"EmptyEditInserts", {}, u"edit"_s, u"insert 0-0"_s, u"."_s},
    {"EmptyInsertPosted", {}, u"insert post"_s, u"insert 0-0, change 0-0"_s, u"."_s},
    {"EmptyInsertDeleted", {}, u"insert delete"_s, u"insert 0-0, remove 0-0"_s, u""_s},
    {"OnlyRecordDeleted", {u"A"_s}, u"delete"_s, u"remove 0-0"_s, u""_s},
};

class TableModel : public testing::TestWithParam<ModelCase> {};

// Reads the background of column 1 in every row: no background gives '.', light blue (223, 239,
// 255) gives '#', and any other colour gives '?', so an unexpected colour shows in the failing
// string instead of passing as plain.
QString stripes(const QAbstractItemModel& model) {
    const QColor lightBlue(223, 239, 255);
    QString seen;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariant background = model.index(row, 1).data(Qt::BackgroundRole);
        seen += !background.isValid()                     ? u'.'
                : background.value<QColor>() == lightBlue ? u'#'
                                                          : u'?';
    }
    return seen;
}

TEST_P(TableModel, TellsTheViewWhichRowsChanged) {
    Register data;
    openWithNames(data, GetParam().names);
    // The log is connected only after the model is built over the opened register, so the opening
    // is not logged and only the script's effects are.
    RegisterTableModel model(data, nullptr);
    ModelLog log(model);
    runScript(data, GetParam().script);
    EXPECT_EQ(log.take(), GetParam().notifications);
    EXPECT_EQ(stripes(model), GetParam().stripes);
}

INSTANTIATE_TEST_SUITE_P(Operations, TableModel, testing::ValuesIn(modelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Collects what the model tester finds wrong.
class TesterFindings {
public:
    // Clears findings left from earlier and installs a handler that keeps every non-debug message
    // of the qt.modeltest category; all other messages are dropped, not passed on, while it is
    // installed.
    TesterFindings() {
        s_findings.clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (type != QtDebugMsg && QByteArrayView(context.category) == "qt.modeltest")
                    s_findings << message;
            });
    }
    ~TesterFindings() { qInstallMessageHandler(m_previous); }

    std::string take() const { return std::exchange(s_findings, {}).join(u'\n').toStdString(); }

private:
    // Static because only a captureless lambda converts to QtMessageHandler, and such a lambda
    // cannot reach an instance; this also lets the const take() empty it.
    static inline QStringList s_findings;
    QtMessageHandler m_previous;
};

TEST(TableModel, KeepsTheModelRulesThroughASession) {
    Register data;
    openWithNames(data, {});
    RegisterTableModel model(data, nullptr);
    const TesterFindings findings;
    // Warning mode makes the tester report each broken rule as a message instead of failing
    // through QTest, so TesterFindings can collect it.
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    const QString sessions[] = {
        u"edit nome=A post insert nome=B post append nome=C next insert cancel"_s,
        u"first insert prior next edit nome=D post delete last delete find=A"_s,
        u"insert nome=E next prior edit nome=F cancel delete delete"_s,
        u"insert delete append nome=G append nome=H first insert nome=I last"_s,
        u"find=H edit delete first delete prior next insert append close"_s,
    };
    // A session can leave the register closed, as the last one does with close, so an inactive
    // register is reopened with two records; the first session starts from the empty register
    // opened above.
    for (const QString& session : sessions) {
        if (!data.isActive())
            openWithNames(data, {u"P"_s, u"Q"_s});
        runScript(data, session);
        // Findings are taken after each session, so a failure names the session that broke a rule.
        EXPECT_EQ(findings.take(), "") << session.toStdString();
    }
}

} // namespace
} // namespace zimbrel::test
