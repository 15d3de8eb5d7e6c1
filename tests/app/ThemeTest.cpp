#include "ModalBox.h"
#include "app/StyleManager.h"
#include "app/ThemeRegistry.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {
namespace {

TEST(ThemeRegistry, FindsTheCarriedThemeWithoutRegardToCase) {
    const ThemeRegistry registry({u":/themes"_s});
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
    for (const auto& [role, colour] : roles)
        EXPECT_EQ(palette.color(QPalette::Active, role), colour) << role;
    const QString sheet = ThemeRegistry({u":/themes"_s}).find(u"Windows10 Blue"_s)->styleSheet();
    EXPECT_TRUE(sheet.contains(u"#063d6a"_s)) << "pressed button face 6, 61, 106";
}

TEST(StyleManager, MissingThemeSaysSoInABoxWithOneCloseButton) {
    const QTemporaryDir empty;
    const auto seen = test::answerNextBox([](QMessageBox& box) { box.reject(); });
    EXPECT_FALSE(trySetStyle(ThemeRegistry({empty.path()}), u"Windows10 Blue"_s));
    EXPECT_EQ(seen->text, u"Style 'Windows10 Blue' not found"_s);
    EXPECT_EQ(seen->buttons, QStringList{u"Close"_s});
}

TEST(StyleManager, ThemeFromAnotherFolderIsFound) {
    const QTemporaryDir folder;
    QFile file(folder.filePath(u"mine.json"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"name": "Quiet Grey", "colours": {"window": [200, 200, 200]}})");
    file.close();
    const auto theme = ThemeRegistry({folder.path()}).find(u"quiet grey"_s);
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->window, QColor(200, 200, 200));
}

} // namespace
} // namespace zimbrel
