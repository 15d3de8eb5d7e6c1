#include "ReportFont.h"

#include "MeasuringDevice.h"
#include "labels/definition/ReportElement.h"

#include <algorithm>

namespace zimbrel {

QFont reportFont(const ElementFont& font) {
    QFont result(font.name);
    result.setPointSize(font.size);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    // Widths decide what fits a box, so they must not change with the
    // device's pixel grid.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QFont measuredFont(const ElementFont& font) {
    QFont result = reportFont(font);
    // A device would round its own pixel size, 10.67 to 11 for 8 points at
    // 96 dpi, and draw the text 3 % wider than measured.
    result.setPixelSize(std::max(1, font.size * MeasuringDevice::dotsPerPoint));
    return result;
}

} // namespace zimbrel
