#pragma once

#include "TemplateObject.h"

#include <QStringView>

namespace zimbrel {

// Reads the text notation of a component tree: "object Name: TClass",
// "Name = value" lines, nested objects and "end". Throws TemplateError
// naming the line of the first fault.
class TemplateTextReader {
public:
    // Objects, lists and collections nested deeper than this are refused.
    static constexpr int maxDepth = 64;

    static TemplateObject read(QStringView text);
};

} // namespace zimbrel
