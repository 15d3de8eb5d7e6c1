#pragma once

#include "XSession.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zimbrel::test {

extern const QString mainWindow;
// The caption of the program's message boxes: its executable's name.
extern const QString programTitle;

// Where the navigator's buttons stand in the window: ten of 72 x 55 from
// (8, 423).
QStringList navigatorClick(const QString& window, int button);

// The program started as a user starts it, on a private X server, with a
// home and a data folder of its own.
class Program : public testing::Test {
protected:
    void SetUp() override;

    QString dataFilePath() const;
    QString homePath(const QString& relative) const { return m_home.filePath(relative); }

    void start() { start(m_program); }
    void start(QProcess& program);
    // Waits for the program to end and gives its exit code; -1 when it
    // crashed or had to be stopped.
    int exitCode() { return exitCode(m_program); }
    int exitCode(QProcess& program);

    // Answers the question asked on closing with a pending change.
    void answerSaveQuestion(const QString& keys);

    XSession m_x;
    QTemporaryDir m_home;
    QProcess m_program;
};

} // namespace zimbrel::test
