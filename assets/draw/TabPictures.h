#pragma once

class QPainter;

namespace zimbrel {

// The entry page's tab picture, a colour wheel with a brush, in a 16 x 16 square.
void drawColourWheel(QPainter& painter);

// The listing page's tab picture, a folder with an arrow coming out, in a 16 x 16 square.
void drawFolderWithArrow(QPainter& painter);

} // namespace zimbrel
