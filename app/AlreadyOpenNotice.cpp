/*
 * Shows a blocking information box, owned by no window and captioned with the application name,
 * telling the user the children's register is already open.
 */
#include "AlreadyOpenNotice.h"

#include <QApplication>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

void showAlreadyOpenNotice() {
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(),
                    u"O Zimbrel já está aberto com este cadastro de crianças.\n"
                    "Continue na janela que já está aberta."_s,
                    QMessageBox::Ok);
    box.setObjectName(u"alreadyOpenBox"_s);
    box.exec();
}

} // namespace zimbrel
