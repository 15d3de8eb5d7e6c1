/*
 * Helpers that start the program under test as a user would: on the test's private X server, with
 * a temporary home and data folder. SetUp builds that home or skips the test, start() launches the
 * program into it, and exitCode() waits for the program to end. The navigator and save-question
 * helpers act on the windows it shows.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {

const QString mainWindow = u"Cadastro de Zimbrel - Vantoro Revizerodi"_s;
const QString programTitle = u"Zimbrel"_s;

QStringList navigatorClick(const QString& window, int button) {
    // Clicks the centre of a navigator button: x is 8 + button·72 + 36 and y is 450, near the
    // middle of the 55-high row that starts at 423. Button 7 gives x = 548; button 4 gives x =
    // 332.
    return {u"mousemove"_s, u"--window"_s, window, QString::number(8 + button * 72 + 36),
            u"450"_s,       u"click"_s,    u"1"_s};
}

void Program::SetUp() {
    // On a developer's machine without Xvfb these tests stand aside; in CI
    // they must run, so a missing X server fails them there.
    if (!m_x.isRunning() && qEnvironmentVariableIsSet("CI"))
        FAIL() << "Xvfb could not be started";
    if (!m_x.isRunning())
        GTEST_SKIP() << "Xvfb could not be started";
    // The program keeps its data file under this folder.
    QDir(m_home.path()).mkpath(u"data/Vantoro/Zimbrel"_s);
    QDir(m_home.path()).mkpath(u"runtime"_s);
    // The runtime folder is made owner-only (0700), the mode a runtime directory is expected to
    // have.
    QFile::setPermissions(m_home.filePath(u"runtime"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString Program::dataFilePath() const {
    return m_home.filePath(u"data/Vantoro/Zimbrel/Dados.xml"_s);
}

void Program::start(QProcess& program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing this keeps an offscreen setting in the test's own environment from keeping the
    // program off the private X server named by DISPLAY.
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.insert(u"DISPLAY"_s, m_x.display());
    environment.insert(u"HOME"_s, m_home.path());
    environment.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_home.filePath(u"runtime"_s));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZIMBREL_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted(5000));
}

int Program::exitCode(QProcess& program) {
    // Waits at most 15 s. A program still running then is recorded as a failure and killed, so the
    // next start does not meet a live copy.
    if (!program.waitForFinished(15000)) {
        ADD_FAILURE() << "the program is still running";
        program.kill();
        program.waitForFinished();
        return -1;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

void Program::answerSaveQuestion(const QString& keys) {
    // The question box is found by its exact caption. It is then focused before the keys are sent,
    // so a key such as "alt+s" reaches its buttons.
    const QString question = m_x.waitForWindow(programTitle);
    ASSERT_FALSE(question.isEmpty()) << "the program asks before closing";
    ASSERT_TRUE(m_x.xdotool({u"windowfocus"_s, u"--sync"_s, question}));
    ASSERT_TRUE(m_x.xdotool({u"key"_s, keys}));
}

} // namespace zimbrel::test
