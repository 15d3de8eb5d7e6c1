// Zimbrel's own start-up path, quitting as soon as the main window is shown.

#include "app/Program.h"
#include "app/uPrincipal.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    return zimbrel::runZimbrel(
        argc, argv, [](zimbrel::TForm2&) { QTimer::singleShot(0, qApp, &QApplication::quit); });
}
