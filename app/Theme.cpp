/*
 * Builds the application palette from a theme's colours.
 */
#include "Theme.h"

namespace zimbrel {

QPalette Theme::palette() const {
    QPalette palette;
    // Active and inactive windows get identical colours, so a window keeps its look when it loses
    // focus. Alternate rows and hint boxes reuse the base and text colours.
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
    // For the disabled group, only the backgrounds and the button text are set. The text is the
    // button face lightened to 160%, so it fades toward the face; all other disabled roles keep
    // QPalette's defaults.
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::Base, base);
    palette.setColor(QPalette::Disabled, QPalette::Button, button);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, button.lighter(160));
    return palette;
}

} // namespace zimbrel
