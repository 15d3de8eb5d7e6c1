#include "BoundLineEdit.h"

#include "FieldDataLink.h"
#include "UpperCaseValidator.h"

namespace zimbrel {

BoundLineEdit::BoundLineEdit(Register& data, const QString& fieldName, CharCase charCase,
                             QWidget* parent)
    : QLineEdit(parent) {
    if (charCase == CharCase::UpperCase)
        setValidator(new UpperCaseValidator(this));
    auto* link = new FieldDataLink(data, fieldName, this);
    connect(link, &FieldDataLink::fieldBound, this, &QLineEdit::setMaxLength);
}

} // namespace zimbrel
