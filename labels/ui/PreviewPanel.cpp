/*
 * Builds the preview's left panel: a vertical splitter holding an outline tree over a thumbnail
 * view. The settings decide which of the two show, and whether report and page nodes exist. Both
 * widgets read the same borrowed page list. pagesChanged() keeps the page nodes in step with that
 * list, and setCurrentPage() moves both selections to the page in view.
 */
#include "PreviewPanel.h"

#include "ThumbnailView.h"
#include "labels/definition/PrintSettings.h"
#include "labels/layout/Page.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

PreviewPanel::PreviewPanel(const PrintSettings& settings, const QString& reportName,
                           QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Vertical, this);
    layout->addWidget(split);

    m_outline = new QTreeWidget(split);
    m_outline->setObjectName(u"outline"_s);
    m_outline->header()->hide();
    m_outline->setVisible(settings.outline.enabled && settings.outline.visible);
    m_pageNodes = settings.outline.createPageNodes;
    if (settings.outline.createNode) {
        m_reportNode = new QTreeWidgetItem(m_outline, {reportName});
        m_reportNode->setExpanded(true);
    }
    connect(m_outline, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The report node stands for no page, so clicking it chooses nothing; page nodes keep
        // their 0-based index in Qt::UserRole.
        if (item != m_reportNode)
            Q_EMIT pageChosen(item->data(0, Qt::UserRole).toInt());
    });

    m_thumbnails = new ThumbnailView(settings.thumbnails.deadSpace, split);
    m_thumbnails->setObjectName(u"thumbnails"_s);
    m_thumbnails->setVisible(settings.thumbnails.enabled && settings.thumbnails.visible);
    connect(m_thumbnails, &ThumbnailView::pageClicked, this, &PreviewPanel::pageChosen);
    // The thumbnails, the splitter's second widget, get twice the outline's share of extra height.
    split->setStretchFactor(1, 2);
}

void PreviewPanel::setPages(const QList<Page>* pages) {
    m_pages = pages;
    m_thumbnails->setPages(pages);
}

// Page nodes are made for the pages that arrived since the last call, and
// dropped when the pages were produced anew.
void PreviewPanel::pagesChanged() {
    m_thumbnails->pagesChanged();
    if (!m_pageNodes)
        return;
    // Page nodes hang under the report node when there is one, else at the outline's top level.
    QTreeWidgetItem* parent = m_reportNode ? m_reportNode : m_outline->invisibleRootItem();
    // Removes nodes from the end when the list shrank: 10 nodes and 0 pages after a fresh
    // production leave none.
    while (parent->childCount() > m_pages->size())
        delete parent->takeChild(parent->childCount() - 1);
    for (int page = parent->childCount(); page < m_pages->size(); ++page) {
        // The label counts from 1, while the stored index counts from 0.
        auto* node = new QTreeWidgetItem(parent, {u"Página %1"_s.arg(page + 1)});
        node->setData(0, Qt::UserRole, page);
    }
}

void PreviewPanel::setSearchBar(QWidget* bar) {
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, bar);
}

void PreviewPanel::setCurrentPage(int page) {
    m_thumbnails->setCurrentPage(page);
    QTreeWidgetItem* parent = m_reportNode ? m_reportNode : m_outline->invisibleRootItem();
    // child() gives null for a page with no node, as when page nodes are off; then only the
    // thumbnails move.
    if (QTreeWidgetItem* node = parent->child(page)) {
        // The outline's signals are held back while its selection follows the page in view.
        const QSignalBlocker quiet(m_outline);
        m_outline->setCurrentItem(node);
    }
}

} // namespace zimbrel
