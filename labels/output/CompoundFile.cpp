/*
 * Builds a compound file's bytes from the streams that CompoundFile collects. parts() places each
 * stream either in a run of 512-byte sectors or in 64-byte blocks of the mini stream. After the
 * streams come the mini stream, its allocation table, the directory and the allocation table with
 * its extension, and a header sector in front of them all. The directory hangs from the root entry
 * as a balanced, all-black tree in entryLess order. An outer stream is added first and takes
 * sectors from 0 on; its bytes are left out, so the caller writes them between Parts::before and
 * Parts::after.
 */
#include "CompoundFile.h"

#include <QtEndian>

#include <algorithm>
#include <numeric>

namespace zimbrel {

namespace {

constexpr qsizetype sectorSize = 512;
constexpr qsizetype miniSectorSize = 64;
constexpr qsizetype miniStreamCutoff = 4096;
constexpr qsizetype entrySize = 128;
constexpr qsizetype idsPerSector = sectorSize / 4;
constexpr qsizetype headerFatSlots = 109;

constexpr quint32 freeSector = 0xFFFFFFFF;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 fatSector = 0xFFFFFFFD;
constexpr quint32 difatSector = 0xFFFFFFFC;
constexpr quint32 noStream = 0xFFFFFFFF;

// Rounds up to whole units, for example 600 bytes take 2 sectors of 512 and 100 bytes take 2 mini
// sectors of 64.
qsizetype sectorsFor(qsizetype bytes, qsizetype size = sectorSize) {
    return (bytes + size - 1) / size;
}

void put16(QByteArray& bytes, qsizetype at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}
void put32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

// Sibling order in a storage: shorter names first, then by upper case.
bool entryLess(const QString& a, const QString& b) {
    // For example "Book" (4 units) sorts before "Workbook" (8) whatever the letters, and names of
    // equal length compare without regard to case.
    if (a.size() != b.size())
        return a.size() < b.size();
    return a.toUpper() < b.toUpper();
}

// A chain of `count` sectors from `first` in the allocation table.
void chain(std::vector<quint32>& fat, qsizetype first, qsizetype count) {
    // The sectors are consecutive: first 3 and count 2 give fat[3] = 4 and fat[4] = endOfChain. A
    // count of 0 writes nothing.
    for (qsizetype i = 0; i < count; ++i)
        fat[size_t(first + i)] = i + 1 < count ? quint32(first + i + 1) : endOfChain;
}

// One directory entry before it is serialised. Type 0 marks the empty slots that pad the
// directory's last sector, and entryBytes writes those with no name.
struct Entry {
    QString name;
    quint8 type = 0; // 2 stream, 5 root
    quint32 left = noStream;
    quint32 right = noStream;
    quint32 child = noStream;
    quint32 start = endOfChain;
    quint32 size = 0;
};

// A balanced tree of the sorted entries first..last; its root's number. All
// nodes black: a valid red-black tree wherever every path has the same
// length, and readers do not rebalance.
quint32 balancedTree(std::vector<Entry>& entries, const std::vector<quint32>& sorted,
                     qsizetype first, qsizetype last) {
    // first and last index into sorted, not into entries. For first 0 and last 4, the middle is 2,
    // its left subtree is built from 0..1 (root 0) and its right from 3..4 (root 3).
    if (first > last)
        return noStream;
    const qsizetype middle = (first + last) / 2;
    Entry& node = entries[sorted[size_t(middle)]];
    node.left = balancedTree(entries, sorted, first, middle - 1);
    node.right = balancedTree(entries, sorted, middle + 1, last);
    return sorted[size_t(middle)];
}

QByteArray entryBytes(const Entry& entry) {
    QByteArray bytes(entrySize, '\0');
    // An empty slot still needs its sibling and child fields set to noStream, since all-zero bytes
    // would name entry 0.
    if (entry.type == 0) {
        put32(bytes, 0x44, noStream);
        put32(bytes, 0x48, noStream);
        put32(bytes, 0x4C, noStream);
        return bytes;
    }
    for (qsizetype i = 0; i < entry.name.size(); ++i)
        put16(bytes, i * 2, entry.name[i].unicode());
    // The length in bytes counts the terminating zero, which the zero-filled buffer already holds:
    // "Root Entry" has 10 units, so the length is 22.
    put16(bytes, 0x40, quint16((entry.name.size() + 1) * 2));
    bytes[0x42] = char(entry.type);
    bytes[0x43] = 1; // black
    put32(bytes, 0x44, entry.left);
    put32(bytes, 0x48, entry.right);
    put32(bytes, 0x4C, entry.child);
    put32(bytes, 0x74, entry.start);
    put32(bytes, 0x78, entry.size);
    return bytes;
}

} // namespace

void CompoundFile::addOuterStream(const QString& name, qint64 size) {
    // The outer stream must be the first stream and too large for the mini stream, so that it
    // lands in big sectors from sector 0 on and its bytes are one unbroken run.
    Q_ASSERT(m_streams.empty() && size >= miniStreamCutoff);
    m_streams.push_back({name, {}, size});
    m_outer = true;
}

void CompoundFile::addStream(const QString& name, QByteArray bytes) {
    const qint64 size = bytes.size();
    m_streams.push_back({name, std::move(bytes), size});
}

// Joining the two parts is only right with no outer stream, since then outerSize is 0 and nothing
// belongs between them.
QByteArray CompoundFile::bytes() const {
    Q_ASSERT(!m_outer);
    const Parts file = parts();
    return file.before + file.after;
}

CompoundFile::Parts CompoundFile::parts() const {
    // Sectors in file order: the large streams, the mini stream, the mini
    // allocation table, the directory, the allocation table, its extension.
    std::vector<Entry> entries(1);
    entries[0].name = QStringLiteral("Root Entry");
    entries[0].type = 5;
    QByteArray miniStream;
    std::vector<quint32> miniFat;
    qsizetype sectors = 0;
    for (const Stream& stream : m_streams) {
        Entry entry;
        entry.name = stream.name;
        entry.type = 2;
        entry.size = quint32(stream.size);
        // An empty stream owns no sectors and no mini sectors; its start is endOfChain.
        if (stream.size == 0) {
            entry.start = endOfChain;
        } else if (stream.size < miniStreamCutoff) {
            const qsizetype first = qsizetype(miniFat.size());
            const qsizetype count = sectorsFor(stream.bytes.size(), miniSectorSize);
            miniFat.resize(miniFat.size() + size_t(count));
            chain(miniFat, first, count);
            entry.start = quint32(first);
            miniStream.append(stream.bytes);
            // The stream's last mini sector is padded with zeros: 100 bytes take 2 mini sectors,
            // so 28 zeros follow them.
            miniStream.append(QByteArray(count * miniSectorSize - stream.bytes.size(), '\0'));
        } else {
            // Sector numbers count from the first sector after the header, so the stream's bytes
            // start at file offset 512 * (1 + start).
            entry.start = quint32(sectors);
            sectors += sectorsFor(stream.size);
        }
        entries.push_back(entry);
    }
    const qsizetype miniStreamStart = sectors;
    const qsizetype miniStreamSectors = sectorsFor(miniStream.size());
    const qsizetype miniFatStart = miniStreamStart + miniStreamSectors;
    const qsizetype miniFatSectors = sectorsFor(qsizetype(miniFat.size()) * 4);
    const qsizetype directoryStart = miniFatStart + miniFatSectors;
    const qsizetype directorySectors = sectorsFor(qsizetype(entries.size()) * entrySize);
    const qsizetype fatStart = directoryStart + directorySectors;
    qsizetype fatSectors = 0;
    qsizetype difatSectors = 0;
    // The allocation table must also cover its own sectors and the extension's, so its size is
    // iterated until stable. With fatStart 200: pass one gives 2 table sectors, pass two counts
    // 202 sectors, still 2, and the loop stops.
    for (;;) {
        const qsizetype all = fatStart + fatSectors + difatSectors;
        const qsizetype neededFat = sectorsFor(all, idsPerSector);
        // Past the header's 109 slots, each extension sector names 127 more table sectors. With
        // 300 table sectors, the remaining 191 need 2 extension sectors.
        const qsizetype neededDifat = neededFat > headerFatSlots
                                          ? sectorsFor(neededFat - headerFatSlots, idsPerSector - 1)
                                          : 0;
        if (neededFat == fatSectors && neededDifat == difatSectors)
            break;
        fatSectors = neededFat;
        difatSectors = neededDifat;
    }
    const qsizetype difatStart = fatStart + fatSectors;
    const qsizetype allSectors = difatStart + difatSectors;

    // The root entry's start and size describe the mini stream itself.
    entries[0].start = miniStream.isEmpty() ? endOfChain : quint32(miniStreamStart);
    entries[0].size = quint32(miniStream.size());
    // sorted holds entry numbers 1..n, leaving out the root at 0, which is the parent of the tree
    // and not a sibling.
    std::vector<quint32> sorted(entries.size() - 1);
    std::iota(sorted.begin(), sorted.end(), 1u);
    std::sort(sorted.begin(), sorted.end(),
              [&](quint32 a, quint32 b) { return entryLess(entries[a].name, entries[b].name); });
    entries[0].child = balancedTree(entries, sorted, 0, qsizetype(sorted.size()) - 1);

    // The table fills whole sectors, so slots past the last used sector stay freeSector.
    std::vector<quint32> fat(size_t(fatSectors * idsPerSector), freeSector);
    for (size_t i = 1; i < entries.size(); ++i) {
        // The same size test as the placement loop, so only streams given big sectors get a chain
        // here; empty and mini streams are skipped.
        if (entries[i].size >= miniStreamCutoff)
            chain(fat, entries[i].start, sectorsFor(entries[i].size));
    }
    chain(fat, miniStreamStart, miniStreamSectors);
    chain(fat, miniFatStart, miniFatSectors);
    chain(fat, directoryStart, directorySectors);
    for (qsizetype i = 0; i < fatSectors; ++i)
        fat[size_t(fatStart + i)] = fatSector;
    for (qsizetype i = 0; i < difatSectors; ++i)
        fat[size_t(difatStart + i)] = difatSector;

    // Everything but the outer stream's bytes, which the caller puts
    // between the two parts.
    const qint64 outerSize = m_outer ? m_streams.front().size : 0;
    // before is exactly the header sector. after holds every other sector minus the outer stream's
    // bytes, and it begins with the padding of the outer stream's last sector.
    Parts parts{QByteArray(sectorSize, '\0'),
                QByteArray(sectorSize * allSectors - outerSize, '\0')};
    const auto byteAt = [&](qsizetype position) -> char* {
        // Positions are file offsets. With an outer stream of 5000 bytes (10 sectors, 5120 bytes),
        // offset 5632 lands at after[120], and after[0..119] is that padding.
        return position < sectorSize ? parts.before.data() + position
                                     : parts.after.data() + (position - sectorSize - outerSize);
    };
    const auto put16 = [&](qsizetype at, quint16 value) {
        qToLittleEndian(value, byteAt(at));
    };
    const auto put32 = [&](qsizetype at, quint32 value) {
        qToLittleEndian(value, byteAt(at));
    };
    const auto copy = [&](const QByteArray& bytes, qsizetype at) {
        std::copy(bytes.begin(), bytes.end(), byteAt(at));
    };
    const auto sectorAt = [](qsizetype sector) {
        return sectorSize * (1 + sector);
    };
    // Header.
    static constexpr char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    copy(QByteArray::fromRawData(signature, 8), 0);
    put16(0x18, 0x003E);
    put16(0x1A, 0x0003);
    put16(0x1C, 0xFFFE);
    put16(0x1E, 9);
    put16(0x20, 6);
    put32(0x2C, quint32(fatSectors));
    put32(0x30, quint32(directoryStart));
    put32(0x38, quint32(miniStreamCutoff));
    // With no mini allocation table, its start is endOfChain rather than a sector number.
    put32(0x3C, miniFatSectors > 0 ? quint32(miniFatStart) : endOfChain);
    put32(0x40, quint32(miniFatSectors));
    put32(0x44, difatSectors > 0 ? quint32(difatStart) : endOfChain);
    put32(0x48, quint32(difatSectors));
    // The header lists the first 109 table sectors; unused slots are freeSector, and the rest go
    // in the extension sectors.
    for (qsizetype i = 0; i < headerFatSlots; ++i)
        put32(0x4C + i * 4, i < fatSectors ? quint32(fatStart + i) : freeSector);
    // Contents.
    for (size_t i = m_outer ? 1 : 0; i < m_streams.size(); ++i) {
        const Entry& entry = entries[i + 1];
        if (entry.size >= miniStreamCutoff)
            copy(m_streams[i].bytes, sectorAt(entry.start));
    }
    copy(miniStream, sectorAt(miniStreamStart));
    for (size_t i = 0; i < miniFat.size(); ++i)
        put32(sectorAt(miniFatStart) + qsizetype(i) * 4, miniFat[i]);
    // The unused rest of the mini table's last sector is marked freeSector.
    for (qsizetype i = 0; i < miniFatSectors * idsPerSector - qsizetype(miniFat.size()); ++i)
        put32(sectorAt(miniFatStart) + (qsizetype(miniFat.size()) + i) * 4, freeSector);
    // The directory is padded to whole sectors of 4 entries with default entries, which entryBytes
    // writes as empty slots.
    entries.resize(size_t(directorySectors * (sectorSize / entrySize)));
    for (size_t i = 0; i < entries.size(); ++i)
        copy(entryBytes(entries[i]), sectorAt(directoryStart) + qsizetype(i) * entrySize);
    for (size_t i = 0; i < fat.size(); ++i)
        put32(sectorAt(fatStart) + qsizetype(i) * 4, fat[i]);
    // The allocation table's sectors past the header's 109, 127 a sector,
    // each sector's last slot naming the next.
    for (qsizetype d = 0; d < difatSectors; ++d) {
        const qsizetype at = sectorAt(difatStart + d);
        for (qsizetype slot = 0; slot < idsPerSector - 1; ++slot) {
            // For example d = 0, slot 0 holds table sector number 109, and d = 1, slot 0 holds
            // number 236.
            const qsizetype fatIndex = headerFatSlots + d * (idsPerSector - 1) + slot;
            put32(at + slot * 4, fatIndex < fatSectors ? quint32(fatStart + fatIndex) : freeSector);
        }
        // Each extension sector's last slot names the next extension sector, and the last one
        // holds endOfChain.
        put32(at + (idsPerSector - 1) * 4,
              d + 1 < difatSectors ? quint32(difatStart + d + 1) : endOfChain);
    }
    return parts;
}

} // namespace zimbrel
