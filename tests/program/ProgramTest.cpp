/*
 * Runs the built program on the private X server and drives it through xdotool as a person would.
 * The tests then open its data file with DataFile and Register to check what was kept. Each test
 * follows the same order: start, wait for the main window, type and click, close, answer any
 * question, wait for the exit code, then read the file. Results on disk are checked only after
 * exitCode() has returned.
 */
#include "ProgramRun.h"
#include "register/DataFile.h"
#include "register/Register.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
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

    // The second child is typed after an insert but never posted, so it is the pending change the
    // closing question is about.
    ASSERT_TRUE(m_x.xdotool(navigatorClick(window, 4))); // insert
    ASSERT_TRUE(m_x.xdotool({u"type"_s, u"joao"_s}));
    ASSERT_TRUE(m_x.closeWindow(window));
    // Answering no discards the unposted child; the posted one was already written.
    answerSaveQuestion(u"alt+n"_s); // Não
    ASSERT_EQ(exitCode(), 0);

    Register data;
    DataFile(dataFilePath()).open(data);
    ASSERT_EQ(data.recordCount(), 1);
    // The name was typed as "ana" but is read back in capitals.
    EXPECT_EQ(data.record(0)[0], u"ANA"_s);

    // A run that changes nothing leaves the file as it was.
    const QDateTime written = QFileInfo(dataFilePath()).lastModified();
    start();
    const QString again = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(again.isEmpty());
    ASSERT_TRUE(m_x.closeWindow(again));
    ASSERT_EQ(exitCode(), 0);
    // An unchanged modification time shows that a run with nothing pending does not rewrite the
    // file.
    EXPECT_EQ(QFileInfo(dataFilePath()).lastModified(), written);
}

TEST_F(Program, ClosingWithATypedChildAsksAndSimKeepsIt) {
    start();
    const QString window = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, window}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Return"_s}));
    ASSERT_TRUE(m_x.xdotool({u"type"_s, u"ana"_s}));
    // Nothing was posted, so the typed child is pending and closing asks the question.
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
    // Sim saved the child that was only typed.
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
        // The delay grows by about 16 ms per start: start 0 closes at once, start 30 after 500 ms,
        // start 59 after 983 ms.
        QThread::msleep(i * 1000 / starts);
        ASSERT_TRUE(m_x.closeWindow(window)) << "start " << i;
        ASSERT_EQ(exitCode(), 0) << "start " << i;
    }
}

TEST_F(Program, DamagedDataFileStopsTheStartWithApplicationError) {
    QFile file(dataFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An XML head whose elements never close, so reading the file fails.
    file.write("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    file.close();

    start();
    const QString box = m_x.waitForWindow(u"Application Error"_s);
    ASSERT_FALSE(box.isEmpty());
    // The error box comes before any main window.
    EXPECT_FALSE(m_x.hasWindow(mainWindow)) << "the main window is never shown";
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, box}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Return"_s}));
    EXPECT_EQ(exitCode(), 1);
}

TEST_F(Program, DataFileThatCannotBeWrittenEndsWithApplicationErrorAndARescueCopy) {
    // The data folder's parent is a regular file: nothing can be created there.
    QDir(m_home.filePath(u"data/Vantoro"_s)).removeRecursively();
    // A regular file at the data folder's parent means the data folder cannot be created.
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
    // The child was posted, so closing goes straight to saving, and saving fails.
    ASSERT_TRUE(m_x.closeWindow(window));

    const QString box = m_x.waitForWindow(u"Application Error"_s);
    ASSERT_FALSE(box.isEmpty());
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, box}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Return"_s}));
    EXPECT_EQ(exitCode(), 1);

    const QString documents = m_home.filePath(u"Documents"_s);
    // The rescue copy's name holds a variable part, hence the wildcard. Exactly one copy must
    // exist.
    const QStringList rescued = QDir(documents).entryList({u"Dados-resgate-*.xml"_s});
    ASSERT_EQ(rescued.size(), 1) << "the rescue copy goes to the documents folder";
    Register data;
    DataFile(documents + u'/' + rescued.first()).open(data);
    ASSERT_EQ(data.recordCount(), 1);
    EXPECT_EQ(data.record(0)[0], u"BIA"_s);
}

} // namespace
} // namespace zimbrel::test

namespace zimbrel::test {
namespace {

// The client size xdotool reports for a window, as "W x H".
QString windowSize(const XSession& x, const QString& window) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, x.display());
    process.setProcessEnvironment(environment);
    process.start(u"xdotool"_s, {u"getwindowgeometry"_s, u"--shell"_s, window});
    process.waitForFinished(10000);
    QString width;
    QString height;
    // Reads the shell-form output line by line. "WIDTH=800" loses its 6-character prefix and
    // "HEIGHT=600" its 7-character one, giving "800 x 600". If xdotool fails, the result is " x ".
    for (const QString& line : QString::fromLatin1(process.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(u"WIDTH="_s))
            width = line.mid(6);
        if (line.startsWith(u"HEIGHT="_s))
            height = line.mid(7);
    }
    return width + u" x "_s + height;
}

TEST_F(Program, PrintOnTheListShowsThePreviewAndEscapeClosesItKeepingItsPlace) {
    start();
    const QString window = m_x.waitForWindow(mainWindow);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, window}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Right"_s})); // the tab strip has the focus: "Listagem"
    // "Imprimir" stands at the right of the list page, under the tab strip.
    ASSERT_TRUE(m_x.xdotool(
        {u"mousemove"_s, u"--window"_s, window, u"675"_s, u"45"_s, u"click"_s, u"1"_s}));
    const QString preview = m_x.waitForWindow(u"Visualizando impressão"_s);
    ASSERT_FALSE(preview.isEmpty());
    // The size is taken while the preview is open, to compare later with what it saved on closing.
    const QString size = windowSize(m_x, preview);

    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, preview}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, u"Escape"_s}));
    // Polls for up to 50 × 100 ms = 5 s for the preview to go away.
    for (int wait = 0; wait < 50 && m_x.hasWindow(u"Visualizando impressão"_s); ++wait)
        QThread::msleep(100);
    EXPECT_FALSE(m_x.hasWindow(u"Visualizando impressão"_s));

    // The placement lands under XDG_DATA_HOME, which start() set to the home's data folder.
    QSettings placement(homePath(u"data/RBuilder/RBuilder.ini"_s), QSettings::IniFormat);
    EXPECT_EQ(u"%1 x %2"_s
                  .arg(placement.value(u"PreviewForm/Width"_s).toString(),
                       placement.value(u"PreviewForm/Height"_s).toString())
                  .toStdString(),
              size.toStdString());
    ASSERT_TRUE(m_x.closeWindow(window));
    EXPECT_EQ(exitCode(), 0);
}

} // namespace
} // namespace zimbrel::test
