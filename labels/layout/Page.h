#pragma once

#include "labels/definition/ReportElement.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>

#include <variant>

namespace zimbrel {

// A rectangle in micrometres from the paper's top-left corner.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Box&, const Box&) = default;
};

// Text clipped to its box. A single line when lineHeight is 0; otherwise
// line i stands at the box's top + i x lineHeight.
struct TextItem {
    Box box;
    QStringList lines;
    int lineHeight = 0;
    ElementFont font;
    TextAlignment alignment = TextAlignment::LeftJustified;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool transparent = true;
    ReportColor background = clWhite;
};

// A picture drawn to fill `box`, shown only within `clip`.
struct PictureItem {
    Box box;
    Box clip;
    QImage picture;
};

using PageItem = std::variant<TextItem, PictureItem>;

// One laid-out page: what every output draws or writes.
struct Page {
    int paperWidth = 0;
    int paperHeight = 0;
    QList<PageItem> items; // in drawing order
};

} // namespace zimbrel
