#pragma once

#include <QString>

#include <exception>

namespace zimbrel {

// The application title from the executable's file name: without its
// folder, cut at the first ".", every character after the first in lower
// case ("ZIMBREL.EXE" gives "Zimbrel").
QString applicationTitle(const QString& executablePath);

// The message of the innermost error of a chain of nested errors.
QString innermostMessage(const std::exception& error);

// The class name of the innermost error, without its namespace.
QString innermostKind(const std::exception& error);

// The text of the standard error box: the message, with a full stop added
// when it is not empty and its last character sorts after ".".
QString standardErrorText(const QString& message);

// The text of the start-up error box.
QString startupErrorText(const QString& kind, const QString& module, quintptr address,
                         const QString& message);

} // namespace zimbrel
