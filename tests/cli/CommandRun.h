#pragma once

#include "register/FieldDef.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zimbrel::test {

struct CommandResult {
    int exitCode = -1; // -1 when it crashed or did not end within a minute
    QString out;
    QString errors;
};

// The command run as a user runs it, in a folder of its own that is also its
// data folder's home, so the program's own data file is the test's.
class LabelCommandTest : public testing::Test {
protected:
    CommandResult run(const QStringList& arguments);
    // Another program, in the same folder and environment.
    CommandResult runProgram(const QString& program, const QStringList& arguments);
    // The command started, not waited for.
    void start(QProcess& command, const QStringList& arguments) {
        start(command, QString::fromUtf8(ZIMBREL_LABELS_COMMAND), arguments);
    }
    void start(QProcess& process, const QString& program, const QStringList& arguments);

    QString path(const QString& name) const { return m_folder.filePath(name); }
    // The files in the folder, the data folder left out.
    QStringList filesLeft() const;
    // A data file holding the records, written by the register's own writer.
    QString writeDataFile(const QList<Record>& records, const QString& name);
    // The program's data file (in the data folder) holding the records.
    void writeProgramDataFile(const QList<Record>& records);
    QString writeFile(const QString& name, const QByteArray& bytes);

private:
    QTemporaryDir m_folder;
};

} // namespace zimbrel::test
