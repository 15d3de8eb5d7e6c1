/*
 * Runs a private Xvfb server and gives the tests its display, plus two ways to act on it: xdotool
 * subprocesses, and a direct Xlib connection used to send close requests. Both retry while the
 * server refuses a new client, up to connectionAttempts times. The display string read at
 * construction is the state they share. An empty display means the server never came up, and
 * isRunning() reports that.
 */
#include "XSession.h"

#include <QProcessEnvironment>
#include <QThread>

#include <X11/Xlib.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {

namespace {

// The X server now and then refuses a new client for a moment (its connect()
// fails with EAGAIN soon after another client left), and X clients do not
// try again by themselves; every request of the session does.
constexpr int connectionAttempts = 50;
constexpr int millisecondsBetweenAttempts = 10;

} // namespace

XSession::XSession() {
    // Xvfb picks a free display and writes its number to the given fd.
    m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s,
                               u"-nolisten"_s, u"tcp"_s});
    if (!m_server.waitForStarted(5000))
        return;
    // waitForReadyRead can return before a whole line has arrived. The loop waits again until one
    // does, or gives up after 5 s with no new data. Output "99\n" becomes ":99".
    while (m_server.waitForReadyRead(5000)) {
        if (m_server.canReadLine()) {
            m_display = u":"_s + QString::fromLatin1(m_server.readLine()).trimmed();
            return;
        }
    }
}

XSession::~XSession() {
    // Terminate lets the server end normally; stopServer kills it instead, to imitate a display
    // that vanishes.
    m_server.terminate();
    m_server.waitForFinished(5000);
}

void XSession::stopServer() {
    m_server.kill();
    m_server.waitForFinished(5000);
}

std::optional<QByteArray> XSession::runXdotool(const QStringList& arguments,
                                               int milliseconds) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, m_display);
    // Only the "Can't open display" failure is retried. Any other non-zero exit, or a run that
    // takes longer than milliseconds, ends the attempts at once with nothing.
    for (int attempt = 0; attempt < connectionAttempts; ++attempt) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(u"xdotool"_s, arguments);
        if (!process.waitForFinished(milliseconds)) {
            process.kill();
            process.waitForFinished();
            return std::nullopt;
        }
        if (process.exitCode() == 0)
            return process.readAllStandardOutput();
        if (!process.readAllStandardError().contains("Can't open display"))
            return std::nullopt;
        QThread::msleep(millisecondsBetweenAttempts);
    }
    return std::nullopt;
}

QString XSession::waitForWindow(const QString& name, int milliseconds) const {
    const std::optional<QByteArray> found = runXdotool(
        {u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s, u"^"_s + name + u"$"_s},
        milliseconds);
    if (!found)
        return {};
    // Only the first id is kept when several windows share the name.
    return QString::fromLatin1(*found).section(u'\n', 0, 0).trimmed();
}

bool XSession::hasWindow(const QString& name) const {
    // A short 500 ms wait, used to check whether a window is there now.
    return !waitForWindow(name, 500).isEmpty();
}

bool XSession::xdotool(const QStringList& arguments) const {
    return runXdotool(arguments, 10000).has_value();
}

Display* XSession::connect() const {
    Display* connection = nullptr;
    // The sleep comes only between attempts, so a server that accepts at once costs no delay.
    for (int attempt = 0; attempt < connectionAttempts && !connection; ++attempt) {
        if (attempt > 0)
            QThread::msleep(millisecondsBetweenAttempts);
        connection = XOpenDisplay(m_display.toLatin1().constData());
    }
    return connection;
}

bool XSession::closeWindow(const QString& windowId) const {
    Display* connection = connect();
    if (!connection)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    // The id comes from xdotool's decimal output. An id that does not parse gives 0.
    event.xclient.window = windowId.toULong();
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // The same message a window manager sends when the close box is clicked, so the program
    // handles it as a user's close.
    event.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(connection, event.xclient.window, False, NoEventMask, &event);
    XFlush(connection);
    XCloseDisplay(connection);
    // A non-zero status means only that the event was sent, not that the window closed.
    return sent != 0;
}

QString XSession::rootWindow() const {
    Display* connection = connect();
    if (!connection)
        return {};
    // Written in decimal, the same form closeWindow parses.
    const QString root = QString::number(DefaultRootWindow(connection));
    XCloseDisplay(connection);
    return root;
}

} // namespace zimbrel::test
