#include "ProgramRun.h"
#include "register/DataFile.h"
#include "register/Register.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The name of every child in a data file, in order, comma-separated.
std::string childrenIn(const QString& path) {
    Register data;
    DataFile(path).open(data);
    QStringList names;
    for (int i = 0; i < data.recordCount(); ++i)
        names.append(data.record(i).value(0));
    return names.join(u',').toStdString();
}

// What enterChildren leaves in the file: the insert went before the current
// record.
const std::string bothChildren = "BIA,ANA";

class DataFileSafety : public Program {
protected:
    // Posts one child and leaves a second one typed but not posted.
    void enterChildren(const QString& window, const QString& posted, const QString& pending) {
        ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, window}));
        ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Return"_s}));
        ASSERT_TRUE(m_x.xdotool({u"type"_s, posted}));
        ASSERT_TRUE(m_x.xdotool(navigatorClick(window, 7))); // post
        ASSERT_TRUE(m_x.xdotool(navigatorClick(window, 4))); // insert
        ASSERT_TRUE(m_x.xdotool({u"type"_s, pending}));
    }
};

// Each copy would write the register as it saw it, the last over the first.
TEST_F(DataFileSafety, ASecondCopySaysSoAndLeavesTheFileToTheFirst) {
    start();
    const QString window = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(window.isEmpty());

    QProcess second;
    start(second);
    const QString notice = m_x.waitForWindow(programTitle);
    ASSERT_FALSE(notice.isEmpty()) << "the second copy says that the first is open";
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, notice}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Return"_s}));
    EXPECT_EQ(exitCode(second), 1);
    EXPECT_FALSE(QFileInfo::exists(dataFilePath())) << "the second copy wrote the data file";

    // The first copy, asked to come forward, carries on.
    ASSERT_EQ(m_program.state(), QProcess::Running);
    enterChildren(window, u"ana"_s, u"bia"_s);
    ASSERT_TRUE(m_x.closeWindow(window));
    answerSaveQuestion(u"alt+s"_s);
    ASSERT_EQ(exitCode(), 0);
    EXPECT_EQ(childrenIn(dataFilePath()), bothChildren);
}

// A copy killed outright leaves its lock and perhaps a save cut short.
TEST_F(DataFileSafety, ACopyThatWasKilledStopsNoOneAndItsTemporaryFilesGo) {
    start();
    ASSERT_FALSE(m_x.waitForWindow(mainWindow).isEmpty());
    m_program.kill();
    m_program.waitForFinished();
    const QString leftover = QFileInfo(dataFilePath()).absolutePath() + u"/.Dados.xml.Ab12Cd"_s;
    QFile file(leftover);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    start();
    const QString window = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(window.isEmpty()) << "the lock of the killed copy stopped the start";
    EXPECT_FALSE(QFileInfo::exists(leftover));
    ASSERT_TRUE(m_x.closeWindow(window));
    EXPECT_EQ(exitCode(), 0);
}

struct EndCase {
    const char* name;
    int signal;
    // Whether the question on closing is showing when the signal comes.
    bool asking;
};

const EndCase endCases[] = {
    {"Terminate", SIGTERM, false},
    {"HangUpWhileAsking", SIGHUP, true},
    {"InterruptFromATerminal", SIGINT, false},
};

class EndedByTheDesktop : public DataFileSafety, public testing::WithParamInterface<EndCase> {};

// A logout or a shutdown ends the program as its close box does, but asks
// nothing: the child being typed is posted too.
TEST_P(EndedByTheDesktop, KeepsEveryChildAndAsksNothing) {
    start();
    const QString window = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(window.isEmpty());
    enterChildren(window, u"ana"_s, u"bia"_s);
    if (GetParam().asking) {
        ASSERT_TRUE(m_x.closeWindow(window));
        ASSERT_FALSE(m_x.waitForWindow(programTitle).isEmpty());
    }
    ASSERT_EQ(::kill(pid_t(m_program.processId()), GetParam().signal), 0);
    ASSERT_EQ(exitCode(), 0);
    EXPECT_EQ(childrenIn(dataFilePath()), bothChildren);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedByTheDesktop, testing::ValuesIn(endCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFileSafety, ADisplayThatGoesAwayLosesNoChild) {
    start();
    const QString window = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(window.isEmpty());
    enterChildren(window, u"ana"_s, u"bia"_s);
    m_x.stopServer();
    exitCode(); // the system's own end for a lost display
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_EQ(childrenIn(dataFilePath()), bothChildren);
}

// The next start reads through the links again: the file at their end is
// the one to hold the new child, and the links stay links.
TEST_F(DataFileSafety, LinkedDataFileIsWrittenWhereTheLinksLead) {
    const QString folder = QFileInfo(dataFilePath()).absolutePath();
    const QString store = homePath(u"store/deep"_s);
    ASSERT_TRUE(QDir().mkpath(store));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QFile::link(store, folder));
    ASSERT_EQ(::symlink("../real.xml", QFile::encodeName(store + u"/link2.xml"_s).constData()), 0);
    ASSERT_EQ(::symlink("link2.xml", QFile::encodeName(store + u"/Dados.xml"_s).constData()), 0);

    start();
    const QString window = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(window.isEmpty());
    enterChildren(window, u"ana"_s, u"bia"_s);
    ASSERT_TRUE(m_x.closeWindow(window));
    answerSaveQuestion(u"alt+s"_s);
    ASSERT_EQ(exitCode(), 0);

    EXPECT_TRUE(QFileInfo(folder).isSymLink());
    EXPECT_TRUE(QFileInfo(store + u"/Dados.xml"_s).isSymLink());
    EXPECT_TRUE(QFileInfo(store + u"/link2.xml"_s).isSymLink());
    EXPECT_EQ(childrenIn(homePath(u"store/real.xml"_s)), bothChildren);
}

TEST_F(DataFileSafety, ReadOnlyDataFileIsLeftAsItIsAndTheChildrenRescued) {
    start();
    const QString first = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(m_x.closeWindow(first));
    ASSERT_EQ(exitCode(), 0);
    ASSERT_TRUE(QFile::setPermissions(
        dataFilePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QFile file(dataFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    start();
    const QString window = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(window.isEmpty());
    enterChildren(window, u"ana"_s, u"bia"_s);
    ASSERT_TRUE(m_x.closeWindow(window));
    answerSaveQuestion(u"alt+s"_s);
    const QString box = m_x.waitForWindow(u"Application Error"_s);
    ASSERT_FALSE(box.isEmpty());
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, box}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Return"_s}));
    EXPECT_EQ(exitCode(), 1);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(file.permissions() & QFileDevice::WriteOwner, QFileDevice::Permissions());
    const QString documents = homePath(u"Documents"_s);
    const QStringList rescued = QDir(documents).entryList({u"Dados-resgate-*.xml"_s});
    ASSERT_EQ(rescued.size(), 1);
    EXPECT_EQ(childrenIn(documents + u'/' + rescued.first()), bothChildren);
}

} // namespace
} // namespace zimbrel::test
