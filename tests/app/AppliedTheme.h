#pragma once

#include "app/StyleManager.h"
#include "app/ThemeRegistry.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace zimbrel::test {

// The program's theme on the whole application while this lives, applied as
// the program applies it at start; the plain look comes back afterwards.
class AppliedTheme {
public:
    AppliedTheme()
        : m_styleName(QApplication::style()->name())
        , m_palette(QApplication::palette()) {
        trySetStyle(ThemeRegistry({QStringLiteral(":/themes")}), QStringLiteral("Windows10 Blue"));
    }

    ~AppliedTheme() {
        QApplication::setStyle(QStyleFactory::create(m_styleName));
        QApplication::setPalette(m_palette);
    }

    AppliedTheme(const AppliedTheme&) = delete;
    AppliedTheme& operator=(const AppliedTheme&) = delete;

private:
    QString m_styleName;
    QPalette m_palette;
};

} // namespace zimbrel::test
