/*
 * Draws every page as a thumbnail in a vertical strip. All cells share the first page's
 * proportions, so a page's position is its index times the cell height. arrange sizes the scroll
 * bar from that height whenever the pages change or the view is resized. paintEvent renders only
 * the cells that the damaged rectangle touches, and mouse presses map back to a page the same way.
 */
#include "ThumbnailView.h"

#include "labels/layout/Page.h"
#include "labels/render/PageRenderer.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace zimbrel {

ThumbnailView::ThumbnailView(int deadSpace, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_deadSpace(deadSpace) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void ThumbnailView::setPages(const QList<Page>* pages) {
    m_pages = pages;
    arrange();
}

void ThumbnailView::pagesChanged() {
    arrange();
}

int ThumbnailView::pageCount() const {
    return m_pages ? int(m_pages->size()) : 0;
}

// As wide as the viewport, as high as the page's proportions make it.
QSize ThumbnailView::cellSize() const {
    // Example: a 200-pixel viewport with a dead space of 4 leaves a page 192 pixels wide. A 100 by
    // 150 mm first page makes it 288 high, and the cell 200 by 296.
    if (pageCount() == 0)
        return {};
    const Page& page = m_pages->first();
    const int width = viewport()->width();
    const int pageWidth = std::max(1, width - 2 * m_deadSpace);
    const int pageHeight =
        int(double(pageWidth) * page.paperHeight.value() / std::max(1, page.paperWidth.value()));
    return {width, pageHeight + 2 * m_deadSpace};
}

void ThumbnailView::arrange() {
    const int height = cellSize().height() * pageCount();
    // The range ends where the last cell's bottom meets the viewport's bottom. When the cells are
    // shorter than the viewport, the range is 0.
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, cellSize().height() / 4));
    viewport()->update();
}

void ThumbnailView::setCurrentPage(int page) {
    m_current = page;
    const QRect cell = cellInViewport(page);
    // A cell partly out of sight is scrolled to the viewport's top, and a cell fully in sight
    // leaves the scroll alone.
    if (cell.top() < 0 || cell.bottom() > viewport()->height())
        verticalScrollBar()->setValue(cell.top() + verticalScrollBar()->value());
    viewport()->update();
}

QRect ThumbnailView::cellInViewport(int page) const {
    const QSize cell = cellSize();
    return {0, page * cell.height() - verticalScrollBar()->value(), cell.width(), cell.height()};
}

void ThumbnailView::paintEvent(QPaintEvent* event) {
    const QSize cell = cellSize();
    if (cell.isEmpty())
        return;
    QPainter painter(viewport());
    const int top = verticalScrollBar()->value() + event->rect().top();
    const int bottom = verticalScrollBar()->value() + event->rect().bottom();
    // Only the indices whose cells meet the damaged rows are drawn, clamped to the last page.
    const int last = std::min(pageCount() - 1, bottom / cell.height());
    for (int index = std::max(0, top / cell.height()); index <= last; ++index) {
        const QRect place = cellInViewport(index);
        if (index == m_current)
            painter.fillRect(place, palette().highlight());
        const QRect paper = place.adjusted(m_deadSpace, m_deadSpace, -m_deadSpace, -m_deadSpace);
        painter.fillRect(paper, Qt::white);
        const Page& page = (*m_pages)[index];
        const double actualWidth =
            double(page.paperWidth.value()) * viewport()->logicalDpiX() / 25400.0;
        // The scale fits the page's width at the viewport's logical DPI into the paper rectangle.
        // 100 mm at 96 dpi is about 378 pixels, so a 189-pixel thumbnail gives 0.5.
        const double scale = paper.width() / actualWidth;
        painter.save();
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        painter.scale(scale, scale);
        renderPage(page, painter);
        painter.restore();
    }
}

void ThumbnailView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    arrange();
}

void ThumbnailView::mousePressEvent(QMouseEvent* event) {
    const QSize cell = cellSize();
    if (cell.isEmpty() || event->button() != Qt::LeftButton)
        return;
    // Scroll offset plus click height, divided by the cell height, gives the page index. Clicks
    // below the last cell are ignored.
    const int page = (int(event->position().y()) + verticalScrollBar()->value()) / cell.height();
    if (page < pageCount())
        Q_EMIT pageClicked(page);
}

} // namespace zimbrel
