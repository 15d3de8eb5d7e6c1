#pragma once

#include <QComboBox>

namespace zimbrel {

class Register;

// A drop-down combo box bound to one field: the user picks an entry or types
// any other text, held as the field stores it, no longer than its width.
class BoundComboBox : public QComboBox {
    Q_OBJECT

public:
    BoundComboBox(Register& data, const QString& fieldName, const QStringList& entries,
                  QWidget* parent);
};

} // namespace zimbrel
