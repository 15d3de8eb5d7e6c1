#include "PageRenderer.h"

#include "MeasuredFont.h"
#include "PlacedLines.h"
#include "labels/layout/DeviceUnits.h"
#include "labels/layout/MeasuringDevice.h"
#include "labels/layout/Page.h"

#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

namespace zimbrel {

namespace {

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

void drawText(QPainter& painter, PageFonts& fonts, const DeviceUnits& units, const TextItem& text) {
    const QRectF box = units.rect(text.box);
    if (!text.transparent)
        painter.fillRect(box, toQColor(text.background));
    MeasuredFont& font = fonts.use(painter, text.font);
    painter.setPen(toQColor(text.font.color));
    // Drawn without a text layout of their own: the lines are placed already.
    for (const PlacedLine& line : placedLines(text, units, font)) {
        if (line.overflows)
            painter.setClipRect(box);
        painter.drawText(QPointF(line.origin.x(), line.baseline), line.characters);
        if (line.overflows)
            painter.setClipping(false);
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
