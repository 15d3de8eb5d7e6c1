#pragma once

#include "TemplateValue.h"

#include <QString>

namespace zimbrel {

// One "Name = value" line; the name may be a dotted path such as
// "PrinterSetup.mmPaperWidth". The line is 0 when read from the binary form.
struct TemplateProperty {
    QString name;
    TemplateValue value;
    int line = 0;

    // Line numbers are not compared: the binary form carries none.
    friend bool operator==(const TemplateProperty& a, const TemplateProperty& b) {
        return a.name == b.name && a.value == b.value;
    }
};

} // namespace zimbrel
