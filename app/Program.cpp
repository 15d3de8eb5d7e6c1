#include "Program.h"

#include "AlreadyOpenNotice.h"
#include "ErrorBoxes.h"
#include "ErrorText.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "ProcessSignals.h"
#include "ProgramIcon.h"
#include "StyleManager.h"
#include "ThemeRegistry.h"
#include "WindowPlacement.h"
#include "ZimbrelApplication.h"
#include "core/DataFolder.h"
#include "register/DataFileLock.h"

#include <QDialog>
#include <QScreen>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

std::unique_ptr<MainWindow> createMainWindow() {
    return std::make_unique<MainWindow>();
}

// Whatever ended the event loop, a pending change that posts is kept: the
// close box has settled it already unless the desktop ended the run.
void tearDown(MainWindow& window) {
    window.settlePendingChangeWithoutAsking();
    window.hide();
    window.closeRegister();
}

// Every modal window closes as its close box would close it (a question
// takes its Cancel), and every event loop ends, the nested ones first.
void endWithoutAsking() {
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
        if (modal->isVisible())
            break;
    }
    QCoreApplication::exit(0);
}

// When the display goes away Qt ends the process with exit() from inside the
// event loop; the register is written all the same, with nothing to show.
MainWindow* windowToSaveAtExit = nullptr;

void saveAtExit() {
    MainWindow* window = std::exchange(windowToSaveAtExit, nullptr);
    if (!window)
        return;
    try {
        window->settlePendingChangeWithoutAsking();
        window->closeRegister();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", qPrintable(innermostMessage(error)));
    }
}

} // namespace

int runZimbrel(int& argc, char** argv, const std::function<void(MainWindow&)>& afterShow) {
    ZimbrelApplication application(argc, argv);
    // Before the lock: a second copy asking this one forward must find the
    // handler, not the default action that would end this copy.
    ProcessSignals processSignals;
    QObject::connect(&processSignals, &ProcessSignals::endRequested, &application,
                     endWithoutAsking);
    ProgramIcon icon;
    ensureTahoma();
    trySetStyle(ThemeRegistry({u":/themes"_s}), u"Windows10 Blue"_s);

    DataFileLock lock(dataFilePath());
    if (lock.acquire() == DataFileLock::Outcome::HeldElsewhere) {
        if (const std::optional<qint64> holder = lock.holder())
            ::kill(pid_t(*holder), SIGUSR1);
        showAlreadyOpenNotice();
        return 1;
    }

    std::unique_ptr<MainWindow> window;
    try {
        window = createMainWindow();
    } catch (const std::exception& error) {
        showStartupError(error, reinterpret_cast<const void*>(&createMainWindow));
        return 1;
    }
    QObject::connect(&processSignals, &ProcessSignals::comeForwardRequested, window.get(),
                     &MainWindow::comeForward);
    static const bool savesAtExit = std::atexit(saveAtExit) == 0;
    if (savesAtExit)
        windowToSaveAtExit = window.get();
    ZimbrelApplication::setWindowIcon(icon.icon());
    window->move(desktopCentre(window->screen()->virtualGeometry(), window->frameSize()));
    window->show();
    if (afterShow)
        afterShow(*window);
    ZimbrelApplication::exec();

    windowToSaveAtExit = nullptr;
    try {
        tearDown(*window);
    } catch (const std::exception& error) {
        showStartupError(error, reinterpret_cast<const void*>(&tearDown));
        return 1;
    }
    return 0;
}

} // namespace zimbrel
