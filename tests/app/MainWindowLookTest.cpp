/*
 * Renders the main window in the program's theme and checks pixels against the theme's colours:
 * the focus mark on the tab strip, the page background and the open list of the sex combo box.
 * MainWindowLook holds an AppliedTheme member, built with the fixture before gtest calls SetUp and
 * destroyed after TearDown, so every test here runs themed. Each test grabs widgets to images and
 * compares regions or single pixels, formatted by rgb.
 */
#include "AppliedTheme.h"
#include "ShownMainWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

const QColor pageBackground(12, 112, 200);
const QColor selection(51, 153, 255);

// Drops alpha and gives a readable text, so that a failed comparison prints the colours.
std::string rgb(const QColor& colour) {
    return QString(u"%1,%2,%3"_s)
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .toStdString();
}

// The main window as the program shows it, in its theme.
class MainWindowLook : public ShownMainWindow {
protected:
    QTabWidget& pages() const { return *child<QTabWidget>(u"PageControl1"_s); }
    QTabBar* tabStrip() const { return pages().tabBar(); }

    AppliedTheme m_theme;
};

// focus runs after the test has put the focus on the tab strip; it must leave the focus there, as
// the test asserts.
struct TabFocusCase {
    const char* name;
    std::function<void(MainWindow&)> focus; // leaves the focus on the tab strip
};

const TabFocusCase tabFocusCases[] = {
    {"AtStart",
     [](MainWindow&) {
     }},
    {"AfterEnterFromTheLastInput",
     [](MainWindow& form) {
         auto* sex = form.findChild<QWidget*>(u"DBComboBox2"_s);
         sex->setFocus();
         // Return in the last input moves the focus on; the test asserts it lands on the tab
         // strip.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
     }},
};

class TabFocusMark : public MainWindowLook, public testing::WithParamInterface<TabFocusCase> {};

// However the tab strip got the focus, the shown page's tab is marked, and
// only that tab.
TEST_P(TabFocusMark, ShowsOnTheCurrentTabWheneverTheTabStripHasTheFocus) {
    child(u"DBEdit1"_s)->setFocus();
    // The reference image is taken while an input has the focus, so only the focus mark can
    // differ.
    const QImage unfocused = tabStrip()->grab().toImage();
    tabStrip()->setFocus();
    GetParam().focus(*m_form);
    ASSERT_EQ(QApplication::focusWidget(), tabStrip());
    const QImage focused = tabStrip()->grab().toImage();
    // Tab 0 is taken as the shown page and tab 1 as the other one.
    const QRect current = tabStrip()->tabRect(0);
    const QRect other = tabStrip()->tabRect(1);
    EXPECT_NE(focused.copy(current), unfocused.copy(current)) << "the current tab is marked";
    EXPECT_EQ(focused.copy(other), unfocused.copy(other)) << "the other tab is not";
}

INSTANTIATE_TEST_SUITE_P(Reasons, TabFocusMark, testing::ValuesIn(tabFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowLook, PagesAreDrawnInTheThemePageBackground) {
    for (int page = 0; page < pages().count(); ++page) {
        pages().setCurrentIndex(page);
        // Grabs the whole window, so the point inside the page is mapped to window coordinates.
        const QImage window = m_form->grab().toImage();
        QWidget* shown = pages().currentWidget();
        // Below every control of both pages, well inside the page.
        const QPoint inside =
            shown->mapTo(m_form.get(), QPoint(shown->width() / 2, shown->height() - 8));
        EXPECT_EQ(rgb(window.pixelColor(inside)), rgb(pageBackground)) << "page " << page;
    }
}

struct ListEntryCase {
    const char* name;
    // value goes to setCurrentIndex, so -1 clears the selection.
    int value;   // the entry the field holds, -1 for none
    int current; // the entry the open list starts on
};

const ListEntryCase listEntryCases[] = {
    {"OnTheFieldsValue", 1, 1},
    {"OnTheFirstWhenTheFieldHoldsNone", -1, 0},
};

class OpenList : public MainWindowLook, public testing::WithParamInterface<ListEntryCase> {};

TEST_P(OpenList, ShowsItsCurrentEntryInTheSelectionColourWithWhiteText) {
    auto* sex = child<QComboBox>(u"DBComboBox2"_s);
    sex->setFocus();
    sex->setCurrentIndex(GetParam().value);
    // The popup is a separate window, so the test waits for it to be exposed before grabbing.
    sex->showPopup();
    QAbstractItemView* list = sex->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    ASSERT_EQ(list->currentIndex().row(), GetParam().current);
    // Grabbed before hidePopup, while the list is still shown.
    const QImage image = list->viewport()->grab().toImage();
    sex->hidePopup();
    const QRect entry = list->visualRect(list->currentIndex());
    EXPECT_EQ(rgb(image.pixelColor(entry.topLeft())), rgb(selection));
    // Two pixels in from the right edge, at mid height, to stay clear of the entry's border.
    EXPECT_EQ(rgb(image.pixelColor(entry.right() - 2, entry.center().y())), rgb(selection));
    EXPECT_EQ(rgb(image.pixelColor(entry.bottomRight())), rgb(selection));
    // The caption's strokes are the lightest pixels of the entry, and none is
    // darker than the selection.
    int lightest = 0;
    // Scans the entry's middle row; every pixel must be at least as light as the selection's grey
    // and the lightest must be pure white.
    int darkest = 255;
    for (int x = entry.left(); x <= entry.right(); ++x) {
        const int grey = qGray(image.pixel(x, entry.center().y()));
        lightest = std::max(lightest, grey);
        darkest = std::min(darkest, grey);
    }
    EXPECT_EQ(lightest, 255) << "white text";
    EXPECT_GE(darkest, qGray(selection.rgb()));
}

INSTANTIATE_TEST_SUITE_P(Entries, OpenList, testing::ValuesIn(listEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel::test
