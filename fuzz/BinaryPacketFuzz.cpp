// Feeds arbitrary bytes to the binary packet reader: it must refuse damage
// with DatabaseError and never crash, hang or read out of bounds. What it
// reads must also write back: fuzz_packet_round_trip.

#include "register/BinaryPacket.h"
#include "register/DatabaseError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        zimbrel::readBinaryPacket(QByteArrayView(data, qsizetype(size)));
    } catch (const zimbrel::DatabaseError&) {
    }
    return 0;
}
