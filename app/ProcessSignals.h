#pragma once

#include <QObject>

class QSocketNotifier;

namespace zimbrel {

// The signals the desktop sends the program, turned into Qt signals on the
// main thread: SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, Ctrl+C in a
// terminal) ask it to end, SIGUSR1 (a second copy started) to bring its
// window forward. One per process; until it exists the system's default
// actions apply.
class ProcessSignals : public QObject {
    Q_OBJECT

public:
    explicit ProcessSignals(QObject* parent = nullptr);
    ~ProcessSignals() override;

Q_SIGNALS:
    void endRequested();
    void comeForwardRequested();

private:
    void readPending();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace zimbrel
