#pragma once

#include <QStringList>

class QFontMetricsF;

namespace zimbrel {

// Breaks each paragraph at spaces into lines no wider than `width` (device
// units); a word wider than that stands alone on its line, never split.
QStringList breakIntoLines(const QStringList& paragraphs, const QFontMetricsF& metrics,
                           double width);

} // namespace zimbrel
