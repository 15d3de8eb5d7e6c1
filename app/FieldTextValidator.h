#pragma once

#include <QString>
#include <QValidator>

#include <limits>

class QLineEdit;

namespace zimbrel {

enum class CharCase { AsTyped, UpperCase };

// Keeps a one-line input's text as a field stores it while it is typed or
// pasted: line breaks become spaces and other control characters go, the
// text is in composed form, in capitals when asked, and no longer than the
// width in characters. Text beyond the width gives way where it was just
// entered, before the cursor; a keystroke into a full input is refused.
class FieldTextValidator : public QValidator {
    Q_OBJECT

public:
    // Gives the editor a validator of its own, which it owns.
    static FieldTextValidator* install(QLineEdit& editor, CharCase charCase);

    // The longest text in characters; no limit until set.
    void setWidth(int width);

    State validate(QString& input, int& position) const override;

private:
    FieldTextValidator(QLineEdit& editor, CharCase charCase);
    QString shaped(QStringView text) const;

    CharCase m_charCase;
    int m_width = std::numeric_limits<int>::max();
    // The editor's text before the change being validated.
    QString m_held;
};

} // namespace zimbrel
