#include "XSession.h"
#include "register/DataFile.h"
#include "register/Register.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

const QString mainWindow = u"Cadastro de Zimbrel - Vantoro Revizerodi"_s;
// The caption of the program's message boxes: its executable's name.
const QString programTitle = u"Zimbrel"_s;

// Where the navigator's buttons stand in the window: ten of 72 x 55 from
// (8, 423).
QStringList navigatorClick(const QString& window, int button) {
    return {u"mousemove"_s, u"--window"_s, window, QString::number(8 + button * 72 + 36),
            u"450"_s,       u"click"_s,    u"1"_s};
}

class Program : public testing::Test {
protected:
    void SetUp() override {
        // On a developer's machine without Xvfb these tests stand aside; in CI
        // they must run, so a missing X server fails them there.
        if (!m_x.isRunning() && qEnvironmentVariableIsSet("CI"))
            FAIL() << "Xvfb could not be started";
        if (!m_x.isRunning())
            GTEST_SKIP() << "Xvfb could not be started";
        QDir(m_home.path()).mkpath(u"data/Vantoro/Zimbrel"_s);
        QDir(m_home.path()).mkpath(u"runtime"_s);
        QFile::setPermissions(m_home.filePath(u"runtime"_s), QFileDevice::ReadOwner |
                                                                 QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner);
    }

    QString dataFilePath() const { return m_home.filePath(u"data/Vantoro/Zimbrel/Dados.xml"_s); }

    void start() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"QT_QPA_PLATFORM"_s);
        environment.insert(u"DISPLAY"_s, m_x.display());
        environment.insert(u"HOME"_s, m_home.path());
        environment.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_home.filePath(u"runtime"_s));
        m_program.setProcessEnvironment(environment);
        m_program.start(QStringLiteral(ZIMBREL_EXECUTABLE), {});
        ASSERT_TRUE(m_program.waitForStarted(5000));
    }

    // Waits for the program to end and gives its exit code; -1 when it
    // crashed or had to be stopped.
    int exitCode() {
        if (!m_program.waitForFinished(15000)) {
            ADD_FAILURE() << "the program is still running";
            m_program.kill();
            m_program.waitForFinished();
            return -1;
        }
        return m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
    }

    // Answers the question asked on closing with a pending change.
    void answerSaveQuestion(const QString& keys) {
        const QString question = m_x.waitForWindow(programTitle);
        ASSERT_FALSE(question.isEmpty()) << "the program asks before closing";
        ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, question}));
        ASSERT_TRUE(m_x.xdotool({u"key"_s, keys}));
    }

    XSession m_x;
    QTemporaryDir m_home;
    QProcess m_program;
};

TEST_F(Program, SessionKeepsPostedChildrenAndLosesTheUnposted) {
    start();
    const QString window = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(window.isEmpty());
    // The tab strip has the focus at first; Enter goes on to the name.
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, window}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Return"_s}));
    ASSERT_TRUE(m_x.xdotool({u"type"_s, u"ana"_s}));
    ASSERT_TRUE(m_x.xdotool(navigatorClick(window, 7))); // post

    ASSERT_TRUE(m_x.xdotool(navigatorClick(window, 4))); // insert
    ASSERT_TRUE(m_x.xdotool({u"type"_s, u"joao"_s}));
    ASSERT_TRUE(m_x.closeWindow(window));
    answerSaveQuestion(u"alt+n"_s); // Não
    ASSERT_EQ(exitCode(), 0);

    Register data;
    DataFile(dataFilePath()).open(data);
    ASSERT_EQ(data.recordCount(), 1);
    EXPECT_EQ(data.record(0)[0], u"ANA"_s);

    // A run that changes nothing leaves the file as it was.
    const QDateTime written = QFileInfo(dataFilePath()).lastModified();
    start();
    const QString again = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(again.isEmpty());
    ASSERT_TRUE(m_x.closeWindow(again));
    ASSERT_EQ(exitCode(), 0);
    EXPECT_EQ(QFileInfo(dataFilePath()).lastModified(), written);
}

TEST_F(Program, ClosingWithATypedChildAsksAndSimKeepsIt) {
    start();
    const QString window = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, window}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Return"_s}));
    ASSERT_TRUE(m_x.xdotool({u"type"_s, u"ana"_s}));
    ASSERT_TRUE(m_x.closeWindow(window));
    answerSaveQuestion(u"alt+s"_s); // Sim
    ASSERT_EQ(exitCode(), 0);

    // The next start finds the child and, with nothing pending, closes
    // without asking.
    start();
    const QString again = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(again.isEmpty());
    ASSERT_TRUE(m_x.closeWindow(again));
    ASSERT_EQ(exitCode(), 0);
    Register data;
    DataFile(dataFilePath()).open(data);
    ASSERT_EQ(data.recordCount(), 1);
    EXPECT_EQ(data.record(0)[0], u"ANA"_s);
}

// However soon after the window appears the close request comes, the
// program ends: many quick starts, each closed at another moment of its
// first second.
TEST_F(Program, EveryCloseRequestSoonAfterTheStartEndsTheProgram) {
    constexpr int starts = 60;
    for (int i = 0; i < starts; ++i) {
        start();
        const QString window = m_x.waitForWindow(mainWindow);
        ASSERT_FALSE(window.isEmpty()) << "start " << i;
        QThread::msleep(i * 1000 / starts);
        ASSERT_TRUE(m_x.closeWindow(window)) << "start " << i;
        ASSERT_EQ(exitCode(), 0) << "start " << i;
    }
}

TEST_F(Program, DamagedDataFileStopsTheStartWithApplicationError) {
    QFile file(dataFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    file.close();

    start();
    const QString box = m_x.waitForWindow(u"Application Error"_s);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_FALSE(m_x.hasWindow(mainWindow)) << "the main window is never shown";
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, box}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Return"_s}));
    EXPECT_EQ(exitCode(), 1);
}

TEST_F(Program, DataFileThatCannotBeWrittenEndsWithApplicationErrorAndARescueCopy) {
    // The data folder's parent is a regular file: nothing can be created there.
    QDir(m_home.filePath(u"data/Vantoro"_s)).removeRecursively();
    QFile blocker(m_home.filePath(u"data/Vantoro"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    start();
    const QString window = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, window}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Return"_s}));
    ASSERT_TRUE(m_x.xdotool({u"type"_s, u"bia"_s}));
    ASSERT_TRUE(m_x.xdotool(navigatorClick(window, 7))); // post
    ASSERT_TRUE(m_x.closeWindow(window));

    const QString box = m_x.waitForWindow(u"Application Error"_s);
    ASSERT_FALSE(box.isEmpty());
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, box}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Return"_s}));
    EXPECT_EQ(exitCode(), 1);

    const QString documents = m_home.filePath(u"Documents"_s);
    const QStringList rescued = QDir(documents).entryList({u"Dados-resgate-*.xml"_s});
    ASSERT_EQ(rescued.size(), 1) << "the rescue copy goes to the documents folder";
    Register data;
    DataFile(documents + u'/' + rescued.first()).open(data);
    ASSERT_EQ(data.recordCount(), 1);
    EXPECT_EQ(data.record(0)[0], u"BIA"_s);
}

} // namespace
} // namespace zimbrel::test
