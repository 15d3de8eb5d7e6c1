#include "FieldTextValidator.h"

#include "core/FieldText.h"

#include <QLineEdit>

#include <algorithm>

namespace zimbrel {

FieldTextValidator::FieldTextValidator(QLineEdit& editor, CharCase charCase)
    : QValidator(&editor)
    , m_charCase(charCase)
    , m_held(editor.text()) {
    connect(&editor, &QLineEdit::textChanged, this, [this](const QString& text) { m_held = text; });
}

FieldTextValidator* FieldTextValidator::install(QLineEdit& editor, CharCase charCase) {
    auto* validator = new FieldTextValidator(editor, charCase);
    editor.setValidator(validator);
    return validator;
}

void FieldTextValidator::setWidth(int width) {
    m_width = width;
}

// The text on one line, in its case, composed; not yet cut to the width.
QString FieldTextValidator::shaped(QStringView text) const {
    QString line = oneLineText(text);
    if (m_charCase == CharCase::UpperCase)
        line = std::move(line).toUpper();
    return fieldText(std::move(line), std::numeric_limits<int>::max());
}

QValidator::State FieldTextValidator::validate(QString& input, int& position) const {
    QString text = shaped(input);
    qsizetype cursor = std::min(shaped(QStringView(input).first(position)).size(), text.size());
    const int excess = characterCount(text) - m_width;
    if (excess > 0) {
        const QString before = text.first(cursor);
        const QString kept = fieldText(before, std::max(0, characterCount(before) - excess));
        text = fieldText(kept + text.sliced(cursor), m_width);
        cursor = std::min(kept.size(), text.size());
    }
    if (text == input)
        return Acceptable;
    // Typing or pasting into a full input leaves nothing of the entry: it is
    // refused, so that the input sees no change at all.
    if (excess > 0 && text == m_held)
        return Invalid;
    input = text;
    position = int(cursor);
    return Acceptable;
}

} // namespace zimbrel
