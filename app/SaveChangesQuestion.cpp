/*
 * Shows a modal question with three buttons and maps the button clicked to a SaveChangesAnswer.
 */
#include "SaveChangesQuestion.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

SaveChangesAnswer askToSaveChanges(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                    u"Gravar as alterações da criança em edição?"_s, QMessageBox::NoButton, parent);
    box.setObjectName(u"saveChangesBox"_s);
    QPushButton* save = box.addButton(u"&Sim"_s, QMessageBox::YesRole);
    QPushButton* discard = box.addButton(u"&Não"_s, QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(u"Cancelar"_s, QMessageBox::RejectRole);
    // Enter picks the yes button, while Esc and the box's close button both act as the cancel
    // button.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChangesAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveChangesAnswer::Discard;
    // Anything other than the first two buttons counts as cancel.
    return SaveChangesAnswer::Cancel;
}

} // namespace zimbrel
