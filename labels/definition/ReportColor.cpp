/*
 * Unpacks a report colour number into the QColor that labels are painted with.
 */
#include "ReportColor.h"

namespace zimbrel {

QColor toQColor(ReportColor color) {
    if ((color & 0xFF000000) == 0xFF000000)
        return color == clWindow ? QColor(Qt::white) : QColor(Qt::black);
    // Red sits in the low byte: 0x0000FF gives QColor(255, 0, 0). Every system colour except
    // `clWindow`, `clWindowText` included, paints black.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace zimbrel
