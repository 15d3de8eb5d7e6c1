#pragma once

#include "labels/layout/Page.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <variant>
#include <vector>

// The floor of PDF output: the plainest program drawing a page's items, text
// with QPainter::drawText at a point and pictures with drawImage, no clipping
// and no text layout, to a QPdfWriter on a file.

// Text at its baseline, or a picture in its box, in the measuring device's
// dots.
struct FloorText {
    QPointF at;
    QString text;
    QFont font;
    QColor colour;
};
struct FloorPicture {
    QRectF box;
    QImage picture;
};
using FloorItem = std::variant<FloorText, FloorPicture>;
using FloorPage = std::vector<FloorItem>;

// A laid-out item as text lines at their baselines or a picture in its box,
// so that drawing them need not work anything out.
FloorPage floorItems(const zimbrel::PageItem& item);

// A laid-out page's items, as floorItems gives them.
FloorPage floorPage(const zimbrel::Page& page);

// A PDF file on paper of that size in millimetres, one page after another.
class FloorPdf {
public:
    FloorPdf(const QString& path, QSizeF paper);

    void draw(const FloorPage& page);

private:
    QPdfWriter m_writer;
    QPainter m_painter; // after the writer, so that it ends first
    double m_scale = 1;
    bool m_first = true;
};
