#include "Theme.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

QPalette Theme::palette() const {
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, windowText);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, base);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, buttonText);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlightedText);
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::ToolTipText, text);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::Base, base);
    palette.setColor(QPalette::Disabled, QPalette::Button, button);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, button.lighter(160));
    return palette;
}

QString Theme::styleSheet() const {
    const auto rgb = [](const QColor& colour) {
        return colour.name(QColor::HexRgb);
    };
    return uR"(
QToolButton, QPushButton { background: %1; color: %2; border: 1px solid %3; padding: 2px; }
QToolButton:pressed, QPushButton:pressed { background: %3; }
QToolButton:disabled { color: %4; }
QTabBar::tab { background: %1; color: %2; padding: 4px 10px; border: 1px solid %3; }
QTabBar::tab:selected { background: %5; }
QHeaderView::section { background: %1; color: %6; border: 1px solid %3; padding: 1px; }
)"_s.arg(rgb(button), rgb(buttonText), rgb(buttonPressed), rgb(button.lighter(160)), rgb(highlight),
         rgb(highlightedText));
}

} // namespace zimbrel
