/*
 * Tests the themes: ThemeRegistry finds a carried theme by name in any letter case and turns its
 * colours into a palette, ThemeStyle draws buttons, tabs and column titles with flat faces in the
 * theme's colours, and trySetStyle reports a missing theme in a message box. A theme file written
 * to another folder is found as well.
 */
#include "ModalBox.h"
#include "app/StyleManager.h"
#include "app/ThemeRegistry.h"
#include "app/ThemeStyle.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {
namespace {

TEST(ThemeRegistry, FindsTheCarriedThemeWithoutRegardToCase) {
    const ThemeRegistry registry({u":/themes"_s});
    // All three spellings must give back the stored name, while a name that is only its beginning
    // finds nothing.
    for (const QString& name : {u"Windows10 Blue"_s, u"windows10 blue"_s, u"WINDOWS10 BLUE"_s}) {
        const std::optional<Theme> theme = registry.find(name);
        ASSERT_TRUE(theme) << name.toStdString();
        EXPECT_EQ(theme->name, u"Windows10 Blue"_s);
    }
    EXPECT_FALSE(registry.find(u"Windows10"_s));
}

TEST(ThemeRegistry, PaletteCarriesEveryColourOfTheTheme) {
    const QPalette palette = ThemeRegistry({u":/themes"_s}).find(u"Windows10 Blue"_s)->palette();
    const struct {
        QPalette::ColorRole role;
        QColor colour;
    } roles[] = {
        {QPalette::Window, {12, 112, 200}},
        {QPalette::Base, {255, 255, 255}},
        {QPalette::Button, {9, 88, 153}},
        {QPalette::Highlight, {51, 153, 255}},
        {QPalette::ButtonText, {255, 255, 255}},
        {QPalette::WindowText, {0, 0, 0}},
        {QPalette::Text, {0, 0, 0}},
        {QPalette::HighlightedText, {255, 255, 255}},
    };
    // Only the Active colour group is compared.
    for (const auto& [role, colour] : roles)
        EXPECT_EQ(palette.color(QPalette::Active, role), colour) << role;
}

// The colour the widget shows a few pixels inside the given rectangle, and
// on its edge, drawn in the theme's style.
struct Face {
    QColor inside;
    QColor edge;
};

// Sets the style, grows the widget to at least 80 by 30 so small widgets still have an inside,
// grabs it, and samples the area's top left pixel as the edge and the pixel 3 right and 3 down
// from it as the inside.
Face faceOf(QWidget& widget, QStyle& style, const std::function<QRect(QWidget&)>& area) {
    widget.setStyle(&style);
    widget.resize(widget.sizeHint().expandedTo(QSize(80, 30)));
    const QImage image = widget.grab().toImage();
    const QRect rect = area(widget);
    return {image.pixelColor(rect.topLeft() + QPoint(3, 3)), image.pixelColor(rect.topLeft())};
}

TEST(ThemeStyle, ButtonsTabsAndColumnTitlesHaveFlatFacesInTheThemeColours) {
    const Theme theme = *ThemeRegistry({u":/themes"_s}).find(u"Windows10 Blue"_s);
    ThemeStyle style(QStyleFactory::create(u"Fusion"_s), theme);
    // face and selected are the Button and Highlight colours the palette test expects from this
    // theme.
    const QColor face(9, 88, 153);
    const QColor pressed(6, 61, 106);
    const QColor selected(51, 153, 255);
    const auto whole = [](QWidget& widget) {
        return widget.rect();
    };
    const auto toolButton = [](bool down) {
        auto* button = new QToolButton;
        button->setAutoRaise(true);
        // setDown shows the pressed look without a mouse press.
        button->setDown(down);
        return button;
    };
    const auto pushButton = [](bool down) {
        auto* button = new QPushButton(u"OK"_s);
        button->setDown(down);
        return button;
    };
    // The one-cell model has the header as parent and goes with it; a clickable section lets the
    // press at (5, 5) on the first section show as pressed.
    const auto columnTitle = [](bool down) {
        auto* header = new QHeaderView(Qt::Horizontal);
        header->setModel(new QStandardItemModel(1, 1, header));
        header->setSectionsClickable(true);
        if (down)
            QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        return header;
    };
    const auto tabs = [] {
        auto* bar = new QTabBar;
        bar->addTab(u"Cadastro"_s);
        bar->addTab(u"Listagem"_s);
        return bar;
    };
    // Gives an area function for one tab, so the selected tab 0 and the other tab 1 are each
    // sampled inside their own rectangle.
    const auto tab = [](int index) {
        return [index](QWidget& bar) {
            return static_cast<QTabBar&>(bar).tabRect(index);
        };
    };
    const struct {
        const char* what;
        std::function<QWidget*()> widget;
        std::function<QRect(QWidget&)> area;
        QColor inside;
    } cases[] = {
        {"tool button at rest", [&] { return toolButton(false); }, whole, face},
        {"tool button pressed", [&] { return toolButton(true); }, whole, pressed},
        {"push button at rest", [&] { return pushButton(false); }, whole, face},
        {"push button pressed", [&] { return pushButton(true); }, whole, pressed},
        {"selected tab", tabs, tab(0), selected},
        {"other tab", tabs, tab(1), face},
        {"column title", [&] { return columnTitle(false); }, whole, face},
        {"column title pressed", [&] { return columnTitle(true); }, whole, pressed},
    };
    // Each widget is deleted by its unique_ptr once its row is checked; every row expects the edge
    // pixel in the pressed colour, whatever colour its face has.
    for (const auto& row : cases) {
        const std::unique_ptr<QWidget> widget(row.widget());
        const Face seen = faceOf(*widget, style, row.area);
        EXPECT_EQ(seen.inside, row.inside) << row.what;
        EXPECT_EQ(seen.edge, pressed) << row.what << ": the border";
    }
}

TEST(StyleManager, MissingThemeSaysSoInABoxWithOneCloseButton) {
    const QTemporaryDir empty;
    // The box is rejected as soon as it opens, so trySetStyle can return; the texts are read
    // afterwards, and the test fails if no box came within the default ten seconds.
    const auto seen = test::answerNextBox([](QMessageBox& box) { box.reject(); });
    EXPECT_FALSE(trySetStyle(ThemeRegistry({empty.path()}), u"Windows10 Blue"_s));
    EXPECT_EQ(seen->text, u"Style 'Windows10 Blue' not found"_s);
    EXPECT_EQ(seen->buttons, QStringList{u"Close"_s});
}

TEST(StyleManager, ThemeFromAnotherFolderIsFound) {
    const QTemporaryDir folder;
    QFile file(folder.filePath(u"mine.json"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the window colour is given; the theme is then found by its name in lower case and that
    // colour read back.
    file.write(R"({"name": "Quiet Grey", "colours": {"window": [200, 200, 200]}})");
    file.close();
    const auto theme = ThemeRegistry({folder.path()}).find(u"quiet grey"_s);
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->window, QColor(200, 200, 200));
}

} // namespace
} // namespace zimbrel
