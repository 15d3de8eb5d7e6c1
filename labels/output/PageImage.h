#pragma once

#include <QImage>

namespace zimbrel {

struct Page;

// The whole sheet of a page on white, at the resolution picture files get.
QImage pageImage(const Page& page, int dotsPerInch);

} // namespace zimbrel
