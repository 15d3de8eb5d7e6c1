#include "ProcessSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace zimbrel {

namespace {

constexpr std::array handledSignals{SIGTERM, SIGHUP, SIGINT, SIGUSR1};

// The handler may only write: each signal's number goes down a pipe that the
// event loop reads.
int writeEnd = -1;

void onSignal(int number) {
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

ProcessSignals::ProcessSignals(QObject* parent)
    : QObject(parent) {
    Q_ASSERT(writeEnd < 0);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("no pipe for the process signals: %s", strerror(errno));
    writeEnd = ends[1];
    m_notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ProcessSignals::readPending);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : handledSignals)
        ::sigaction(number, &action, nullptr);
}

// Past this point the run is over: an end request may end the process at
// once, and a copy asking this one forward must not end it.
ProcessSignals::~ProcessSignals() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    for (const int number : handledSignals) {
        action.sa_handler = number == SIGUSR1 ? SIG_IGN : SIG_DFL;
        ::sigaction(number, &action, nullptr);
    }
    ::close(std::exchange(writeEnd, -1));
    ::close(int(m_notifier->socket()));
}

void ProcessSignals::readPending() {
    char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(int(m_notifier->socket()), numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            if (numbers[i] == SIGUSR1)
                Q_EMIT comeForwardRequested();
            else
                Q_EMIT endRequested();
        }
    }
}

} // namespace zimbrel
