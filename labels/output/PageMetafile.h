#pragma once

#include <QByteArray>

namespace zimbrel {

struct Page;

// A page as an enhanced metafile (EMF) of the paper's size: its texts as
// Unicode text records in their fonts, placed as every output places them,
// and its pictures as bitmaps. Logical units are the measuring device's dots
// (twips), mapped onto a reference device of a hundredth of a millimetre a
// dot, so the frame, the bounds and the device agree exactly.
QByteArray pageMetafile(const Page& page);

} // namespace zimbrel
