/*
 * Asks for confirmation of a delete in a modal question box with OK and Cancel.
 */
#include "ConfirmDelete.h"

#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

bool confirmDelete(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, u"Confirm"_s, u"Delete record?"_s,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setObjectName(u"confirmDeleteBox"_s);
    // Esc and closing the box both give Cancel, so only OK returns true.
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace zimbrel
