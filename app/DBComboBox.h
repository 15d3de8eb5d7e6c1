#pragma once

#include <QComboBox>

namespace zimbrel {

class DataSource;

// A drop-down combo box bound to one field: the user picks an entry or types
// any other text.
class DBComboBox : public QComboBox {
    Q_OBJECT

public:
    DBComboBox(DataSource& source, const QString& fieldName, const QStringList& entries,
               QWidget* parent);
};

} // namespace zimbrel
