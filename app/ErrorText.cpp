/*
 * Builds the texts of the error boxes from an error chain: it unwinds nested errors to the
 * innermost one, takes its message (a user error's own message, otherwise what() in the local
 * encoding) and its class name, and formats both box texts.
 */
#include "ErrorText.h"

#include "core/UserError.h"

#include <QFileInfo>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

const std::exception& innermost(const std::exception& error) {
    try {
        // Rethrows the nested error if there is one; an inner error not derived from
        // std::exception ends the walk at the outer error.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return innermost(inner);
    } catch (...) {
    }
    return error;
}

} // namespace

QString applicationTitle(const QString& executablePath) {
    const QString fileName = QFileInfo(executablePath).fileName();
    const QString stem = fileName.section(u'.', 0, 0);
    // A file name starting with a dot has an empty stem, returned as it is.
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString innermostMessage(const std::exception& error) {
    const std::exception& inner = innermost(error);
    if (const auto* userError = dynamic_cast<const UserError*>(&inner))
        return userError->message();
    return QString::fromLocal8Bit(inner.what());
}

QString innermostKind(const std::exception& error) {
    const char* mangled = typeid(innermost(error)).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // If demangling fails the raw type name is used; only the part after the last "::" is kept, so
    // zimbrel::UserError gives UserError.
    const QString name = QString::fromLatin1(status == 0 ? demangled.get() : mangled);
    return name.section(u"::"_s, -1);
}

QString standardErrorText(const QString& message) {
    // A last character sorting at or below "." stays as the ending: "Done!" is kept, "Disk full"
    // becomes "Disk full.".
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

QString startupErrorText(const QString& kind, const QString& module, quintptr address,
                         const QString& message) {
    const QString fullStop = message.endsWith(u'.') ? QString() : u"."_s;
    // The address is 16 upper-case hex digits, so 0x4a2f shows as 0000000000004A2F; lines end in
    // CR LF.
    return u"Exception %1 in module %2 at %3.\r\n%4%5\r\n"_s.arg(
        kind, module, QString::number(address, 16).rightJustified(16, u'0').toUpper(), message,
        fullStop);
}

} // namespace zimbrel
