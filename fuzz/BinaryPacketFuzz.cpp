// Feeds arbitrary bytes to the binary packet reader: it must refuse damage
// with DatabaseError and never crash, hang or read out of bounds.

#include "register/BinaryPacket.h"
#include "register/DatabaseError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const zimbrel::DataPacket packet =
            zimbrel::readBinaryPacket(QByteArrayView(data, qsizetype(size)));
        // Whatever was read must be writable again and read back the same.
        const QByteArray again = zimbrel::writeBinaryPacket(packet);
        if (zimbrel::readBinaryPacket(again).columns != packet.columns)
            __builtin_trap();
    } catch (const zimbrel::DatabaseError&) {
    }
    return 0;
}
