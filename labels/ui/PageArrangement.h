#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace zimbrel {

enum class PageDisplay { Single, Continuous, TwoPages, ContinuousTwoPages };

// Where the pages of a preview stand in its page view, in pixels of the
// view's content: arithmetic on rectangles, so that only the pages in sight
// are ever painted. Pages stand in rows of one or two with `spacing` pixels
// between them and around them. A continuous display holds every row, one
// under the other; the others hold only the row of the page in view.
class PageArrangement {
public:
    PageArrangement(QSize pageSize, int pageCount, PageDisplay display, int spacing);

    int columns() const { return m_columns; }
    bool isContinuous() const { return m_continuous; }
    QSize contentSize() const;
    // The page's place; outside a continuous display, as if its row stood first.
    QRect pageRect(int page) const;
    // The pages that a part of the content shows, in order; outside a
    // continuous display, those of the current page's row.
    QList<int> pagesIn(const QRect& part, int currentPage) const;
    // The first page of the row at a height of the content.
    int pageAt(int y) const;

    // The scale, from actual size, at which one row fits the viewport
    // whole, or its width fits.
    static double wholePageScale(QSize actualPage, QSize viewport, PageDisplay display,
                                 int spacing);
    static double pageWidthScale(QSize actualPage, QSize viewport, PageDisplay display,
                                 int spacing);

private:
    int rows() const;

    QSize m_pageSize;
    int m_pageCount = 0;
    int m_columns = 1;
    bool m_continuous = false;
    int m_spacing = 0;
};

} // namespace zimbrel
