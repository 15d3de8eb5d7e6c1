/*
 * Shared steps of the output benchmarks: a register filled from a freshly written data file, and
 * one run of the whole page stream through a format's writer. Peak memory is measured by starting
 * this same program again with "--peak", format and count; runPeakRequest answers by printing the
 * figure for the parent to read.
 */
#include "OutputRuns.h"

#include "ChildrenFile.h"
#include "Measures.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/output/FileFormats.h"
#include "labels/output/SelectedPageStream.h"
#include "register/DataFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <fstream>

using namespace Qt::Literals::StringLiterals;
using namespace zimbrel;

void openChildren(Register& data, const QTemporaryDir& dir, int count) {
    const QString path = dir.filePath(u"Dados%1.xml"_s.arg(count));
    QFile file(path);
    // A failure to write ends the whole benchmark.
    if (!file.open(QIODevice::WriteOnly) || file.write(childrenFile(count)) < 0)
        std::abort();
    file.close();
    DataFile(path).open(data);
}

QString writeOurs(const QString& format, const LabelDefinition& definition, Register& data,
                  const QString& path) {
    RegisterRecordSource records(data, definition.dataPipeline);
    SelectedPageStream stream(definition, records, {});
    // The progress callback always answers true, so the run is never cancelled.
    return fileFormat(format)->write(stream, path, [](int) { return true; });
}

namespace {

const QString peakOption = u"--peak"_s;

int printPeakGrowth(const QString& format, int count) {
    const QTemporaryDir dir;
    Register data;
    openChildren(data, dir, count);
    const LabelDefinition definition = builtInDefinition();
    // Writing 5 to clear_refs resets the kernel's peak (VmHWM) to the current resident size, so
    // the later VmHWM covers only the run.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = statusMiB("VmRSS:");
    const QString path = dir.filePath(u"Report."_s + fileFormat(format)->defaultExtension());
    if (!writeOurs(format, definition, data, path).isEmpty())
        return 1;
    std::printf("%.1f\n", statusMiB("VmHWM:") - before);
    return 0;
}

} // namespace

double peakGrowthInOwnProcess(const QString& format, int count) {
    QProcess self;
    self.start(QCoreApplication::applicationFilePath(),
               {peakOption, format, QString::number(count)});
    // There is no timeout; a child that fails to finish or exits nonzero gives -1.
    if (!self.waitForFinished(-1) || self.exitCode() != 0)
        return -1;
    return self.readAllStandardOutput().trimmed().toDouble();
}

std::optional<int> runPeakRequest(const QStringList& arguments) {
    // arguments[0] is the program itself, so a request is exactly "--peak", a format and a count.
    if (arguments.size() != 4 || arguments[1] != peakOption)
        return std::nullopt;
    return printPeakGrowth(arguments[2], arguments[3].toInt());
}
