/*
 * Builds a fresh modal message box for each template fault, parented to the stored widget, and
 * maps the clicked button to an Answer.
 */
#include "TemplateFaultDialog.h"

#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

TemplateFaultDialog::TemplateFaultDialog(QWidget* parent)
    : m_parent(parent) {}

TemplateFaultHandler::Answer TemplateFaultDialog::askAboutFault(const QString& fault) {
    QMessageBox box(QMessageBox::Critical, u"Erro lendo a matriz"_s,
                    fault + u'\n' + u"Ignorar o erro e continuar?"_s, QMessageBox::NoButton,
                    m_parent);
    box.setObjectName(u"TemplateFaultDialog"_s);
    // One role for all three keeps them in this order on every desktop.
    QPushButton* ignore = box.addButton(u"&Ignorar"_s, QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(u"Cancelar"_s, QMessageBox::ActionRole);
    QPushButton* ignoreAll = box.addButton(u"Ignorar &tudo"_s, QMessageBox::ActionRole);
    // Enter picks Ignorar, so accepting fault after fault needs no mouse.
    box.setDefaultButton(ignore);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == ignore)
        return Answer::Ignore;
    if (box.clickedButton() == ignoreAll)
        return Answer::IgnoreAll;
    // Every other outcome counts as Cancel, whether the Cancelar button or Escape through the
    // escape button.
    return Answer::Cancel;
}

} // namespace zimbrel
