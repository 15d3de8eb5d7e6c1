/*
 * Caches each distinct line's extent, so a line is shaped only the first time it is asked for.
 */
#include "MeasuredFont.h"

#include "labels/layout/ReportFont.h"

namespace zimbrel {

MeasuredFont::MeasuredFont(const ElementFont& font)
    : m_element(font)
    , m_font(measuredFont(font))
    , m_metrics(m_font) {}

const LineExtent& MeasuredFont::extent(const QString& line) {
    auto known = m_lines.find(line);
    if (known == m_lines.end()) {
        const double width = m_metrics.horizontalAdvance(line);
        // Ink starts at the first character's left bearing and ends at the advance minus the last
        // character's right bearing.
        known = m_lines.insert(line, {width, m_metrics.leftBearing(line.front()),
                                      width - m_metrics.rightBearing(line.back())});
    }
    return *known;
}

} // namespace zimbrel
