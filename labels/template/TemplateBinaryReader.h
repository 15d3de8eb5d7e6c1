#pragma once

#include "TemplateObject.h"

#include <QByteArrayView>

namespace zimbrel {

// Reads the binary form: "TPF0" and the component stream of one object.
// Bytes after the object are ignored. Throws TemplateError naming the byte
// position of the first fault; never reads outside the given bytes.
TemplateObject readTemplateBinary(QByteArrayView bytes);

} // namespace zimbrel
