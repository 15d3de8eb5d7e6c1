#pragma once

#include <QFont>

namespace zimbrel {

struct ElementFont;

// The Qt font for an element's font; fontconfig gives "Arial" its
// metric-compatible stand-in, Liberation Sans.
QFont reportFont(const ElementFont& font);

} // namespace zimbrel
