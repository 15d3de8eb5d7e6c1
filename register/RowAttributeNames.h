#pragma once

#include "DataPacket.h"

#include <QStringList>

namespace zimbrel {

// The attribute name that carries each field's values in the XML form's
// <ROW>: the field's own name when XML can take it as an attribute name
// (an XML name without a colon that does not begin with "xml"), else the name
// with each character it cannot hold written as _xHHHH_ (as other tools
// encode such names), made distinct without regard to case from every other
// field's by a number after it.
QStringList rowAttributeNames(const QList<PacketField>& fields);

} // namespace zimbrel
