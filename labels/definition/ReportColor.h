#pragma once

#include <QColor>

namespace zimbrel {

// Colours are held as the report's colour numbers: 0x00BBGGRR for a plain
// colour, 0xFF0000nn for the system colour number nn.
using ReportColor = quint32;

inline constexpr ReportColor clBlack = 0x000000;
inline constexpr ReportColor clWhite = 0xFFFFFF;
inline constexpr ReportColor clWindow = 0xFF000005;
inline constexpr ReportColor clWindowText = 0xFF000008;

// The colour to paint with; system colours take their standard desktop
// values, so labels print the same whatever the screen's theme.
QColor toQColor(ReportColor color);

} // namespace zimbrel
