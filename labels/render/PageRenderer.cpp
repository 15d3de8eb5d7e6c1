#include "PageRenderer.h"

#include "labels/layout/DeviceUnits.h"
#include "labels/layout/MeasuringDevice.h"
#include "labels/layout/Page.h"
#include "labels/layout/ReportFont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

namespace zimbrel {

namespace {

// Where a line's advance and ink reach, from its origin.
struct LineExtent {
    double width = 0;
    double inkLeft = 0;
    double inkRight = 0;
};

// A font with the lines measured in it. A page repeats its captions and many
// of its values once per label, and measuring a line means shaping it.
class MeasuredFont {
public:
    explicit MeasuredFont(const ElementFont& font)
        : m_element(font)
        , m_font(measuredFont(font))
        , m_metrics(m_font) {}

    const ElementFont& element() const { return m_element; }
    const QFont& font() const { return m_font; }
    const QFontMetricsF& metrics() const { return m_metrics; }

    const LineExtent& extent(const QString& line) {
        auto known = m_lines.find(line);
        if (known == m_lines.end()) {
            const double width = m_metrics.horizontalAdvance(line);
            known = m_lines.insert(line, {width, m_metrics.leftBearing(line.front()),
                                          width - m_metrics.rightBearing(line.back())});
        }
        return *known;
    }

private:
    ElementFont m_element;
    QFont m_font;
    QFontMetricsF m_metrics;
    QHash<QString, LineExtent> m_lines;
};

// The fonts of one page; the painter's font changes only when the items' does.
class PageFonts {
public:
    MeasuredFont& use(QPainter& painter, const ElementFont& font) {
        if (m_current && m_current->element() == font)
            return *m_current;
        const auto known = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const auto& measured) {
            return measured->element() == font;
        });
        m_current = known != m_fonts.end()
                        ? known->get()
                        : m_fonts.emplace_back(std::make_unique<MeasuredFont>(font)).get();
        painter.setFont(m_current->font());
        return *m_current;
    }

private:
    std::vector<std::unique_ptr<MeasuredFont>> m_fonts;
    MeasuredFont* m_current = nullptr;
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
void drawLine(QPainter& painter, MeasuredFont& font, const TextItem& text, const QRectF& box,
              const QRectF& line, const QString& characters) {
    if (characters.isEmpty())
        return;
    const QFontMetricsF& metrics = font.metrics();
    const LineExtent& extent = font.extent(characters);
    const double height = metrics.ascent() + metrics.descent();
    const QPointF origin(leftOf(text, line, extent.width), topOf(text, line, height));
    const bool overflows = origin.x() + extent.inkLeft < box.left() ||
                           origin.x() + extent.inkRight > box.right() || origin.y() < box.top() ||
                           origin.y() + height > box.bottom();
    if (overflows)
        painter.setClipRect(box);
    painter.drawText(origin + QPointF(0, metrics.ascent()), characters);
    if (overflows)
        painter.setClipping(false);
}

void drawText(QPainter& painter, PageFonts& fonts, const DeviceUnits& units, const TextItem& text) {
    const QRectF box = units.rect(text.box);
    if (!text.transparent)
        painter.fillRect(box, toQColor(text.background));
    MeasuredFont& font = fonts.use(painter, text.font);
    painter.setPen(toQColor(text.font.color));
    if (text.lineHeight == Micrometres()) {
        drawLine(painter, font, text, box, box, text.lines.value(0));
        return;
    }
    const double lineHeight = units.y(text.lineHeight);
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const QRectF line(box.left(), box.top() + double(i) * lineHeight, box.width(), lineHeight);
        drawLine(painter, font, text, box, line, text.lines[i]);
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
    PageFonts fonts;
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item))
            drawText(painter, fonts, units, *text);
        else
            drawPicture(painter, units, std::get<PictureItem>(item));
    }
    painter.restore();
}

} // namespace zimbrel
