/*
 * Registers a font's six paths under a prefix in any property table. The font is reached through
 * an accessor, so the same setters serve an element's font and the report's RTF default font.
 */
#pragma once

#include "PropertyTable.h"
#include "TemplateValues.h"
#include "labels/definition/ReportElement.h"

namespace zimbrel {

// Adds the properties of a font under `prefix` ("Font." for an element);
// `font` gives the font of a target.
template <typename T, typename Font>
void addFontProperties(PropertyTable<T>& table, const QString& prefix, Font font) {
    using namespace templateValue;
    const auto add = [&](const char* name, auto set) {
        table.add(prefix + QLatin1StringView(name),
                  [font, set](T& target, const TemplateValue& value, const TemplateReferences&) {
                      set(font(target), value);
                  });
    };
    add("Charset", [](ElementFont& f, const TemplateValue& v) { f.charset = toCharset(v); });
    add("Color", [](ElementFont& f, const TemplateValue& v) { f.color = toColor(v); });
    // Height and Size both write f.size, Height after conversion by heightToPoints. When a font
    // holds both, the one applied later decides the size.
    add("Height", [](ElementFont& f, const TemplateValue& v) { f.size = heightToPoints(v); });
    add("Name", [](ElementFont& f, const TemplateValue& v) { f.name = toString(v); });
    add("Size", [](ElementFont& f, const TemplateValue& v) { f.size = toInt(v); });
    add("Style", [](ElementFont& f, const TemplateValue& v) { setFontStyle(f, v); });
}

} // namespace zimbrel
