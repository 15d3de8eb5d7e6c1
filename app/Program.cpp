#include "Program.h"

#include "ErrorBoxes.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "ProgramIcon.h"
#include "StyleManager.h"
#include "ThemeRegistry.h"
#include "WindowPlacement.h"
#include "ZimbrelApplication.h"

#include <QScreen>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

std::unique_ptr<MainWindow> createMainWindow() {
    return std::make_unique<MainWindow>();
}

void tearDown(MainWindow& window) {
    window.hide();
    window.closeRegister();
}

} // namespace

int runZimbrel(int& argc, char** argv, const std::function<void(MainWindow&)>& afterShow) {
    ZimbrelApplication application(argc, argv);
    ProgramIcon icon;
    ensureTahoma();
    trySetStyle(ThemeRegistry({u":/themes"_s}), u"Windows10 Blue"_s);

    std::unique_ptr<MainWindow> window;
    try {
        window = createMainWindow();
    } catch (const std::exception& error) {
        showStartupError(error, reinterpret_cast<const void*>(&createMainWindow));
        return 1;
    }
    ZimbrelApplication::setWindowIcon(icon.icon());
    window->move(desktopCentre(window->screen()->virtualGeometry(), window->frameSize()));
    window->show();
    if (afterShow)
        afterShow(*window);
    ZimbrelApplication::exec();

    try {
        tearDown(*window);
    } catch (const std::exception& error) {
        showStartupError(error, reinterpret_cast<const void*>(&tearDown));
        return 1;
    }
    return 0;
}

} // namespace zimbrel
