/*
 * Computes the archive's CRC-32 bytewise from a 256-entry table built at compile time.
 */
#include "ArchiveFormat.h"

#include <array>

namespace zimbrel::archive {

namespace {

constexpr std::array<quint32, 256> crcTable() {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

} // namespace

quint32 crc32(QByteArrayView bytes, quint32 crc) {
    static constexpr std::array<quint32, 256> table = crcTable();
    // Inverting on entry and exit lets a result be passed back as crc to continue over further
    // bytes.
    crc = ~crc;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

} // namespace zimbrel::archive
