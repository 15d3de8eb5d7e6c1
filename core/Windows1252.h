#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zimbrel {

// Windows-1252, the 8-bit text of the binary packet and of XML files written
// by earlier tools. The five bytes the code page leaves undefined map to the
// C1 controls of the same number, so every byte decodes and encodes back.
QString fromWindows1252(QByteArrayView bytes);
// Empty when the text holds a character the code page cannot store.
std::optional<QByteArray> toWindows1252(QStringView text);

} // namespace zimbrel
