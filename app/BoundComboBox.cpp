/*
 * Builds an editable combo box whose edit part is bound to a register field through a field data
 * link, with typed text shaped as the field stores it.
 */
#include "BoundComboBox.h"

#include "FieldDataLink.h"
#include "FieldTextValidator.h"

#include <QLineEdit>

namespace zimbrel {

BoundComboBox::BoundComboBox(Register& data, const QString& fieldName, const QStringList& entries,
                             QWidget* parent)
    : QComboBox(parent) {
    setEditable(true);
    // Typed text is never added to the list; it goes only to the field.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    addItems(entries);
    auto* validator = FieldTextValidator::install(*lineEdit(), CharCase::AsTyped);
    auto* link = new FieldDataLink(data, fieldName, lineEdit());
    // The validator has no width limit until the register opens and the link reports the field's
    // width.
    connect(link, &FieldDataLink::fieldBound, validator, &FieldTextValidator::setWidth);
    link->setDisplay([this](const QString& value) {
        // A value not in the list gives index -1, so no entry is picked while the edit still shows
        // the value.
        setCurrentIndex(findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
        setEditText(value);
    });
    connect(this, &QComboBox::activated, link, &FieldDataLink::noteUserChange);
}

} // namespace zimbrel
