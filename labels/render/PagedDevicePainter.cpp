#include "PagedDevicePainter.h"

#include "PageRenderer.h"
#include "labels/layout/Page.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

#include <algorithm>

namespace zimbrel {

namespace {

QPageLayout fullPage(const Page& page) {
    // Toolkits hold paper upright and turn it by orientation.
    const bool landscape = page.paperWidth > page.paperHeight;
    const double width = std::min(page.paperWidth, page.paperHeight).millimetres();
    const double height = std::max(page.paperWidth, page.paperHeight).millimetres();
    QPageLayout layout(
        QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

} // namespace

PagedDevicePainter::PagedDevicePainter(QPagedPaintDevice& device)
    : m_device(device) {}

bool PagedDevicePainter::paint(const Page& page) {
    // A new layout applies to the next sheet begun, so it is set first; a
    // printer is left alone while the paper stays the same.
    const QPageLayout layout = fullPage(page);
    if (!m_painter.isActive() || !m_device.pageLayout().isEquivalentTo(layout))
        m_device.setPageLayout(layout);
    if (!m_painter.isActive()) {
        if (!m_painter.begin(&m_device))
            return false;
    } else if (!m_device.newPage()) {
        return false;
    }
    renderPage(page, m_painter);
    return true;
}

bool PagedDevicePainter::end() {
    return !m_painter.isActive() || m_painter.end();
}

bool paintPages(const QList<Page>& pages, QPagedPaintDevice& device) {
    PagedDevicePainter painter(device);
    for (const Page& page : pages) {
        if (!painter.paint(page))
            return false;
    }
    return painter.end();
}

} // namespace zimbrel
