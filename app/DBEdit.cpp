/*
 * Builds a line edit bound to a register field; when the link binds, the field's width becomes the
 * edit's maximum length.
 */
#include "DBEdit.h"

#include "FieldDataLink.h"
#include "UpperCaseValidator.h"

namespace zimbrel {

DBEdit::DBEdit(DataSource& source, const QString& fieldName, CharCase charCase, QWidget* parent)
    : QLineEdit(parent) {
    // Only upper case gets a validator.
    if (charCase == CharCase::UpperCase)
        setValidator(new UpperCaseValidator(this));
    auto* link = new FieldDataLink(source, fieldName, this);
    connect(link, &FieldDataLink::fieldBound, this, &QLineEdit::setMaxLength);
}

} // namespace zimbrel
