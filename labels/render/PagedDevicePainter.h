#pragma once

#include <QList>
#include <QPainter>

class QPagedPaintDevice;

namespace zimbrel {

struct Page;

// Paints pages one after another on a paged device, a printer or a PDF: each
// sheet takes its paper size from its page, exactly, at full page with no
// margins, so labels land where the page puts them. The device is opened by
// the first page.
class PagedDevicePainter {
public:
    explicit PagedDevicePainter(QPagedPaintDevice& device);
    PagedDevicePainter(const PagedDevicePainter&) = delete;
    PagedDevicePainter& operator=(const PagedDevicePainter&) = delete;

    // False when the device could not be opened or give a new sheet.
    bool paint(const Page& page);
    // Closes the device (a PDF is complete then); false when that failed.
    bool end();

private:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
};

// A run of pages on a paged device, start to end.
bool paintPages(const QList<Page>& pages, QPagedPaintDevice& device);

} // namespace zimbrel
