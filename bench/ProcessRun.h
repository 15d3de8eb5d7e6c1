#pragma once

#include <QString>
#include <QStringList>

// A whole process's cost: its wall time, its processor time (user and
// system, fairer than wall time on a busy machine) and the peak resident size
// the kernel reports for it once it has ended.
struct ProcessCost {
    bool succeeded = false;
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMiB = 0;
};

// How to start a process: extra environment settings ("NAME=value") and the
// folder it works in, when not this process's.
struct ProcessStart {
    QStringList environment;
    QString folder;
};

// Runs the program with those arguments to its end, its output and errors
// thrown away.
ProcessCost runProcess(const QString& program, const QStringList& arguments,
                       const ProcessStart& start = {});
