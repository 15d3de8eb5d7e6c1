#pragma once

#include "labels/template/TemplateObject.h"

#include <QString>

#include <ostream>

// Readable failure output for the template tests.
void PrintTo(const QString& text, std::ostream* out);

namespace zimbrel {

void PrintTo(const TemplateValue& value, std::ostream* out);
void PrintTo(const TemplateObject& object, std::ostream* out);

} // namespace zimbrel
