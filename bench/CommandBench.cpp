// Labels from a data file as whole processes, run one after another on the
// same children: the program's command (zimbrel-labels, the data file to a
// PDF), glabels-3-batch (the same children as a CSV merged into
// glabels/zimbrel-labels.glabels, the same sheet and items) and the floor
// (floor_labels: the same data file read by the register, one sheet's
// points worked out once, then each child's values drawn at its position's
// points with drawText and the emblem with drawImage, to a QPdfWriter).
// Wall time and peak resident size of each process. Goals: ours at least 15
// times faster than glabels at 1,000 children and 200 times at 10,000, at
// most 1.3 times the floor, peak memory flat from 1,000 to 100,000 children.
//
// glabels-3-batch comes from the Debian package glabels (apt-get install
// glabels); without it its column is left out. It needs no display. It
// grows faster than the children, in time and still more in memory: at
// 10,000 about 7 minutes of processor time and 11 GB; --quick leaves that
// run out. Its growth steepens, so no estimate stands in for it.
// Ours and the floor: medians of three runs; glabels: one run. Processor
// time (user and system) beside wall time, as the fairer figure on a busy
// machine.

#include "ChildrenFile.h"
#include "Measures.h"
#include "ProcessRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int runs = 3;

bool save(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The median times of a few runs and the highest peak among them.
std::optional<ProcessCost> measure(const QString& program, const QStringList& arguments,
                                   const ProcessStart& start, int times) {
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    ProcessCost cost{.succeeded = true};
    for (int run = 0; run < times; ++run) {
        const ProcessCost process = runProcess(program, arguments, start);
        if (!process.succeeded) {
            std::fprintf(stderr, "failed: %s %s\n", qPrintable(program),
                         qPrintable(arguments.join(u' ')));
            return std::nullopt;
        }
        seconds.push_back(process.seconds);
        cpuSeconds.push_back(process.cpuSeconds);
        cost.peakMiB = std::max(cost.peakMiB, process.peakMiB);
    }
    cost.seconds = median(seconds);
    cost.cpuSeconds = median(cpuSeconds);
    return cost;
}

class Bench {
public:
    explicit Bench(const QString& folder)
        : m_folder(folder)
        , m_glabels(QStandardPaths::findExecutable(u"glabels-3-batch"_s)) {
        QDir().mkpath(dataHome());
        QFile::copy(QStringLiteral(ZIMBREL_GLABELS_TEMPLATE), path(u"zimbrel-labels.glabels"_s));
        QFile::copy(QStringLiteral(ZIMBREL_EMBLEM), path(u"emblem.png"_s));
    }

    bool hasGlabels() const { return !m_glabels.isEmpty(); }

    void writeChildren(int count) const {
        if (!save(data(count), childrenFile(count)) || !save(csv(count), childrenCsv(count)))
            std::abort();
    }

    std::optional<ProcessCost> ours(int count) const {
        // A data home without a template: the command takes the one shipped
        // beside it in the build.
        return measure(QStringLiteral(ZIMBREL_LABELS_COMMAND),
                       {u"--data"_s, data(count), u"-o"_s, path(u"ours.pdf"_s)},
                       {{u"XDG_DATA_HOME="_s + dataHome(), u"QT_QPA_PLATFORM=offscreen"_s}, {}},
                       runs);
    }

    std::optional<ProcessCost> floor(int count) const {
        return measure(QStringLiteral(ZIMBREL_FLOOR_COMMAND), {data(count), path(u"floor.pdf"_s)},
                       {{u"QT_QPA_PLATFORM=offscreen"_s}, {}}, runs);
    }

    // The template's emblem is named relative to the working folder.
    std::optional<ProcessCost> glabels(int count) const {
        return measure(m_glabels,
                       {u"-i"_s, csv(count), u"-o"_s, path(u"glabels.pdf"_s),
                        path(u"zimbrel-labels.glabels"_s)},
                       {{}, m_folder}, 1);
    }

private:
    QString path(const QString& name) const { return m_folder + u'/' + name; }
    QString dataHome() const { return path(u"data-home"_s); }
    QString data(int count) const { return path(u"children%1.xml"_s.arg(count)); }
    QString csv(int count) const { return path(u"children%1.csv"_s.arg(count)); }

    QString m_folder;
    QString m_glabels;
};

QString cell(const std::optional<ProcessCost>& cost) {
    if (!cost)
        return u"%1 %2 %3"_s.arg(u"-"_s, 8).arg(u"-"_s, 8).arg(u"-"_s, 8);
    return u"%1 %2 %3"_s.arg(cost->seconds, 8, 'f', 2)
        .arg(cost->cpuSeconds, 8, 'f', 2)
        .arg(cost->peakMiB, 8, 'f', 1);
}

QString ratios(const std::optional<ProcessCost>& a, const std::optional<ProcessCost>& b) {
    if (!a || !b)
        return u"%1 %2"_s.arg(u"-"_s, 6).arg(u"-"_s, 6);
    return u"%1 %2"_s.arg(a->seconds / b->seconds, 6, 'f', 2)
        .arg(a->cpuSeconds / b->cpuSeconds, 6, 'f', 2);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool quick = arguments.contains(u"--quick"_s);
    // --keep FOLDER: the data files and the last PDFs stay there, to be looked at.
    const qsizetype keep = arguments.indexOf(u"--keep"_s);
    const QTemporaryDir dir;
    const QString folder =
        keep > 0 && keep + 1 < arguments.size() ? arguments[keep + 1] : dir.path();
    QDir().mkpath(folder);
    Bench bench(folder);
    if (!bench.hasGlabels())
        std::printf("glabels-3-batch not found (apt-get install glabels): its column is "
                    "left out.\n");

    const std::array counts{1000, 2000, 4000, 10000, 100000};
    std::printf("children  zimbrel-labels              floor_labels                "
                "glabels-3-batch             ours/floor     glabels/ours\n"
                "          wall s    cpu s  peak MiB   wall s    cpu s  peak MiB   "
                "wall s    cpu s  peak MiB    wall    cpu    wall    cpu\n");
    for (const int count : counts) {
        bench.writeChildren(count);
        const std::optional<ProcessCost> ours = bench.ours(count);
        const std::optional<ProcessCost> floor = bench.floor(count);
        std::optional<ProcessCost> glabels;
        if (bench.hasGlabels() && (count <= 4000 || (count == 10000 && !quick)))
            glabels = bench.glabels(count);
        std::printf("%7d  %s  %s  %s  %s  %s\n", count, qPrintable(cell(ours)),
                    qPrintable(cell(floor)), qPrintable(cell(glabels)),
                    qPrintable(ratios(ours, floor)), qPrintable(ratios(glabels, ours)));
        std::fflush(stdout);
    }
    std::printf("goals: ours/floor at most 1.30; glabels/ours at least 15 at 1,000 and 200 at "
                "10,000; ours' peak flat.\n");
    return 0;
}
