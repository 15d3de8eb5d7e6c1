#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zimbrel {

// An XML document's bytes as UTF-8 for the stream reader. A byte order mark
// (UTF-8, UTF-16LE, UTF-16BE) decides the encoding, and a declaration that
// names another is refused; without a mark, the declared encoding is honoured
// (UTF-8, Windows-1252; ISO-8859-1 and ASCII are read as Windows-1252, as
// browsers do), and text without a declaration that is not valid UTF-8 is
// Windows-1252. Returns the bytes themselves when they are UTF-8 already,
// else a converted copy kept in `converted`, whose declaration is blanked out
// so that lines and columns still match the file. Raises DatabaseError.
QByteArrayView xmlAsUtf8(QByteArrayView bytes, QByteArray& converted);

} // namespace zimbrel
