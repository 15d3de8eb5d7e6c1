#pragma once

#include "labels/definition/ReportElement.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

namespace zimbrel {

// Where a line's advance and ink reach, from its origin.
struct LineExtent {
    double width = 0;
    double inkLeft = 0;
    double inkRight = 0;
};

// An element's font sized in the measuring device's dots, with the lines
// measured in it. A page repeats its captions and many of its values once per
// label, and measuring a line means shaping it.
class MeasuredFont {
public:
    explicit MeasuredFont(const ElementFont& font);

    const ElementFont& element() const { return m_element; }
    const QFont& font() const { return m_font; }
    const QFontMetricsF& metrics() const { return m_metrics; }

    // The line must not be empty.
    const LineExtent& extent(const QString& line);

private:
    ElementFont m_element;
    QFont m_font;
    QFontMetricsF m_metrics;
    QHash<QString, LineExtent> m_lines;
};

} // namespace zimbrel
