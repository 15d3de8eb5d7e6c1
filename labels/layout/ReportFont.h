#pragma once

#include <QFont>

namespace zimbrel {

struct ElementFont;

// The Qt font for an element's font; fontconfig gives "Arial" its
// metric-compatible stand-in, Liberation Sans.
QFont reportFont(const ElementFont& font);
// The same font sized in the measuring device's dots, whatever device it is
// used on: text drawn with it on a painter scaled to those dots is exactly as
// wide as the layout measured it.
QFont measuredFont(const ElementFont& font);

} // namespace zimbrel
