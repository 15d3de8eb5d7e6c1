/*
 * Installs the application-wide style for a theme looked up by name, falling back to an unthemed
 * style and an error box when the name is unknown.
 */
#include "StyleManager.h"

#include "ThemeRegistry.h"
#include "ThemeStyle.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

bool trySetStyle(const ThemeRegistry& registry, const QString& name) {
    const std::optional<Theme> theme = registry.find(name);
    if (!theme) {
        // A ThemeStyle is installed even without a theme, so its hint delay still applies.
        QApplication::setStyle(new ThemeStyle(nullptr, std::nullopt));
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                        u"Style '%1' not found"_s.arg(name));
        box.setObjectName(u"styleNotFoundBox"_s);
        box.addButton(u"Close"_s, QMessageBox::RejectRole);
        box.exec();
        // The false result comes only after the user has closed the box.
        return false;
    }
    // With a theme, the style sits over Fusion and the palette is replaced with the theme's
    // colours.
    QApplication::setStyle(new ThemeStyle(QStyleFactory::create(u"Fusion"_s), theme));
    QApplication::setPalette(theme->palette());
    return true;
}

} // namespace zimbrel
