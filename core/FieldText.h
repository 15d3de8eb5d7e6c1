#pragma once

#include <QString>

namespace zimbrel {

// The text a field stores for a given value: in composed form, so that an
// accented letter counts as one character, and cut to the field's width in
// characters (never inside a surrogate pair).
QString fieldText(QString value, int width);
// Whether fieldText keeps the value as it is; quick for the usual value.
bool isFieldText(QStringView value, int width);

// The number of characters a field counts in a value: code points of its
// composed form.
int characterCount(const QString& value);

// What a one-line input keeps of text typed or pasted into it: each line
// break (CR LF, CR, LF, VT, FF, NEL, the line and paragraph separators) is one
// space, and other control characters and code units that are no character
// (an unpaired surrogate, U+FFFE, U+FFFF) are left out.
QString oneLineText(QStringView text);

} // namespace zimbrel
