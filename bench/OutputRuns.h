#pragma once

#include "labels/definition/LabelDefinition.h"
#include "register/Register.h"

#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// What the output benchmarks share: a register read from a data file, a run
// to a file as the print dialog's "OK" sends it, and the peak memory of such
// a run measured in a fresh process.

template <typename Run> double milliseconds(Run run) {
    QElapsedTimer clock;
    clock.start();
    run();
    return double(clock.nsecsElapsed()) / 1e6;
}

// A register read from a data file of that many children, as the program
// opens it.
void openChildren(zimbrel::Register& data, const QTemporaryDir& dir, int count);

// All the pages, in the given format; the writer's error, or empty.
QString writeOurs(const QString& format, const zimbrel::LabelDefinition& definition,
                  zimbrel::Register& data, const QString& path);

// How far the peak resident size rose over a run of that many children in
// the format, in MiB, in a fresh process of this program (-1 when it
// failed). The program's main() must first hand its arguments to
// runPeakRequest.
double peakGrowthInOwnProcess(const QString& format, int count);
// When the arguments ask for a peak, measures it, prints it and returns the
// exit code; otherwise returns nothing.
std::optional<int> runPeakRequest(const QStringList& arguments);
