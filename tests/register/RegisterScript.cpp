/*
 * Helpers the register tests share. openWithNames fills a register with child records, and
 * runScript drives it by one word per operation. snapshot and PrintTo reduce its visible state to
 * one comparable, printable value.
 */
#include "RegisterScript.h"

#include "register/ChildRecord.h"

#include <QDebug>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {

// Each record has one slot per child field with only the first set to the name; the rest stay
// empty strings.
void openWithNames(Register& data, const QStringList& names) {
    QList<Record> records;
    for (const QString& name : names) {
        Record record(childFields().size());
        record[0] = name;
        records.append(record);
    }
    data.open(childFields(), records);
}

void runScript(Register& data, const QString& script) {
    // Steps run in order, and an exception ends the script at that step. section(u'=', 1) keeps
    // everything after the first '=', so find=a=b searches for "a=b", and then every '_' becomes a
    // space.
    for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
        const QString argument = step.section(u'=', 1).replace(u'_', u' ');
        // An unknown word throws std::invalid_argument, which the tests' DatabaseError handlers do
        // not catch.
        if (step.startsWith(u"nome="_s))
            data.setValue(data.requireField(u"nome"), argument);
        else if (step.startsWith(u"find="_s))
            data.locate(u"nome", argument);
        else if (step.startsWith(u"by="_s))
            data.moveBy(argument.toInt());
        else if (step == u"first"_s)
            data.first();
        else if (step == u"prior"_s)
            data.prior();
        else if (step == u"next"_s)
            data.next();
        else if (step == u"last"_s)
            data.last();
        else if (step == u"insert"_s)
            data.insert();
        else if (step == u"append"_s)
            data.append();
        else if (step == u"edit"_s)
            data.edit();
        else if (step == u"post"_s)
            data.post();
        else if (step == u"cancel"_s)
            data.cancel();
        else if (step == u"delete"_s)
            data.deleteRecord();
        else if (step == u"close"_s)
            data.close();
        else
            throw std::invalid_argument("unknown step in test script: " + step.toStdString());
    }
}

// Empty names show as "-" so they stay visible in the joined list; current is read only while the
// register is active and is empty otherwise.
Snapshot snapshot(const Register& data) {
    QStringList names;
    for (int index = 0; index < data.recordCount(); ++index) {
        const QString name = data.record(index)[0];
        names.append(name.isEmpty() ? u"-"_s : name);
    }
    const QString current = data.isActive() ? data.value(0) : QString();
    return {data.state(),     data.recNo(),     data.atStart(), data.atEnd(),
            data.isChanged(), names.join(u','), current};
}

void PrintTo(const Snapshot& s, std::ostream* os) {
    // Google Test calls this to print a Snapshot when a comparison fails; the names assume
    // DatasetState runs 0 to 3 in this order.
    static const char* const states[] = {"closed", "browsing", "editing", "inserting"};
    *os << "{" << states[int(s.state)] << ", recNo " << s.recNo << ", start " << s.atStart
        << ", end " << s.atEnd << ", changed " << s.changed << ", [" << s.names.toStdString()
        << "], current '" << s.current.toStdString() << "'}";
}

} // namespace zimbrel::test
