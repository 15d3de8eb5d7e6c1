#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace zimbrel::archive {

// The report archive's framing; README.md ("The report archive") describes
// the whole format. Version 1 is the only one so far: a reader refuses a
// newer one instead of guessing at it.
inline constexpr char signature[] = {'Z', 'R', 'A', 'F', '\r', '\n', '\x1A', '\n'};
inline constexpr quint32 version = 1;

enum class ChunkKind : char { Picture = 'I', Page = 'P', End = 'E' };

// A chunk's kind byte and length, before its payload.
inline constexpr qsizetype chunkHeaderLength = 5;
// No chunk is longer: a damaged length cannot make a reader allocate more.
inline constexpr quint32 maxChunkLength = 256u << 20;

// CRC-32 as zlib and PNG compute it.
quint32 crc32(QByteArrayView bytes, quint32 crc = 0);

} // namespace zimbrel::archive
