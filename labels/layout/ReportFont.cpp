#include "ReportFont.h"

#include "labels/definition/ReportElement.h"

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

} // namespace zimbrel
