#pragma once

#include "TemplateObject.h"

#include <QByteArray>
#include <QStringView>

namespace zimbrel {

// Writes a component tree in the binary form ("TPF0" and the component
// stream) that readTemplateBinary reads back to an equal tree. Throws
// TemplateError when a name, class name, identifier or set element is
// longer than the 255 bytes the stream can hold.
QByteArray writeTemplateBinary(const TemplateObject& object);

// Reads the text notation and writes its binary form; throws the text
// reader's TemplateError.
QByteArray templateTextToBinary(QStringView text);

} // namespace zimbrel
