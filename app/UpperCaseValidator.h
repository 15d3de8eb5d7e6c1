#pragma once

#include <QValidator>

namespace zimbrel {

// Turns every letter typed or pasted into a capital as it arrives.
class UpperCaseValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

} // namespace zimbrel
