/*
 * Plain data for one band of the report: its kind, height and brushes, how columns are walked and
 * balanced, and its elements in drawing order. The whole band compares member by member.
 */
#pragma once

#include "ReportElement.h"

#include <QList>

namespace zimbrel {

enum class BandKind { ColumnHeader, Detail, ColumnFooter };
enum class BrushStyle { Solid, Clear };
enum class ColumnTraversal { TopToBottom, LeftToRight };
enum class PrintHeight { Static, Dynamic };

// The built-in bands set only name, kind and height, plus the detail band's elements; every other
// member keeps the defaults below.
struct ReportBand {
    QString name;
    BandKind kind = BandKind::Detail;
    Micrometres height;
    Micrometres bottomOffset;
    // This and `bottomOffset` default to zero micrometres.
    Micrometres printPosition;
    // A column band's `Background`, or a detail band's `Background1`.
    BrushStyle background1 = BrushStyle::Clear;
    BrushStyle background2 = BrushStyle::Clear;
    ColumnTraversal columnTraversal = ColumnTraversal::TopToBottom;
    bool columnBalancing = false;
    PrintHeight printHeight = PrintHeight::Static;
    int bandsPerRecord = 1;
    bool visible = true;
    bool border = false;
    QList<ReportElement> elements; // in drawing order

    friend bool operator==(const ReportBand&, const ReportBand&) = default;
};

} // namespace zimbrel
