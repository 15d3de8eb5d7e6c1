#pragma once

#include "Theme.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace zimbrel {

// The themes the program carries, found by name without regard to case.
// Themes are read from the JSON files of the given folders (the program's
// own are in the resource folder ":/themes"), so a test can offer others.
class ThemeRegistry {
public:
    explicit ThemeRegistry(QStringList folders);

    std::optional<Theme> find(const QString& name) const;

private:
    QList<Theme> m_themes;
};

} // namespace zimbrel
