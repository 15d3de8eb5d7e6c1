/*
 * Shows the two error boxes: the standard one with the innermost error's message, and the start-up
 * one naming the error's class, the executable and an address.
 */
#include "ErrorBoxes.h"

#include "ErrorText.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

void showStandardError(QWidget* parent, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    standardErrorText(innermostMessage(error)), QMessageBox::Ok, parent);
    box.setObjectName(u"standardErrorBox"_s);
    box.exec();
}

void showStartupError(const std::exception& error, const void* where) {
    // Only the executable's file name, without its folder, names the module.
    const QString module = QFileInfo(QApplication::applicationFilePath()).fileName();
    QMessageBox box(QMessageBox::Critical, u"Application Error"_s,
                    startupErrorText(innermostKind(error), module,
                                     reinterpret_cast<quintptr>(where), innermostMessage(error)),
                    QMessageBox::Ok);
    box.setObjectName(u"startupErrorBox"_s);
    // The box has no parent window, so it blocks every window of the application instead.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace zimbrel
