// The program: applies the theme, creates the main window (which opens the
// register), runs the event loop, and at the end closes the register, which
// writes the data file. An error of start-up or teardown ends the program
// with the start-up error box and exit code 1.

#include "ErrorBoxes.h"
#include "Fonts.h"
#include "StyleManager.h"
#include "ThemeRegistry.h"
#include "WindowPlacement.h"
#include "ZimbrelApplication.h"
#include "uPrincipal.h"

#include <QScreen>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zimbrel;

namespace {

void tearDown(TForm2& window) {
    window.hide();
    window.closeRegister();
}

} // namespace

int main(int argc, char** argv) {
    ZimbrelApplication application(argc, argv);
    ensureTahoma();
    trySetStyle(ThemeRegistry({u":/themes"_s}), u"Windows10 Blue"_s);

    std::unique_ptr<TForm2> window;
    try {
        window = std::make_unique<TForm2>();
    } catch (const std::exception& error) {
        Form2 = nullptr;
        showStartupError(error, reinterpret_cast<const void*>(&main));
        return 1;
    }
    window->move(desktopCentre(window->screen()->virtualGeometry(), window->frameSize()));
    window->show();
    ZimbrelApplication::exec();

    try {
        tearDown(*window);
    } catch (const std::exception& error) {
        showStartupError(error, reinterpret_cast<const void*>(&tearDown));
        return 1;
    }
    return 0;
}
