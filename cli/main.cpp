// The headless label command: the program's layout and outputs without its
// window.

#include "LabelCommand.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// Qt's notes and warnings are for developers; the user sees the command's
// own words, and Qt's only when something is really wrong.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(keepSeriousMessages);
    // Nothing is ever shown: pages are painted offscreen, display or not.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return zimbrel::runLabelCommand(QCoreApplication::arguments());
}
