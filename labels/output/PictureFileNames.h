#pragma once

#include <QString>

namespace zimbrel {

// The file of one page among `pageCount` written as pictures. A single page
// takes the chosen name as it stands; more pages are numbered from 1 in the
// order they go out, after the name and before its extension, with a hyphen
// and as many digits as the last number has: "Report.png" becomes
// "Report-01.png" to "Report-12.png", so the files sort in page order.
QString pictureFileName(const QString& chosen, int pageCount, int position);

} // namespace zimbrel
