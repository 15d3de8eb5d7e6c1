// Data file speed and memory on 100,000 children: opening Dados.xml and
// writing it back, against the floor of `xmllint --noout` parsing the same
// file. Each opening runs in a fresh process so that its peak memory is its
// own: run without arguments; the program calls itself with --open FILE.

#include "ChildrenFile.h"
#include "register/DataFile.h"
#include "register/Register.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// A figure of /proc/self/status in kilobytes: VmRSS (resident now) or VmHWM
// (peak resident since this program started).
long statusKilobytes(QByteArrayView key) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// In a fresh process: opens the file, then edits one child and writes the
// register back; prints "open-ms write-ms baseline-kB peak-kB". Without
// writing back, prints "open-ms" alone.
int measureOpening(const QString& path, bool writeBack) {
    const long baseline = statusKilobytes("VmRSS:");
    zimbrel::Register data;
    zimbrel::DataFile file(path);
    QElapsedTimer timer;
    timer.start();
    file.open(data);
    const qint64 openNs = timer.nsecsElapsed();
    const long peak = statusKilobytes("VmHWM:");
    if (!writeBack) {
        std::printf("%.1f\n", openNs / 1e6);
        return 0;
    }
    data.edit();
    data.setValue(1, u"9"_s);
    data.post();
    timer.restart();
    file.close(data);
    const qint64 writeNs = timer.nsecsElapsed();
    std::printf("%.1f %.1f %ld %ld\n", openNs / 1e6, writeNs / 1e6, baseline, peak);
    return 0;
}

double xmllintMs(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    QProcess xmllint;
    xmllint.start(u"xmllint"_s, {u"--noout"_s, path});
    if (!xmllint.waitForFinished(-1) || xmllint.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

constexpr int childCount = 100'000;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArrayView(argv[1]) == "--open")
        return measureOpening(QString::fromLocal8Bit(argv[2]), true);
    if (argc == 3 && QByteArrayView(argv[1]) == "--open-only")
        return measureOpening(QString::fromLocal8Bit(argv[2]), false);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"Dados.xml"_s);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(childrenFile(childCount)) < 0)
        return 1;
    out.close();
    const double megabytes = QFileInfo(path).size() / 1e6;
    std::printf("file: %d children, %.1f MB\n", childCount, megabytes);

    constexpr int runs = 5;
    QList<double> opens, writes, floors;
    long baseline = 0;
    long peak = 0;
    for (int run = 0; run < runs; ++run) {
        floors.append(xmllintMs(path));
        QProcess self;
        self.start(QCoreApplication::applicationFilePath(), {u"--open"_s, path});
        self.waitForFinished(-1);
        const QList<QByteArray> figures = self.readAllStandardOutput().trimmed().split(' ');
        if (self.exitCode() != 0 || figures.size() != 4)
            return 1;
        opens.append(figures[0].toDouble());
        writes.append(figures[1].toDouble());
        baseline = figures[2].toLong();
        peak = figures[3].toLong();
    }
    const auto best = [](const QList<double>& values) {
        return *std::min_element(values.begin(), values.end());
    };
    std::printf("xmllint --noout: %.1f ms (best of %d)\n", best(floors), runs);
    std::printf("open:  %.1f ms = %.2f x xmllint (goal <= 2)\n", best(opens),
                best(opens) / best(floors));
    std::printf("write: %.1f ms = %.2f x open (goal <= 1)\n", best(writes),
                best(writes) / best(opens));
    const double grownMb = (peak - baseline) / 1e3;
    std::printf("memory: %.1f MB at start, %.1f MB peak while opening; growth %.1f MB = %.2f x "
                "file (goal <= 4)\n",
                baseline / 1e3, peak / 1e3, grownMb, grownMb / megabytes);
    return 0;
}
