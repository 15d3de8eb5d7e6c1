#include "ZimbrelApplication.h"

#include "ErrorBoxes.h"
#include "ErrorText.h"

#include <QIcon>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

ZimbrelApplication::ZimbrelApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    setApplicationName(applicationTitle(applicationFilePath()));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 256})
        icon.addFile(u":/pictures/zimbrel-%1.png"_s.arg(size), QSize(size, size));
    setWindowIcon(icon);
}

bool ZimbrelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showStandardError(activeWindow(), error);
        return true;
    }
}

} // namespace zimbrel
