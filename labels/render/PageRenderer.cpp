#include "PageRenderer.h"

#include "labels/layout/DeviceUnits.h"
#include "labels/layout/MeasuringDevice.h"
#include "labels/layout/Page.h"
#include "labels/layout/ReportFont.h"

#include <QPainter>

namespace zimbrel {

namespace {

int alignmentFlags(const TextItem& text) {
    int flags = Qt::TextSingleLine;
    switch (text.alignment) {
    case TextAlignment::RightJustified:
        flags |= Qt::AlignRight;
        break;
    case TextAlignment::Centered:
        flags |= Qt::AlignHCenter;
        break;
    case TextAlignment::LeftJustified:
    case TextAlignment::FullJustified:
        flags |= Qt::AlignLeft;
        break;
    }
    switch (text.verticalAlignment) {
    case VerticalAlignment::Top:
        return flags | Qt::AlignTop;
    case VerticalAlignment::Center:
        return flags | Qt::AlignVCenter;
    case VerticalAlignment::Bottom:
        return flags | Qt::AlignBottom;
    }
    return flags;
}

void drawText(QPainter& painter, const DeviceUnits& units, const TextItem& text) {
    const QRectF box = units.rect(text.box);
    if (!text.transparent)
        painter.fillRect(box, toQColor(text.background));
    painter.setClipRect(box);
    painter.setFont(measuredFont(text.font));
    painter.setPen(toQColor(text.font.color));
    const int flags = alignmentFlags(text);
    if (text.lineHeight == Micrometres()) {
        painter.drawText(box, flags, text.lines.value(0));
        return;
    }
    const double lineHeight = units.y(text.lineHeight);
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const QRectF line(box.left(), box.top() + double(i) * lineHeight, box.width(), lineHeight);
        painter.drawText(line, flags, text.lines[i]);
    }
}

void drawPicture(QPainter& painter, const DeviceUnits& units, const PictureItem& picture) {
    painter.setClipRect(units.rect(picture.clip));
    painter.drawImage(units.rect(picture.box), picture.picture);
}

} // namespace

void renderPage(const Page& page, QPainter& painter) {
    // Everything is drawn in the measuring device's dots and the painter
    // scales them to the device's own: text is then as wide on a screen as on
    // paper, as wide as the layout measured it.
    const MeasuringDevice measuring;
    const DeviceUnits units(measuring);
    const QPaintDevice& device = *painter.device();
    painter.save();
    painter.scale(double(device.logicalDpiX()) / MeasuringDevice::dotsPerInch,
                  double(device.logicalDpiY()) / MeasuringDevice::dotsPerInch);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item))
            drawText(painter, units, *text);
        else
            drawPicture(painter, units, std::get<PictureItem>(item));
    }
    painter.restore();
}

} // namespace zimbrel
