/*
 * Computes where each page of the preview stands in the view's content, and the scales that fit a
 * row to a viewport. The constructor fixes the column count (two for the two-page displays, else
 * one) and whether rows stack. pageRect, pageAt and contentSize all use one grid, whose pitch is
 * the page size plus spacing. pagesIn uses that grid to pick candidate pages by row and then tests
 * each page's rectangle against the part. The static scale functions work from the actual page
 * size and need no instance.
 */
#include "PageArrangement.h"

#include <algorithm>

namespace zimbrel {

namespace {

int columnsOf(PageDisplay display) {
    return display == PageDisplay::TwoPages || display == PageDisplay::ContinuousTwoPages ? 2 : 1;
}

} // namespace

PageArrangement::PageArrangement(QSize pageSize, int pageCount, PageDisplay display, int spacing)
    : m_pageSize(pageSize)
    , m_pageCount(pageCount)
    , m_columns(columnsOf(display))
    , m_continuous(display == PageDisplay::Continuous || display == PageDisplay::ContinuousTwoPages)
    , m_spacing(spacing) {}

int PageArrangement::rows() const {
    if (!m_continuous)
        return 1;
    // Rounds up: 5 pages in 2 columns give (5+1)/2 = 3 rows, and 0 pages give 0 rows.
    return (m_pageCount + m_columns - 1) / m_columns;
}

QSize PageArrangement::contentSize() const {
    const int rowCount = rows();
    // A spacing stands before each column and after the last: two 100-pixel pages with spacing 2
    // give 2*102+2 = 206 pixels.
    return {m_columns * (m_pageSize.width() + m_spacing) + m_spacing,
            rowCount * (m_pageSize.height() + m_spacing) + m_spacing};
}

QRect PageArrangement::pageRect(int page) const {
    const int row = m_continuous ? page / m_columns : 0;
    const int column = page % m_columns;
    return {m_spacing + column * (m_pageSize.width() + m_spacing),
            m_spacing + row * (m_pageSize.height() + m_spacing), m_pageSize.width(),
            m_pageSize.height()};
}

int PageArrangement::pageAt(int y) const {
    if (!m_continuous || m_pageCount == 0)
        return 0;
    // Clamping puts a height above the first row or below the last onto a real row. The result is
    // therefore always the first page of an existing row.
    const int row = std::clamp((y - m_spacing) / (m_pageSize.height() + m_spacing), 0, rows() - 1);
    return row * m_columns;
}

QList<int> PageArrangement::pagesIn(const QRect& part, int currentPage) const {
    QList<int> pages;
    if (m_pageCount == 0 || m_pageSize.isEmpty())
        return pages;
    // Outside a continuous display the row is the current page's: with two columns, current page 5
    // gives first 4 and end 6.
    int first = currentPage - currentPage % m_columns;
    int end = first + m_columns;
    if (m_continuous) {
        first = pageAt(part.top());
        // pageAt gives a row's first page, so adding the column count reaches past the last row
        // the part touches. The loop bound cuts off indices past the page count.
        end = pageAt(part.bottom()) + m_columns;
    }
    for (int page = first; page < std::min(end, m_pageCount); ++page) {
        if (pageRect(page).intersects(part))
            pages.append(page);
    }
    return pages;
}

double PageArrangement::wholePageScale(QSize actualPage, QSize viewport, PageDisplay display,
                                       int spacing) {
    // The height fit leaves one spacing above and one below, since a row is always one page high.
    const double height = double(viewport.height() - 2 * spacing) / actualPage.height();
    return std::max(0.01, std::min(pageWidthScale(actualPage, viewport, display, spacing), height));
}

double PageArrangement::pageWidthScale(QSize actualPage, QSize viewport, PageDisplay display,
                                       int spacing) {
    const int columns = columnsOf(display);
    // Each column and the outer edge take a spacing. A 1000-pixel viewport, two columns, spacing 2
    // and 400-pixel pages give (1000-6)/800 = 1.2425. The 0.01 floor keeps the scale positive in a
    // tiny viewport.
    return std::max(0.01, double(viewport.width() - (columns + 1) * spacing) /
                              (columns * actualPage.width()));
}

} // namespace zimbrel
