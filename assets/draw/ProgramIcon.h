#pragma once

class QPainter;

namespace zimbrel {

// The red round button with the white "Z", drawn for a square of `size` pixels.
void drawProgramIcon(QPainter& painter, int size);

} // namespace zimbrel
