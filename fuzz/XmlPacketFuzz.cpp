// Feeds arbitrary bytes to the XML packet reader: it must refuse damage with
// DatabaseError and never crash, hang or read out of bounds. What it reads
// must also write back: fuzz_packet_round_trip.

#include "register/DatabaseError.h"
#include "register/XmlPacket.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        zimbrel::readXmlPacket(QByteArrayView(data, qsizetype(size)));
    } catch (const zimbrel::DatabaseError&) {
    }
    return 0;
}
