#pragma once

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace zimbrel {

struct Page;
struct PrintSettings;
class ThumbnailView;

// The preview's left panel: the outline, a node for the report and one per
// page, over the page thumbnails. Both follow the page in view, and a click
// on either chooses a page.
class PreviewPanel : public QWidget {
    Q_OBJECT

public:
    PreviewPanel(const PrintSettings& settings, const QString& reportName,
                 QWidget* parent = nullptr);

    void setPages(const QList<Page>* pages);
    void pagesChanged();
    void setCurrentPage(int page);
    // The search bar stands above the outline while it is open.
    void setSearchBar(QWidget* bar);

Q_SIGNALS:
    void pageChosen(int page);

private:
    const QList<Page>* m_pages = nullptr;
    QTreeWidget* m_outline = nullptr;
    QTreeWidgetItem* m_reportNode = nullptr;
    bool m_pageNodes = true;
    ThumbnailView* m_thumbnails = nullptr;
};

} // namespace zimbrel
