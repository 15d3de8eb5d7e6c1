/*
 * Binds this line edit to one register field through a field data link and a validator, whose
 * width limit arrives when the link binds the field.
 */
#include "BoundLineEdit.h"

#include "FieldDataLink.h"

namespace zimbrel {

BoundLineEdit::BoundLineEdit(Register& data, const QString& fieldName, CharCase charCase,
                             QWidget* parent)
    : QLineEdit(parent) {
    auto* validator = FieldTextValidator::install(*this, charCase);
    auto* link = new FieldDataLink(data, fieldName, this);
    connect(link, &FieldDataLink::fieldBound, validator, &FieldTextValidator::setWidth);
}

} // namespace zimbrel
