/*
 * Checks the preview's side panel, which holds an outline tree and a strip of thumbnails, and the
 * splitter that sets this panel beside the page view. The outline has the report as its only root
 * and one child node per page. A click in the outline or on a thumbnail moves the page view, and
 * moving the view updates both panels, so all three stay on the same page. Each test opens 25 or 5
 * children and waits for production to settle before looking.
 */
#include "PreviewFixture.h"
#include "labels/ui/ThumbnailView.h"

#include <QSplitter>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

QTreeWidgetItem* reportNode(const PreviewTest& test) {
    return test.child<QTreeWidget>(u"outline"_s)->topLevelItem(0);
}

TEST_F(PreviewTest, OutlineHasTheReportAndOneNodePerPage) {
    openAndSettle(25);
    auto* outline = child<QTreeWidget>(u"outline"_s);
    ASSERT_EQ(outline->topLevelItemCount(), 1);
    QTreeWidgetItem* report = reportNode(*this);
    EXPECT_EQ(report->text(0), u"Report"_s);
    // 25 children at ten to a page give three page nodes, each named by its page number counted
    // from 1.
    ASSERT_EQ(report->childCount(), 3);
    EXPECT_EQ(report->child(2)->text(0), u"Página 3"_s);

    const QRect third = outline->visualItemRect(report->child(2));
    QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(pageInView(), 3);
    // Thumbnails count pages from zero, while pageInView counts from one.
    EXPECT_EQ(child<ThumbnailView>(u"thumbnails"_s)->currentPage(), 2);

    trigger(u"firstPageCommand"_s);
    EXPECT_EQ(outline->currentItem(), report->child(0));
}

TEST_F(PreviewTest, ThumbnailsShowEachPageInItsCellAndGoWhereClicked) {
    openAndSettle(25);
    auto* thumbnails = child<ThumbnailView>(u"thumbnails"_s);
    // The cell is as wide as the viewport, so there is one thumbnail per row, and the next cell
    // begins on the row just below the first cell's bottom.
    const QRect cell = thumbnails->cellInViewport(0);
    EXPECT_EQ(cell.width(), thumbnails->viewport()->width());
    // The paper fills the cell but for 30 pixels all round, in its proportions.
    const int paperWidth = cell.width() - 60;
    // For a cell 300 pixels wide, the paper is 240 wide and about 339 high (240 × 297127 /
    // 210079).
    EXPECT_NEAR(cell.height() - 60, paperWidth * 297127.0 / 210079.0, 1);
    EXPECT_EQ(thumbnails->cellInViewport(1).top(), cell.bottom() + 1);

    // Page 1 is in view when the grab is taken, so the first cell's corner shows the highlight
    // colour and the second cell's does not.
    const QImage shown = thumbnails->viewport()->grab().toImage();
    const QColor mark = thumbnails->palette().highlight().color();
    EXPECT_EQ(shown.pixelColor(cell.topLeft() + QPoint(5, 5)), mark) << "the page in view";
    EXPECT_EQ(shown.pixelColor(cell.center()), QColor(Qt::white)) << "its paper";
    const QRect second = thumbnails->cellInViewport(1);
    ASSERT_LT(second.top() + 5, shown.height());
    EXPECT_NE(shown.pixelColor(second.topLeft() + QPoint(5, 5)), mark);

    QTest::mouseClick(thumbnails->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(pageInView(), 2);
    EXPECT_EQ(thumbnails->currentPage(), 1);
}

TEST_F(PreviewTest, SplitterSetsThePanelBesideThePages) {
    openAndSettle(5);
    auto* splitter = child<QSplitter>(u"previewSplitter"_s);
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0)->objectName(), u"previewPanel"_s);
    EXPECT_EQ(splitter->widget(1), &view());
    const int pageWidth = view().width();
    // Giving the panel 300 pixels leaves the page view narrower than it was.
    splitter->setSizes({300, splitter->width() - 300});
    EXPECT_LT(view().width(), pageWidth);
}

} // namespace
} // namespace zimbrel::test
