#pragma once

#include "TextColumn.h"

#include <QString>

namespace zimbrel {

// The index of the first value that begins with the key without regard to
// case, by Qt's case folding, both in composed form; every character of the
// key is literal, and an empty key matches only the value "*". -1 when no
// value matches.
qsizetype firstMatch(const TextColumn& values, const QString& key);

} // namespace zimbrel
