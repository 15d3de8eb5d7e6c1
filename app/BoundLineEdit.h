#pragma once

#include "FieldTextValidator.h"

#include <QLineEdit>

namespace zimbrel {

class Register;

// An edit bound to one field of the register; it holds the text as the field
// stores it, no longer than the field's width.
class BoundLineEdit : public QLineEdit {
    Q_OBJECT

public:
    BoundLineEdit(Register& data, const QString& fieldName, CharCase charCase, QWidget* parent);
};

} // namespace zimbrel
