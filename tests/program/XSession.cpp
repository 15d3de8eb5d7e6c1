#include "XSession.h"

#include <QProcessEnvironment>

#include <X11/Xlib.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {

XSession::XSession() {
    // Xvfb picks a free display and writes its number to the given fd.
    m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s,
                               u"-nolisten"_s, u"tcp"_s});
    if (!m_server.waitForStarted(5000))
        return;
    while (m_server.waitForReadyRead(5000)) {
        if (m_server.canReadLine()) {
            m_display = u":"_s + QString::fromLatin1(m_server.readLine()).trimmed();
            return;
        }
    }
}

XSession::~XSession() {
    m_server.terminate();
    m_server.waitForFinished(5000);
}

QString XSession::waitForWindow(const QString& name, int milliseconds) const {
    QProcess search;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, m_display);
    search.setProcessEnvironment(environment);
    search.start(u"xdotool"_s, {u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s,
                                u"^"_s + name + u"$"_s});
    if (!search.waitForFinished(milliseconds)) {
        search.kill();
        search.waitForFinished();
        return {};
    }
    return QString::fromLatin1(search.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
}

bool XSession::hasWindow(const QString& name) const {
    return !waitForWindow(name, 500).isEmpty();
}

bool XSession::xdotool(const QStringList& arguments) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, m_display);
    process.setProcessEnvironment(environment);
    process.start(u"xdotool"_s, arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

bool XSession::closeWindow(const QString& windowId) const {
    Display* connection = XOpenDisplay(m_display.toLatin1().constData());
    if (!connection)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = windowId.toULong();
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(connection, event.xclient.window, False, NoEventMask, &event);
    XFlush(connection);
    XCloseDisplay(connection);
    return sent != 0;
}

} // namespace zimbrel::test
