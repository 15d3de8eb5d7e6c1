#pragma once

#include <QLineEdit>

namespace zimbrel {

class Register;

// An edit bound to one field of the register; its maximum length is the
// field's width.
class BoundLineEdit : public QLineEdit {
    Q_OBJECT

public:
    enum class CharCase { AsTyped, UpperCase };

    BoundLineEdit(Register& data, const QString& fieldName, CharCase charCase, QWidget* parent);
};

} // namespace zimbrel
