#include "ProgramRun.h"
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
