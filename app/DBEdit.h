#pragma once

#include <QLineEdit>

namespace zimbrel {

class DataSource;

// An edit bound to one field of the register; its maximum length is the
// field's width.
class DBEdit : public QLineEdit {
    Q_OBJECT

public:
    enum class CharCase { AsTyped, UpperCase };

    DBEdit(DataSource& source, const QString& fieldName, CharCase charCase, QWidget* parent);
};

} // namespace zimbrel
