#pragma once

#include <span>

class QPainter;

namespace zimbrel {

struct NavigatorGlyph {
    const char16_t* name;    // as the picture's file carries it
    void (*draw)(QPainter&); // plain dark ink in a 16 x 16 square; the toolkit greys disabled ones
};

// The record navigator's pictograms, left to right.
std::span<const NavigatorGlyph> navigatorGlyphs();

} // namespace zimbrel
