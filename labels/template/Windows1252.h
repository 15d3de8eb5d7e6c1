#pragma once

#include <QByteArrayView>
#include <QString>

namespace zimbrel {

// Single-byte text of the templates' home platform: Latin-1 with the
// typographic characters at 0x80 to 0x9F.
QString fromWindows1252(QByteArrayView bytes);

} // namespace zimbrel
