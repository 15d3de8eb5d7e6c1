#include "PageRenderer.h"

#include "labels/layout/DeviceUnits.h"
#include "labels/layout/MeasuringDevice.h"
#include "labels/layout/Page.h"
#include "labels/layout/ReportFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <optional>

namespace zimbrel {

namespace {

// The font last set, kept while the items share it: most of a page's texts
// do, and a font and its metrics are costly to make per item.
class FontInUse {
public:
    const QFontMetricsF& use(QPainter& painter, const ElementFont& font) {
        if (!m_metrics || font != m_font) {
            m_font = font;
            const QFont measured = measuredFont(font);
            m_metrics.emplace(measured);
            painter.setFont(measured);
        }
        return *m_metrics;
    }

private:
    ElementFont m_font;
    std::optional<QFontMetricsF> m_metrics;
};

double leftOf(const TextItem& text, const QRectF& box, double width) {
    switch (text.alignment) {
    case TextAlignment::RightJustified:
        return box.right() - width;
    case TextAlignment::Centered:
        return box.left() + (box.width() - width) / 2;
    case TextAlignment::LeftJustified:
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

// One line placed in its line's box as a single-line text layout would place
// it, drawn without that layout. A clip costs a PDF a saved state and a path,
// so only a line whose ink passes the item's box gets one; the ink, as a
// closing colon's advance often passes the box's edge while its ink does not.
void drawLine(QPainter& painter, const QFontMetricsF& metrics, const TextItem& text,
              const QRectF& box, const QRectF& line, const QString& characters) {
    if (characters.isEmpty())
        return;
    const double width = metrics.horizontalAdvance(characters);
    const double height = metrics.ascent() + metrics.descent();
    const QPointF origin(leftOf(text, line, width), topOf(text, line, height));
    const double inkLeft = origin.x() + metrics.leftBearing(characters.front());
    const double inkRight = origin.x() + width - metrics.rightBearing(characters.back());
    const bool overflows = inkLeft < box.left() || inkRight > box.right() ||
                           origin.y() < box.top() || origin.y() + height > box.bottom();
    if (overflows)
        painter.setClipRect(box);
    painter.drawText(origin + QPointF(0, metrics.ascent()), characters);
    if (overflows)
        painter.setClipping(false);
}

void drawText(QPainter& painter, FontInUse& font, const DeviceUnits& units, const TextItem& text) {
    const QRectF box = units.rect(text.box);
    if (!text.transparent)
        painter.fillRect(box, toQColor(text.background));
    const QFontMetricsF& metrics = font.use(painter, text.font);
    painter.setPen(toQColor(text.font.color));
    if (text.lineHeight == Micrometres()) {
        drawLine(painter, metrics, text, box, box, text.lines.value(0));
        return;
    }
    const double lineHeight = units.y(text.lineHeight);
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const QRectF line(box.left(), box.top() + double(i) * lineHeight, box.width(), lineHeight);
        drawLine(painter, metrics, text, box, line, text.lines[i]);
    }
}

void drawPicture(QPainter& painter, const DeviceUnits& units, const PictureItem& picture) {
    const QRectF box = units.rect(picture.box);
    const QRectF clip = units.rect(picture.clip);
    const bool overflows = !clip.contains(box);
    if (overflows)
        painter.setClipRect(clip);
    painter.drawImage(box, picture.picture);
    if (overflows)
        painter.setClipping(false);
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
    FontInUse font;
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item))
            drawText(painter, font, units, *text);
        else
            drawPicture(painter, units, std::get<PictureItem>(item));
    }
    painter.restore();
}

} // namespace zimbrel
