#pragma once

#include "PageOutput.h"

#include <memory>
#include <vector>

namespace zimbrel {

// The file formats the print dialog offers, in its list's order: the report
// archive first, then the others.
const std::vector<std::unique_ptr<PageOutput>>& fileFormats();

// The format of the given name, or null.
const PageOutput* fileFormat(const QString& formatName);

} // namespace zimbrel
