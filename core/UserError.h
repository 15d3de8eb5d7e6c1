#pragma once

#include <QString>

#include <stdexcept>

namespace zimbrel {

// An error whose message is the text the user sees; its class tells its kind.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zimbrel
