/*
 * A modal progress box whose message the output run sets. Its cancel only raises a flag that the
 * run polls through isCancelled, and the box never closes itself.
 */
#include "ProgressBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

ProgressBox::ProgressBox(QWidget* parent)
    : QDialog(parent)
    , m_message(new QLabel(this)) {
    setWindowTitle(u"Imprimindo"_s);
    setModal(true);
    m_message->setMinimumWidth(360);
    m_message->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    // The reject role routes the button through the overridden reject, so a click only records the
    // cancel.
    buttons->addButton(u"Cancelar"_s, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProgressBox::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
}

void ProgressBox::setMessage(const QString& message) {
    m_message->setText(message);
}

QString ProgressBox::message() const {
    return m_message->text();
}

void ProgressBox::reject() {
    // The run closes the box once the page under way is out.
    m_cancelled = true;
}

} // namespace zimbrel
