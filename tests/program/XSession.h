#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

struct _XDisplay;

namespace zimbrel::test {

// A private X server (Xvfb) for one test, and what a person does on it:
// waiting for a window, typing, clicking, closing a window as a window
// manager would (WM_DELETE_WINDOW).
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    // Ends the X server at once, as a display that goes away.
    void stopServer();
    const QString& display() const { return m_display; }

    // The id of the first window whose name matches, or empty on timeout.
    QString waitForWindow(const QString& name, int milliseconds = 10000) const;
    bool hasWindow(const QString& name) const;
    bool xdotool(const QStringList& arguments) const;
    bool closeWindow(const QString& windowId) const;
    // The screen's root window: it takes a close request and ignores it.
    QString rootWindow() const;

private:
    // A connection of our own to the server, tried again while the server
    // refuses; null when it never accepts.
    _XDisplay* connect() const;
    // xdotool's output, or nothing when it failed or ran out of time.
    std::optional<QByteArray> runXdotool(const QStringList& arguments, int milliseconds) const;

    QProcess m_server;
    QString m_display;
};

} // namespace zimbrel::test
