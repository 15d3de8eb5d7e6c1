#pragma once

#include <QAbstractScrollArea>
#include <QList>

namespace zimbrel {

struct Page;

// The pages as thumbnails, one under the other: each page scaled into its
// cell with a dead space of pixels around it, the page in view marked, a
// click going to the page. Only the cells in sight are drawn, and nothing
// is kept of them.
class ThumbnailView : public QAbstractScrollArea {
    Q_OBJECT

public:
    ThumbnailView(int deadSpace, QWidget* parent = nullptr);

    void setPages(const QList<Page>* pages);
    void pagesChanged();
    void setCurrentPage(int page);
    int currentPage() const { return m_current; }
    // Where a page's thumbnail stands in the viewport now, dead space included.
    QRect cellInViewport(int page) const;

Q_SIGNALS:
    void pageClicked(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int pageCount() const;
    QSize cellSize() const;
    void arrange();

    const QList<Page>* m_pages = nullptr;
    int m_deadSpace = 0;
    int m_current = 0;
};

} // namespace zimbrel
