/*
 * Runs a program to its end with fork and execve, and reports its wall time, processor time and
 * peak resident size from wait4's usage figures for that one child. The arguments, the environment
 * and the folder are all built as plain strings before the fork.
 */
#include "ProcessRun.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>

#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// These point into the strings, which must stay alive and unchanged until execve; the closing null
// ends the list as execve requires.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

} // namespace

ProcessCost runProcess(const QString& program, const QStringList& arguments,
                       const ProcessStart& start) {
    // All the child needs is made before the fork: after it, only what is
    // safe there.
    std::vector<std::string> argumentTexts{program.toStdString()};
    for (const QString& argument : arguments)
        argumentTexts.push_back(argument.toStdString());
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    // Each setting is split at its first '=', so a value may hold more, and it replaces any
    // setting of the same name.
    for (const QString& setting : start.environment)
        settings.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    std::vector<std::string> environmentTexts;
    for (const QString& setting : settings.toStringList())
        environmentTexts.push_back(setting.toStdString());
    std::vector<char*> argv = pointers(argumentTexts);
    std::vector<char*> envp = pointers(environmentTexts);
    const std::string folder = start.folder.toStdString();

    QElapsedTimer clock;
    clock.start();
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // Exit code 126 for a folder that cannot be entered and 127 for a program that cannot be
        // started both count as failure.
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return {};
    const auto seconds = [](timeval time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MiB; a child killed by a
    // signal does not count as a success.
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, double(clock.nsecsElapsed()) / 1e9,
            seconds(usage.ru_utime) + seconds(usage.ru_stime), double(usage.ru_maxrss) / 1024.0};
}
