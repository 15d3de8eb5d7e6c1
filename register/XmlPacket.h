#pragma once

#include "DataPacket.h"

#include <QByteArray>

namespace zimbrel {

// Reads the XML form: <DATAPACKET> with <METADATA><FIELDS><FIELD attrname
// fieldtype WIDTH/>... and <ROWDATA><ROW field="value" .../>, in any of the
// encodings xmlAsUtf8 reads. A field's name is its fieldname when it has one,
// else its attrname; its values are the <ROW> attributes named by attrname.
// Unknown elements and attributes are skipped; an attribute left out is a
// field without a value. Damaged input raises DatabaseError naming the line.
DataPacket readXmlPacket(QByteArrayView bytes);

// Writes the XML form as UTF-8 with the encoding declared; a field without a
// value is left out of its row. A field whose name XML cannot take as an
// attribute name keeps it in fieldname, with an attrname made for its values
// (rowAttributeNames). Characters that XML 1.0 cannot carry at all (C0
// controls other than tab, line feed and carriage return, unpaired
// surrogates, U+FFFE and U+FFFF) are left out; the readers never give them.
// Never fails: whatever the readers accept is written and reads back the same.
QByteArray writeXmlPacket(const DataPacket& packet);

} // namespace zimbrel
