/*
 * Runs the labels command, or another program, as a child process in the fixture's temporary
 * folder. XDG_DATA_HOME points at that folder's "data" subfolder, so the data file a test writes
 * there is the one the program reads. start prepares the environment and launches the process.
 * runProgram then waits up to a minute and gathers the exit code and both output streams. The
 * write helpers place files in the same folder that filesLeft later lists.
 */
#include "CommandRun.h"

#include "register/DataFile.h"
#include "register/Register.h"
#include "tests/labels/LabelTestSupport.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {

CommandResult LabelCommandTest::run(const QStringList& arguments) {
    return runProgram(QString::fromUtf8(ZIMBREL_LABELS_COMMAND), arguments);
}

CommandResult LabelCommandTest::runProgram(const QString& program, const QStringList& arguments) {
    QProcess command;
    start(command, program, arguments);
    CommandResult result;
    // exitCode stays -1 unless the program ended normally within 60000 ms. A crash or a timeout
    // kills the process, and the output read afterwards is only what it wrote before that.
    if (command.waitForFinished(60000) && command.exitStatus() == QProcess::NormalExit)
        result.exitCode = command.exitCode();
    else
        command.kill();
    result.out = QString::fromUtf8(command.readAllStandardOutput());
    result.errors = QString::fromUtf8(command.readAllStandardError());
    return result;
}

void LabelCommandTest::start(QProcess& command, const QString& program,
                             const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_s, path(u"data"_s));
    // The template installed beside the build's program, not a system's.
    environment.remove(u"XDG_DATA_DIRS"_s);
    // A fixed C.UTF-8 locale keeps the program's output independent of the locale of the machine
    // running the tests.
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    command.setProcessEnvironment(environment);
    command.setWorkingDirectory(m_folder.path());
    command.start(program, arguments);
    ASSERT_TRUE(command.waitForStarted());
}

QStringList LabelCommandTest::filesLeft() const {
    // Hidden files are listed too, so a leftover dot-named temporary file shows up. Folders, the
    // "data" folder among them, are not listed.
    QStringList files = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

QString LabelCommandTest::writeDataFile(const QList<Record>& records, const QString& name) {
    Register data;
    openWith(data, records);
    const QString file = path(name);
    // Closing the register through DataFile writes it to the file; the check only confirms that
    // the file exists afterwards.
    DataFile(file).close(data);
    EXPECT_TRUE(QFile::exists(file));
    return file;
}

void LabelCommandTest::writeProgramDataFile(const QList<Record>& records) {
    // This path is XDG_DATA_HOME as set in start plus "Vantoro/Zimbrel", so the program finds
    // Dados.xml here. The folders are created before the write because the writer is given only a
    // file path.
    QDir().mkpath(path(u"data/Vantoro/Zimbrel"_s));
    writeDataFile(records, u"data/Vantoro/Zimbrel/Dados.xml"_s);
}

QString LabelCommandTest::writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(path(name));
    // The QFile closes when it leaves scope, so the bytes are flushed after the name is taken.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

} // namespace zimbrel::test
