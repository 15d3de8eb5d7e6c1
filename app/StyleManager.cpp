#include "StyleManager.h"

#include "ThemeRegistry.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// A hint shows after the pointer rests half a second on a control.
class HintTimingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 500;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

bool trySetStyle(const ThemeRegistry& registry, const QString& name) {
    const std::optional<Theme> theme = registry.find(name);
    if (!theme) {
        QApplication::setStyle(new HintTimingStyle);
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                        u"Style '%1' not found"_s.arg(name));
        box.setObjectName(u"styleNotFoundBox"_s);
        box.addButton(u"Close"_s, QMessageBox::RejectRole);
        box.exec();
        return false;
    }
    QApplication::setStyle(new HintTimingStyle(QStyleFactory::create(u"Fusion"_s)));
    QApplication::setPalette(theme->palette());
    qApp->setStyleSheet(theme->styleSheet());
    return true;
}

} // namespace zimbrel
