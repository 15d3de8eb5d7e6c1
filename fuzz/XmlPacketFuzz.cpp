// Feeds arbitrary bytes to the XML packet reader: it must refuse damage with
// DatabaseError and never crash, hang or read out of bounds.

#include "register/DatabaseError.h"
#include "register/XmlPacket.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const zimbrel::DataPacket packet =
            zimbrel::readXmlPacket(QByteArrayView(data, qsizetype(size)));
        // What was read must be written again so that it reads back the
        // same; field names XML cannot carry are refused with DatabaseError.
        const QByteArray again = zimbrel::writeXmlPacket(packet);
        if (zimbrel::readXmlPacket(again).columns != packet.columns)
            __builtin_trap();
    } catch (const zimbrel::DatabaseError&) {
    }
    return 0;
}
