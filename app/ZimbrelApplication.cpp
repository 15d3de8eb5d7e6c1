/*
 * Names the application and turns standard exceptions thrown during event delivery into an error
 * box.
 */
#include "ZimbrelApplication.h"

#include "ErrorBoxes.h"
#include "ErrorText.h"

namespace zimbrel {

ZimbrelApplication::ZimbrelApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    setApplicationName(applicationTitle(applicationFilePath()));
}

bool ZimbrelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        // The exception is shown over the active window and the event counts as handled, so the
        // event loop keeps running.
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showStandardError(activeWindow(), error);
        return true;
    }
}

} // namespace zimbrel
