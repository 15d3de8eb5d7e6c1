#pragma once

#include "PageArrangement.h"
#include "TextMatches.h"

#include <QAbstractScrollArea>
#include <QList>

namespace zimbrel {

struct Page;

enum class ZoomMode { WholePage, PageWidth, Percent };

// The preview's pages, drawn by the page renderer as they come into sight
// and nothing kept of them: ten thousand pages scroll as ten do. Pages are
// counted from 0 here.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int spacing = 2;

    explicit PageView(QWidget* parent = nullptr);

    // The pages to show; after the list grew, or was produced anew,
    // pagesChanged() is called.
    void setPages(const QList<Page>* pages);
    void pagesChanged();

    void setDisplay(PageDisplay display);
    PageDisplay display() const { return m_display; }
    void setZoom(ZoomMode mode, double percent = 100);
    ZoomMode zoomMode() const { return m_zoomMode; }
    // The zoom in force, whatever set it, in percent of actual size.
    int zoomPercent() const;

    int currentPage() const { return m_current; }
    void goToPage(int page);
    int pageCount() const;
    // Marks text found on the pages.
    void setMarks(const QList<TextMatch>& marks);
    const QList<TextMatch>& marks() const { return m_marks; }
    // Where a page stands in the viewport now.
    QRect pageRectInViewport(int page) const;

Q_SIGNALS:
    void currentPageChanged(int page);
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize actualPageSize() const;
    PageArrangement arrangement() const;
    QPoint contentOrigin() const;
    void arrange();
    void setCurrent(int page);
    void paintMarks(int page, QPainter& painter) const;

    const QList<Page>* m_pages = nullptr;
    PageDisplay m_display = PageDisplay::Single;
    ZoomMode m_zoomMode = ZoomMode::WholePage;
    double m_percent = 100;
    double m_scale = 1;
    int m_current = 0;
    QList<TextMatch> m_marks;
};

} // namespace zimbrel
