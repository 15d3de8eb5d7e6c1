/*
 * Draws the preview's pages in a scroll area, building a PageArrangement afresh from the current
 * page size, scale and display whenever one is needed. arrange() picks the scale from the zoom
 * mode and sets the scroll ranges. paintEvent asks the arrangement which pages meet the exposed
 * rectangle and renders only those, scaled from actual size. Scrolling in a continuous display
 * moves the current page, and goToPage moves the scrollbar to a page. The page list is borrowed
 * through a pointer, and pagesChanged() must be called after it changes.
 */
#include "PageView.h"

#include "labels/layout/Page.h"
#include "labels/render/PageRenderer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace zimbrel {

PageView::PageView(QWidget* parent)
    : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void PageView::setPages(const QList<Page>* pages) {
    m_pages = pages;
    arrange();
}

void PageView::pagesChanged() {
    arrange();
}

int PageView::pageCount() const {
    return m_pages ? int(m_pages->size()) : 0;
}

void PageView::setDisplay(PageDisplay display) {
    m_display = display;
    arrange();
    // Reapplies the current page after the layout changes, so its row comes back into view at the
    // new layout.
    goToPage(m_current);
}

void PageView::setZoom(ZoomMode mode, double percent) {
    m_zoomMode = mode;
    m_percent = percent;
    arrange();
    goToPage(m_current);
}

int PageView::zoomPercent() const {
    // Derived from the scale, so the whole-page and page-width modes also report a percent.
    return int(std::lround(m_scale * 100));
}

// The paper at actual size on this screen.
QSize PageView::actualPageSize() const {
    if (pageCount() == 0)
        return {};
    // Every page is sized from the first page's paper.
    const Page& page = m_pages->first();
    const auto pixels = [](Micrometres length, int dpi) {
        // Micrometres to pixels at 25400 micrometres per inch: 210000 at 96 dpi gives
        // 20160000/25400, about 794 pixels.
        return int(std::lround(double(length.value()) * dpi / 25400.0));
    };
    return {pixels(page.paperWidth, viewport()->logicalDpiX()),
            pixels(page.paperHeight, viewport()->logicalDpiY())};
}

PageArrangement PageView::arrangement() const {
    const QSize actual = actualPageSize();
    const QSize scaled(int(std::lround(actual.width() * m_scale)),
                       int(std::lround(actual.height() * m_scale)));
    // Built on each call from the live scale and page count; nothing of it is kept.
    return {scaled, pageCount(), m_display, spacing};
}

// Content narrower or lower than the viewport stands in its middle.
QPoint PageView::contentOrigin() const {
    const QSize content = arrangement().contentSize();
    const QSize view = viewport()->size();
    // Centres content smaller than the viewport and subtracts the scroll offset. For larger
    // content the centring term is 0 and only the scroll offset remains.
    return {std::max(0, (view.width() - content.width()) / 2) - horizontalScrollBar()->value(),
            std::max(0, (view.height() - content.height()) / 2) - verticalScrollBar()->value()};
}

void PageView::arrange() {
    const QSize actual = actualPageSize();
    const double previous = m_scale;
    // With no pages the scale stays as it was.
    if (!actual.isEmpty()) {
        switch (m_zoomMode) {
        case ZoomMode::WholePage:
            m_scale =
                PageArrangement::wholePageScale(actual, viewport()->size(), m_display, spacing);
            break;
        case ZoomMode::PageWidth:
            m_scale =
                PageArrangement::pageWidthScale(actual, viewport()->size(), m_display, spacing);
            break;
        case ZoomMode::Percent:
            // A percent of 150 gives a scale of 1.5.
            m_scale = m_percent / 100;
            break;
        }
    }
    const QSize content = arrangement().contentSize();
    const QSize view = viewport()->size();
    // The range is how far the content exceeds the viewport, and 0 when it fits.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
    // Emitted only when the scale really changed, so a resize that keeps the scale emits nothing.
    if (m_scale != previous)
        Q_EMIT zoomChanged();
    viewport()->update();
}

void PageView::goToPage(int page) {
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 0, pageCount() - 1);
    const PageArrangement places = arrangement();
    setCurrent(page);
    // Sets the scroll to the row's top minus one spacing, i.e. row r times the pitch. Outside a
    // continuous display there is only one row, so the scroll goes to 0.
    const int top = places.isContinuous() ? places.pageRect(page).top() - spacing : 0;
    verticalScrollBar()->setValue(top);
    viewport()->update();
}

void PageView::setCurrent(int page) {
    if (page == m_current)
        return;
    m_current = page;
    Q_EMIT currentPageChanged(page);
}

QRect PageView::pageRectInViewport(int page) const {
    return arrangement().pageRect(page).translated(contentOrigin());
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const PageArrangement places = arrangement();
    const QPoint origin = contentOrigin();
    // The exposed area, moved into content coordinates as pagesIn and pageRect use them.
    const QRect part = event->rect().translated(-origin);
    for (int index : places.pagesIn(part, m_current)) {
        const QRect place = places.pageRect(index).translated(origin);
        painter.fillRect(place, Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(place.adjusted(-1, -1, 0, 0));
        painter.save();
        painter.setClipRect(place);
        // After the translation and scale, the renderer and the marks draw in page coordinates at
        // actual size, and the clip keeps them inside the page.
        painter.translate(place.topLeft());
        painter.scale(m_scale, m_scale);
        renderPage((*m_pages)[index], painter);
        paintMarks(index, painter);
        painter.restore();
    }
}

void PageView::setMarks(const QList<TextMatch>& marks) {
    m_marks = marks;
    viewport()->update();
}

// In the page's coordinates at actual size, as the renderer leaves them.
void PageView::paintMarks(int page, QPainter& painter) const {
    // Pixels per micrometre at actual size; the painter's scale then brings the marks to the zoom.
    const double perMicrometreX = viewport()->logicalDpiX() / 25400.0;
    const double perMicrometreY = viewport()->logicalDpiY() / 25400.0;
    QColor mark = palette().highlight().color();
    mark.setAlpha(110);
    for (const TextMatch& match : m_marks) {
        // The whole list is scanned for each page painted, and only this page's matches are drawn.
        if (match.page != page)
            continue;
        const zimbrel::Box& box = match.box; // not QFrame::Box
        painter.fillRect(QRectF(box.left.value() * perMicrometreX, box.top.value() * perMicrometreY,
                                box.width.value() * perMicrometreX,
                                box.height.value() * perMicrometreY),
                         mark);
    }
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size can change the fitting scale and the scroll ranges.
    arrange();
}

// In a continuous display the page in view follows the scrolling: the first
// page whose row shows at the top.
void PageView::scrollContentsBy(int dx, int dy) {
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    const PageArrangement places = arrangement();
    if (!places.isContinuous())
        return;
    // Adding the spacing undoes goToPage's offset: row 3 at pitch p scrolls to 3p, and
    // pageAt(3p+spacing) gives row 3 again.
    const int rowPage = places.pageAt(verticalScrollBar()->value() + spacing);
    // Compared with the first page of the current row, so a current page in the right column stays
    // current while its row is at the top.
    if (rowPage != m_current - m_current % places.columns())
        setCurrent(rowPage);
}

} // namespace zimbrel
