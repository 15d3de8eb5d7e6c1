#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

namespace zimbrel {

class Register;

// Binds a line edit (a bound edit, or a bound combo box's edit part) to one
// field of the register: it shows the field and follows the register, starts
// editing when the user changes the text, restores the stored value on Esc,
// and writes the text into the field when the focus leaves or the register
// asks for it.
class FieldDataLink : public QObject {
    Q_OBJECT

public:
    FieldDataLink(Register& data, QString fieldName, QLineEdit* editor);

    // How the control shows a value; by default the edit's text is set.
    void setDisplay(std::function<void(const QString&)> display);
    // The control's text changed by the user's hand in a way the edit does
    // not report itself (a pick from a combo box's list).
    void noteUserChange();

Q_SIGNALS:
    // The register opened: the control can take its limits from the field.
    void fieldBound(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind();
    void showField();
    void startEditing();
    bool writeField();

    Register& m_data;
    QString m_fieldName;
    QLineEdit* m_editor;
    std::function<void(const QString&)> m_display;
    int m_field = -1;
    bool m_modified = false;
};

} // namespace zimbrel
