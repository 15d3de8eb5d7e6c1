#pragma once

class QPainter;

namespace zimbrel {

struct Page;

// Draws a laid-out page on whatever device the painter paints: screen,
// printer, PDF or image. The painter's coordinates are the device's own,
// with the origin at the paper's top-left corner.
void renderPage(const Page& page, QPainter& painter);

} // namespace zimbrel
