// Zimbrel's own start-up path, quitting as soon as the main window is shown.

#include "app/MainWindow.h"
#include "app/Program.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    return zimbrel::runZimbrel(
        argc, argv, [](zimbrel::MainWindow&) { QTimer::singleShot(0, qApp, &QApplication::quit); });
}
