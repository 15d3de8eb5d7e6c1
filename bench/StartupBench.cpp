// Time from process start to the main window shown and back to exit, against
// a bare Qt Widgets program that shows one empty window and quits, in the
// same run: Zimbrel with an empty register and with 100,000 children, and
// beside them the data file's opening time as datafile_bench measures it.
// Run it on a display (for instance under xvfb-run). The programs take
// turns, so a busy moment of the machine falls on all of them alike; ratios
// and differences are taken within each round, and every figure is the
// median over the rounds.

#include "ChildrenFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

using namespace Qt::Literals::StringLiterals;

extern char** environ;

namespace {

constexpr int rounds = 31;
constexpr std::chrono::milliseconds restBeforeStart(200);

struct Times {
    double wallMs = 0;
    double processorMs = 0;
};

struct Program {
    QString path;
    QString home;
};

double milliseconds(const timeval& time) {
    return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

// Starts the program with HOME and the data folder under home and waits for
// it; false when it could not start or did not end with exit code 0.
bool timeOnce(const Program& program, Times& times) {
    qputenv("HOME", program.home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (program.home + u"/data"_s).toLocal8Bit());
    const QByteArray path = program.path.toLocal8Bit();
    char* arguments[] = {const_cast<char*>(path.constData()), nullptr};
    // Every start begins from a machine at rest, whatever ran before it.
    std::this_thread::sleep_for(restBeforeStart);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, path.constData(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    times.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    times.processorMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool writeRegister(const QString& home, int children) {
    const QString folder = home + u"/data/Vantoro/Zimbrel"_s;
    QDir().mkpath(folder);
    QFile file(folder + u"/Dados.xml"_s);
    return file.open(QIODevice::WriteOnly) && file.write(childrenFile(children)) >= 0;
}

// The opening time datafile_bench reports for the file, in ms, or a
// negative number when it failed.
double dataFileOpenMs(const QString& folder, const QString& file) {
    std::this_thread::sleep_for(restBeforeStart);
    QProcess bench;
    bench.start(folder + u"/datafile_bench"_s, {u"--open-only"_s, file});
    if (!bench.waitForFinished(120'000) || bench.exitCode() != 0)
        return -1;
    return bench.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    const QTemporaryDir empty;
    const QTemporaryDir full;
    if (!writeRegister(full.path(), 100'000))
        return 1;
    const QString fullFile = full.filePath(u"data/Vantoro/Zimbrel/Dados.xml"_s);
    // As in a desktop session; Qt warns on every start without it.
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    const Program bare{folder + u"/startup_bare"_s, empty.path()};
    const Program zimbrelEmpty{folder + u"/startup_zimbrel"_s, empty.path()};
    const Program zimbrelFull{folder + u"/startup_zimbrel"_s, full.path()};
    QList<double> bareWall, bareProcessor, emptyWall, emptyProcessor, fullWall;
    QList<double> wallRatio, processorRatio, fullOverEmpty, openMs;
    // One untimed round first, so that every program starts from warm caches.
    for (int round = -1; round < rounds; ++round) {
        Times bareTimes, emptyTimes, fullTimes;
        if (!timeOnce(bare, bareTimes) || !timeOnce(zimbrelEmpty, emptyTimes) ||
            !timeOnce(zimbrelFull, fullTimes)) {
            std::fprintf(stderr, "a program failed to run\n");
            return 1;
        }
        const double open = dataFileOpenMs(folder, fullFile);
        if (open < 0) {
            std::fprintf(stderr, "datafile_bench failed to run\n");
            return 1;
        }
        if (round < 0)
            continue;
        bareWall.append(bareTimes.wallMs);
        bareProcessor.append(bareTimes.processorMs);
        emptyWall.append(emptyTimes.wallMs);
        emptyProcessor.append(emptyTimes.processorMs);
        fullWall.append(fullTimes.wallMs);
        wallRatio.append(emptyTimes.wallMs / bareTimes.wallMs);
        processorRatio.append(emptyTimes.processorMs / bareTimes.processorMs);
        fullOverEmpty.append(fullTimes.wallMs - emptyTimes.wallMs);
        openMs.append(open);
    }

    std::printf("bare Qt window:            %7.1f ms wall, %7.1f ms processor\n", median(bareWall),
                median(bareProcessor));
    std::printf("Zimbrel, empty register:   %7.1f ms wall, %7.1f ms processor\n", median(emptyWall),
                median(emptyProcessor));
    std::printf("  per round: %.2f x bare wall (goal <= 1.5), %.2f x bare processor\n",
                median(wallRatio), median(processorRatio));
    std::printf("Zimbrel, 100,000 children: %7.1f ms wall\n", median(fullWall));
    std::printf("  per round: %.1f ms over empty; the data file's opening time %.1f ms "
                "(goal: over empty <= opening time)\n",
                median(fullOverEmpty), median(openMs));
    return 0;
}
