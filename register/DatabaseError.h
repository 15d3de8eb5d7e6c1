#pragma once

#include <QString>

#include <stdexcept>

namespace zimbrel {

// An error raised by a data operation; its message is the text the user sees.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zimbrel
