#pragma once

#include <QSpinBox>

namespace zimbrel {

// The number of copies: up to three digits with arrows. Any text may be
// typed; on leaving, what is not a whole number from 1 becomes 1.
class CopiesField : public QSpinBox {
public:
    explicit CopiesField(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
};

} // namespace zimbrel
