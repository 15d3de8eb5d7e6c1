#include "PageImage.h"

#include "labels/layout/Page.h"
#include "labels/render/PageRenderer.h"

#include <QPainter>

#include <cmath>

namespace zimbrel {

QImage pageImage(const Page& page, int dotsPerInch) {
    const auto pixels = [dotsPerInch](Micrometres length) {
        return int(std::lround(length.value() * dotsPerInch / 25400.0));
    };
    QImage image(pixels(page.paperWidth), pixels(page.paperHeight), QImage::Format_RGB32);
    // The renderer scales by the device's resolution, and viewers print the
    // file at its paper size.
    const int dotsPerMetre = int(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderPage(page, painter);
    return image;
}

} // namespace zimbrel
