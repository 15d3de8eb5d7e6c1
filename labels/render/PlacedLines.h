#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace zimbrel {

class DeviceUnits;
class MeasuredFont;
struct TextItem;

// A line of a text as every output places it, in the measuring device's dots.
struct PlacedLine {
    QString characters;
    QRectF line;     // the box the line stands in
    QPointF origin;  // the top-left corner of its text
    double baseline; // below the origin by the font's ascent
    bool overflows;  // its ink passes the item's box, so it is clipped
};

// The lines of the text that have characters, placed in their line's box as a
// single-line text layout would place them. A line is clipped only when its
// ink passes the box, as a closing colon's advance often passes the box's
// edge while its ink does not; a clip costs a PDF a saved state and a path.
QList<PlacedLine> placedLines(const TextItem& text, const DeviceUnits& units, MeasuredFont& font);

} // namespace zimbrel
