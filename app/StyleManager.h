#pragma once

#include <QString>

namespace zimbrel {

class ThemeRegistry;

// Makes the named theme the look of every window from now on. When the
// registry has no such theme, says so in an error box and leaves the
// standard look. The hint timing is set either way.
bool trySetStyle(const ThemeRegistry& registry, const QString& name);

} // namespace zimbrel
