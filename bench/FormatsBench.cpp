// The document formats' speed and memory: 10,000 children (1,000 pages)
// written in each of them as the print dialog's "OK" writes them (a register
// read from its data file, the layout engine, the format's writer), against
// the PDF path in the same run (goal: each at most 2 times its time); and
// the peak resident size's growth over a run of 1,000 and of 10,000
// children in each, each in a fresh process (goal: flat). Offscreen; times
// are medians of three. Format names given as arguments time those alone.

#include "Measures.h"
#include "OutputRuns.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/output/FileFormats.h"
#include "labels/output/PageOutput.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace zimbrel;

namespace {

const QStringList documentFormats{u"ArchiveFile"_s, u"TextFile"_s,   u"ReportTextFile"_s,
                                  u"Metafile"_s,    u"RTF"_s,        u"DOC"_s,
                                  u"DOCFORM"_s,     u"XLSData"_s,    u"XLSReport"_s,
                                  u"XlsxData"_s,    u"XlsxReport"_s, u"HTMLFile"_s};

// The median time of three runs in the format, or -1 when writing fails.
double writeTime(const QString& format, Register& data, const QTemporaryDir& dir) {
    const LabelDefinition definition = builtInDefinition();
    // Each format in a folder of its own: the picture-like ones write a file a page.
    const QString folder = dir.filePath(format);
    QDir().mkpath(folder);
    const QString path = folder + u"/Report."_s + fileFormat(format)->defaultExtension();
    if (!writeOurs(format, definition, data, path).isEmpty())
        return -1;
    std::vector<double> times;
    for (int run = 0; run < 3; ++run)
        times.push_back(milliseconds([&] { writeOurs(format, definition, data, path); }));
    return median(times);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (const std::optional<int> exitCode = runPeakRequest(application.arguments()))
        return *exitCode;

    const QTemporaryDir dir;
    Register data;
    openChildren(data, dir, 10000);
    const double pdf = writeTime(u"PDF"_s, data, dir);
    std::printf("10,000 children; goals: at most 2 times the PDF path, memory flat\n");
    std::printf("%-16s %9s %9s %14s %14s\n", "format", "ms", "x PDF", "peak 1k MiB",
                "peak 10k MiB");
    std::printf("%-16s %9.0f %9.2f %14.1f %14.1f\n", "PDF", pdf, 1.0,
                peakGrowthInOwnProcess(u"PDF"_s, 1000), peakGrowthInOwnProcess(u"PDF"_s, 10000));
    const QStringList chosen = application.arguments().mid(1);
    for (const QString& format : chosen.isEmpty() ? documentFormats : chosen) {
        const double time = writeTime(format, data, dir);
        if (time < 0) {
            std::printf("%-16s %9s\n", qPrintable(format), "failed");
            continue;
        }
        std::printf("%-16s %9.0f %9.2f %14.1f %14.1f\n", qPrintable(format), time, time / pdf,
                    peakGrowthInOwnProcess(format, 1000), peakGrowthInOwnProcess(format, 10000));
        std::fflush(stdout);
    }
    return 0;
}
