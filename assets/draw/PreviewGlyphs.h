#pragma once

#include "NavigatorGlyphs.h"

#include <span>

namespace zimbrel {

// The print preview's pictograms for zoom and page display, in the
// navigator's look; its paging reuses the navigator's arrows.
std::span<const NavigatorGlyph> previewGlyphs();

} // namespace zimbrel
