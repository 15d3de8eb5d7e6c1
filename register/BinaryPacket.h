#pragma once

#include "DataPacket.h"

#include <QByteArray>

namespace zimbrel {

// The built-in empty packet as the register keeps it: a 4-byte length, 242,
// then the binary packet of the eight child fields with no records.
QByteArray builtInEmptyPacket();

// Whether the bytes begin with the binary packet's signature.
bool isBinaryPacket(QByteArrayView bytes);

// Reads what writeBinaryPacket writes (without a length prefix) and refuses
// anything else, and a field described twice (names compared without regard
// to case), with the offset where it went wrong. The C0 controls XML cannot
// carry (all but tab, line feed and carriage return) are left out of names
// and values, so that whatever is read can be written in either form.
DataPacket readBinaryPacket(QByteArrayView bytes);

// The whole packet, without a length prefix; a field without a declared width
// is written without one. Raises DatabaseError when a name or value has a
// character Windows-1252 cannot store, or does not fit; never for a packet
// readBinaryPacket gave.
QByteArray writeBinaryPacket(const DataPacket& packet);

} // namespace zimbrel
