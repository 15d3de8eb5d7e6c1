#pragma once

#include <QByteArrayView>

namespace zimbrel {

// The offset of the first byte that does not belong to well-formed UTF-8, or
// -1 when all of it is.
qsizetype firstInvalidUtf8(QByteArrayView bytes);

} // namespace zimbrel
