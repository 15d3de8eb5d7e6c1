#pragma once

#include "labels/definition/Micrometres.h"
#include "labels/definition/ReportElement.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>

#include <variant>

namespace zimbrel {

// A rectangle from the paper's top-left corner.
struct Box {
    Micrometres left;
    Micrometres top;
    Micrometres width;
    Micrometres height;

    friend bool operator==(const Box&, const Box&) = default;
};

// Text clipped to its box. A single line when lineHeight is zero;
// otherwise line i stands at the box's top + i x lineHeight.
struct TextItem {
    Box box;
    int record = -1; // the register row whose label holds the item; -1 outside labels
    QString field;   // the data field whose value it shows; empty for other texts
    QStringList lines;
    Micrometres lineHeight;
    ElementFont font;
    TextAlignment alignment = TextAlignment::LeftJustified;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool transparent = true;
    ReportColor background = clWhite;

    friend bool operator==(const TextItem&, const TextItem&) = default;
};

// A picture drawn to fill `box`, shown only within `clip`.
struct PictureItem {
    Box box;
    int record = -1; // as TextItem's
    Box clip;
    QImage picture;

    friend bool operator==(const PictureItem&, const PictureItem&) = default;
};

using PageItem = std::variant<TextItem, PictureItem>;

inline int recordOf(const PageItem& item) {
    return std::visit([](const auto& drawn) { return drawn.record; }, item);
}

// One laid-out page: what every output draws or writes. Search, the outline
// and the sheet formats group the items by the label they belong to.
struct Page {
    Micrometres paperWidth;
    Micrometres paperHeight;
    QList<int> records;    // the register rows labelled on the page, in walk order
    QList<PageItem> items; // in drawing order
    // The data fields a label prints, in drawing order: the columns of the
    // formats that write a label's values as a row.
    QStringList dataFields;

    friend bool operator==(const Page&, const Page&) = default;
};

} // namespace zimbrel
