#pragma once

#include <QString>

namespace zimbrel {

// The text the user sees when a file could not be written.
inline QString cannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, reason);
}

} // namespace zimbrel
