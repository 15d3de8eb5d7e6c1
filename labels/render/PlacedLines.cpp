/*
 * Turns a text item's lines into positioned runs in device dots. Each non-empty line gets a row of
 * the box and is aligned in it, horizontally by its advance and vertically by the font's ascent
 * plus descent. A line is flagged when its ink leaves the item's box. placedLine measures through
 * MeasuredFont, so repeated lines are shaped once.
 */
#include "PlacedLines.h"

#include "MeasuredFont.h"
#include "labels/layout/DeviceUnits.h"
#include "labels/layout/Page.h"

#include <optional>

namespace zimbrel {

namespace {

double leftOf(const TextItem& text, const QRectF& box, double width) {
    switch (text.alignment) {
    case TextAlignment::RightJustified:
        return box.right() - width;
    case TextAlignment::Centered:
        return box.left() + (box.width() - width) / 2;
    case TextAlignment::LeftJustified:
    // Full justification is placed as left-aligned text, and no spacing is added to the line.
    case TextAlignment::FullJustified:
        break;
    }
    return box.left();
}

double topOf(const TextItem& text, const QRectF& line, double height) {
    switch (text.verticalAlignment) {
    case VerticalAlignment::Top:
        break;
    case VerticalAlignment::Center:
        return line.top() + (line.height() - height) / 2;
    case VerticalAlignment::Bottom:
        return line.bottom() - height;
    }
    return line.top();
}

std::optional<PlacedLine> placedLine(MeasuredFont& font, const TextItem& text, const QRectF& box,
                                     const QRectF& line, const QString& characters) {
    // Empty lines produce no entry, and MeasuredFont::extent needs a non-empty line.
    if (characters.isEmpty())
        return std::nullopt;
    const QFontMetricsF& metrics = font.metrics();
    const LineExtent& extent = font.extent(characters);
    const double height = metrics.ascent() + metrics.descent();
    const QPointF origin(leftOf(text, line, extent.width), topOf(text, line, height));
    // Horizontally the ink is tested, vertically the full ascent plus descent; the test is against
    // the item's box, not the line's row.
    const bool overflows = origin.x() + extent.inkLeft < box.left() ||
                           origin.x() + extent.inkRight > box.right() || origin.y() < box.top() ||
                           origin.y() + height > box.bottom();
    return PlacedLine{characters, line, origin, origin.y() + metrics.ascent(), overflows};
}

} // namespace

QList<PlacedLine> placedLines(const TextItem& text, const DeviceUnits& units, MeasuredFont& font) {
    const QRectF box = units.rect(text.box);
    QList<PlacedLine> placed;
    const auto add = [&](const QRectF& line, const QString& characters) {
        if (std::optional<PlacedLine> one = placedLine(font, text, box, line, characters))
            placed.append(std::move(*one));
    };
    // A zero line height places only the first line, in the whole box; any further lines are
    // dropped.
    if (text.lineHeight == Micrometres()) {
        add(box, text.lines.value(0));
        return placed;
    }
    const double lineHeight = units.y(text.lineHeight);
    for (qsizetype i = 0; i < text.lines.size(); ++i)
        add(QRectF(box.left(), box.top() + double(i) * lineHeight, box.width(), lineHeight),
            text.lines[i]);
    return placed;
}

} // namespace zimbrel
