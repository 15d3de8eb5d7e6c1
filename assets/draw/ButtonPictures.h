#pragma once

class QPainter;

namespace zimbrel {

// The search button's binoculars, in a 16 x 16 square.
void drawBinoculars(QPainter& painter);

// The print button's printer, in a 24 x 24 square.
void drawPrinter(QPainter& painter);

} // namespace zimbrel
