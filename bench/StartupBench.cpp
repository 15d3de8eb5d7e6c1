// Time from process start to the main window shown and back to exit, against
// a bare Qt Widgets program that shows one empty window and quits, in the
// same run: Zimbrel with an empty register and with 100,000 children. Run it
// on a display (for instance under xvfb-run); each figure is the median of
// the runs.

#include "ChildrenFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int runs = 15;

// Median wall time of starting the program until it has exited, in ms.
double medianMs(const QString& program, const QString& home) {
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, home);
        environment.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(program, {});
        if (!process.waitForFinished(120'000) || process.exitCode() != 0) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                         process.readAllStandardError().constData());
            return -1;
        }
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[runs / 2];
}

bool writeRegister(const QString& home, int children) {
    const QString folder = home + u"/data/Vantoro/Zimbrel"_s;
    QDir().mkpath(folder);
    QFile file(folder + u"/Dados.xml"_s);
    return file.open(QIODevice::WriteOnly) && file.write(childrenFile(children)) >= 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    const QTemporaryDir empty;
    const QTemporaryDir full;
    if (!writeRegister(full.path(), 100'000))
        return 1;

    const double bare = medianMs(folder + u"/startup_bare"_s, empty.path());
    const double zimbrelEmpty = medianMs(folder + u"/startup_zimbrel"_s, empty.path());
    const double zimbrelFull = medianMs(folder + u"/startup_zimbrel"_s, full.path());
    std::printf("bare Qt window:            %7.1f ms\n", bare);
    std::printf("Zimbrel, empty register:   %7.1f ms  (%.2f x bare, goal <= 1.5)\n", zimbrelEmpty,
                zimbrelEmpty / bare);
    std::printf("Zimbrel, 100,000 children: %7.1f ms  (%.1f ms over empty; goal: the data "
                "file's opening time)\n",
                zimbrelFull, zimbrelFull - zimbrelEmpty);
    return 0;
}
