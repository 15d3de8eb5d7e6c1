#pragma once

#include "TemplateObject.h"

#include <QByteArrayView>

namespace zimbrel {

// Reads the binary form: "TPF0" and the component stream of one object.
// Bytes after the object are ignored. Throws TemplateError naming the byte
// position of the first fault; never reads outside the given bytes.
class TemplateBinaryReader {
public:
    // Objects, lists and collections nested deeper than this are refused.
    static constexpr int maxDepth = 64;

    static TemplateObject read(QByteArrayView bytes);
};

} // namespace zimbrel
