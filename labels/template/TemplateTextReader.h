#pragma once

#include "TemplateObject.h"

#include <QStringView>

namespace zimbrel {

// Reads the text notation of a component tree: "object Name: TClass",
// "Name = value" lines, nested objects and "end". Throws TemplateError
// naming the line of the first fault.
TemplateObject readTemplateText(QStringView text);

} // namespace zimbrel
