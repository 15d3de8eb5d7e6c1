#pragma once

#include "Page.h"

#include <optional>

namespace zimbrel {

struct ReportElement;

// An element of a band as the page item that draws it, its boxes from the
// band's top-left corner and belonging to no label yet. A data text's line
// is left for each record to fill; a memo is broken into the lines that fit
// it, measured on the measuring device. Nothing for a picture that cannot be
// read.
std::optional<PageItem> elementItem(const ReportElement& element);

} // namespace zimbrel
