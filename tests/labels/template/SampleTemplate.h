#pragma once

#include <QString>

namespace zimbrel {

// A label template in text form using every kind of value the notation has.
QString sampleTemplateText();

} // namespace zimbrel
