#pragma once

#include <QString>

#include <stdexcept>

namespace zimbrel {

// A template that cannot be read; its message is the text the user sees.
class TemplateError : public std::runtime_error {
public:
    explicit TemplateError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zimbrel
