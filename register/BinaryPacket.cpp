/*
 * Reads and writes a binary packet of text fields and records, little-endian throughout. A packet
 * is a 24-byte header, one description per field with optional properties, the packet's own
 * properties, and then one record per row. Reading goes through a Cursor that refuses any read
 * past the end with a DatabaseError naming the offset, and it checks each length and count as it
 * goes. Writing builds the descriptions first, because the header's data offset depends on their
 * size. Values are Windows-1252 text on both sides.
 */
#include "BinaryPacket.h"

#include "ChildRecord.h"
#include "DatabaseError.h"
#include "FieldNameSet.h"
#include "core/Windows1252.h"

#include <QtEndian>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

constexpr char signature[] = {char(0x96), char(0x19), char(0xE0), char(0xBD)};
constexpr quint32 packetVersion = 1;
// The header holds the signature, version, header length, field count at offset 12, record count
// at 14, flags at 18 and the data offset at 22, 24 bytes in all.
constexpr quint32 headerLength = 24;
constexpr quint32 headerFlags = 3;

// A field type holds the size of its value (or of a varying value's length
// prefix) in bits 0-15, the kind in bits 16-21 and "varying" in bit 22.
constexpr quint32 kindText = 9;
constexpr quint32 kindUnsigned = 2;
constexpr quint32 varyingBit = 1u << 22;
// WIDTH must be a two-byte unsigned number: kind 2 in bits 16-21 and size 2 in the low bits.
constexpr quint32 widthPropertyType = (kindUnsigned << 16) | 2;

constexpr quint32 sizePart(quint32 type) {
    return type & 0xFFFF;
}
constexpr quint32 kindPart(quint32 type) {
    return (type >> 16) & 0x3F;
}

// Two bits per field after a record's status byte: 0 a value follows, 1 the
// field has no value.
constexpr int missingValue = 1;

qsizetype nullBitsLength(qsizetype fieldCount) {
    // Two bits per field, rounded up to whole bytes: five fields take 10 bits, so 2 bytes.
    return (2 * fieldCount + 7) / 8;
}

// A read position over the packet bytes, which each read advances by the bytes it consumed.
class Cursor {
public:
    explicit Cursor(QByteArrayView bytes)
        : m_bytes(bytes) {}

    qsizetype position() const { return m_position; }
    qsizetype remaining() const { return m_bytes.size() - m_position; }

    // Every read goes through here. A negative or overlong length throws before the position
    // moves, so the error names the offset where the read began.
    QByteArrayView take(qsizetype length, QStringView what) {
        if (length < 0 || length > remaining())
            fail(u"%1 runs past the end of the packet"_s.arg(what));
        const QByteArrayView part = m_bytes.sliced(m_position, length);
        m_position += length;
        return part;
    }
    quint8 u8(QStringView what) { return quint8(take(1, what)[0]); }
    quint16 u16(QStringView what) { return qFromLittleEndian<quint16>(take(2, what).data()); }
    quint32 u32(QStringView what) { return qFromLittleEndian<quint32>(take(4, what).data()); }

    [[noreturn]] void fail(const QString& what) const { failAt(m_position, what); }
    [[noreturn]] static void failAt(qsizetype offset, const QString& what) {
        throw DatabaseError(u"Damaged data packet at offset %1: %2"_s.arg(offset).arg(what));
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

// Windows-1252 text without the C0 controls XML cannot carry (all but tab,
// line feed and carriage return), so that what is read is what either form
// keeps.
QString keptText(QByteArrayView bytes) {
    const auto cannotCarry = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
    };
    // When no such bytes are present, the view is decoded directly and no copy is made.
    if (std::none_of(bytes.begin(), bytes.end(), cannotCarry))
        return fromWindows1252(bytes);
    QByteArray kept = bytes.toByteArray();
    kept.removeIf(cannotCarry);
    return fromWindows1252(kept);
}

// Reads a list of properties (of the packet or of a field) and returns the
// WIDTH, or -1 when the list has none.
int readProperties(Cursor& in, QStringView owner) {
    int width = -1;
    const quint16 count = in.u16(u"the property count of %1"_s.arg(owner));
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype start = in.position();
        const quint8 nameLength = in.u8(u"a property name of %1"_s.arg(owner));
        const QString name =
            fromWindows1252(in.take(nameLength, u"a property name of %1"_s.arg(owner)));
        const quint32 type = in.u32(u"the type of property %1 of %2"_s.arg(name, owner));
        // A varying-size property keeps its length outside its type, so it could not be skipped by
        // size.
        if (type & varyingBit)
            Cursor::failAt(start, u"property %1 of %2 has a varying size"_s.arg(name, owner));
        // The WIDTH as the writer writes it, so that the field descriptions
        // written back never outgrow the ones read.
        if (name == u"WIDTH"_s) {
            if (type != widthPropertyType)
                Cursor::failAt(start,
                               u"the WIDTH of %1 is not a two-byte unsigned number"_s.arg(owner));
            width = in.u16(u"the WIDTH of %1"_s.arg(owner));
        } else {
            // Any other property is skipped by the size held in its type.
            in.take(sizePart(type), u"property %1 of %2"_s.arg(name, owner));
        }
    }
    return width;
}

void putU16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void putU32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

[[noreturn]] void cannotWrite(const QString& why) {
    throw DatabaseError(u"The binary data packet cannot hold %1"_s.arg(why));
}

// The length of the field's longest value, in bytes once stored: one per
// character for any text Windows-1252 can store.
int longestValue(const DataPacket& packet, qsizetype field) {
    qsizetype longest = 0;
    for (qsizetype row = 0; row < packet.recordCount(); ++row)
        longest = std::max(longest, packet.columns[field].at(row).size());
    // The length is capped at 65536, one past what a two-byte length holds. An overlong value
    // still picks the two-byte prefix and is refused when its record is written, and the count
    // stays within an int.
    return int(std::min<qsizetype>(longest, 0xFFFF + 1));
}

QByteArray encoded(QStringView text, const QString& what) {
    std::optional<QByteArray> bytes = toWindows1252(text);
    if (!bytes)
        cannotWrite(u"%1: it has a character outside Windows-1252"_s.arg(what));
    return *std::move(bytes);
}

} // namespace

QByteArray builtInEmptyPacket() {
    DataPacket packet;
    for (const FieldDef& field : childFields())
        packet.fields.append({field.name, u"string"_s, field.width});
    // The empty packet is the writer's own output for the child fields, with no records.
    const QByteArray body = writeBinaryPacket(packet);
    QByteArray persisted;
    // The body is preceded by its own length as four little-endian bytes.
    putU32(persisted, quint32(body.size()));
    return persisted + body;
}

bool isBinaryPacket(QByteArrayView bytes) {
    return bytes.startsWith(QByteArrayView(signature, sizeof signature));
}

DataPacket readBinaryPacket(QByteArrayView bytes) {
    Cursor in(bytes);
    if (!isBinaryPacket(bytes))
        in.fail(u"the signature is not 96 19 E0 BD"_s);
    in.take(4, u"the signature"_s);
    if (const quint32 version = in.u32(u"the version"_s); version != packetVersion)
        Cursor::failAt(4, u"unsupported version %1"_s.arg(version));
    if (const quint32 length = in.u32(u"the header length"_s); length != headerLength)
        Cursor::failAt(8, u"the header length is %1, not 24"_s.arg(length));
    const quint16 fieldCount = in.u16(u"the field count"_s);
    const quint32 recordCount = in.u32(u"the record count"_s);
    in.u32(u"the header flags"_s);
    const quint16 dataOffset = in.u16(u"the length of the field descriptions"_s);

    DataPacket packet;
    packet.fields.reserve(fieldCount);
    FieldNameSet names;
    names.reserve(fieldCount);
    QList<quint32> prefixes;
    for (quint16 i = 0; i < fieldCount; ++i) {
        const qsizetype start = in.position();
        const QString what = u"field description %1"_s.arg(i + 1);
        const quint8 nameLength = in.u8(what);
        PacketField field;
        field.name = keptText(in.take(nameLength, what));
        // A name that is already present is refused, so field names are unique once read.
        if (!names.insert(field.name))
            Cursor::failAt(start, u"field '%1' is described twice"_s.arg(field.name));
        const quint32 type = in.u32(u"the type of field '%1'"_s.arg(field.name));
        const quint32 prefix = sizePart(type);
        // Only varying text with a one- or two-byte length prefix is accepted. Each field's prefix
        // size is kept for reading the records.
        if (kindPart(type) != kindText || !(type & varyingBit) || (prefix != 1 && prefix != 2))
            Cursor::failAt(start, u"field '%1' has type 0x%2, which is not text"_s.arg(field.name)
                                      .arg(type, 8, 16, QChar(u'0')));
        in.u16(u"the attributes of field '%1'"_s.arg(field.name));
        field.width = readProperties(in, u"field '%1'"_s.arg(field.name));
        packet.fields.append(field);
        prefixes.append(prefix);
    }
    readProperties(in, u"the packet"_s);
    // The descriptions and packet properties must end exactly where the header's data offset says
    // the records begin.
    if (in.position() != dataOffset)
        Cursor::failAt(
            22,
            u"the field descriptions end at %1, not at %2"_s.arg(in.position()).arg(dataOffset));

    // Every record takes at least its status and null bits: a count that
    // cannot fit is refused at once.
    const qsizetype minimumRecord = 1 + nullBitsLength(fieldCount);
    // Dividing rather than multiplying keeps the check free of overflow. With three fields each
    // record needs at least 2 bytes, so 10 bytes left admit at most 5 records.
    if (qsizetype(recordCount) > in.remaining() / minimumRecord)
        Cursor::failAt(
            14,
            u"%1 records cannot fit in the %2 bytes left"_s.arg(recordCount).arg(in.remaining()));
    // One column per field. Each column gains one value per record, so all columns end with
    // recordCount entries.
    packet.columns = QList<TextColumn>(fieldCount);
    for (quint32 r = 0; r < recordCount; ++r) {
        const QString what = u"record %1"_s.arg(r + 1);
        const qsizetype start = in.position();
        // Only status 0 is accepted, and it is the only status the writer produces.
        if (const quint8 status = in.u8(what); status != 0)
            Cursor::failAt(start,
                           u"record %1 has the unsupported status %2"_s.arg(r + 1).arg(status));
        const QByteArrayView nullBits = in.take(nullBitsLength(fieldCount), what);
        for (quint16 f = 0; f < fieldCount; ++f) {
            // Field f's flags sit in byte f / 4 at bit 2 * (f % 4), so field 5 uses bits 2-3 of
            // the second byte.
            const int flags = (quint8(nullBits[f / 4]) >> (2 * (f % 4))) & 3;
            if (flags == missingValue) {
                // A missing value reads back as a null QString, and an empty value is written as
                // missing.
                packet.columns[f].append(QString());
                continue;
            }
            if (flags != 0)
                Cursor::failAt(
                    start + 1,
                    u"field %1 of record %2 has the null flags %3"_s.arg(f + 1).arg(r + 1).arg(
                        flags));
            const QString valueWhat =
                u"field '%1' of record %2"_s.arg(packet.fields[f].name).arg(r + 1);
            // The length prefix is one or two bytes, as the field's type said.
            const quint32 length = prefixes[f] == 1 ? in.u8(valueWhat) : in.u16(valueWhat);
            packet.columns[f].append(keptText(in.take(length, valueWhat)));
        }
    }
    // Bytes left after the last record make the packet invalid too.
    if (in.remaining() != 0)
        in.fail(u"%1 bytes follow the last record"_s.arg(in.remaining()));
    return packet;
}

QByteArray writeBinaryPacket(const DataPacket& packet) {
    if (packet.fields.size() > 0xFFFF)
        cannotWrite(u"%1 fields"_s.arg(packet.fields.size()));
    QByteArray descriptions;
    QList<quint32> prefixes;
    for (qsizetype f = 0; f < packet.fields.size(); ++f) {
        const PacketField& field = packet.fields[f];
        const QByteArray name = encoded(field.name, u"the field name '%1'"_s.arg(field.name));
        if (name.size() > 255)
            cannotWrite(u"the field name '%1'"_s.arg(field.name));
        if (field.width > 0xFFFF)
            cannotWrite(u"the width %1 of field '%2'"_s.arg(field.width).arg(field.name));
        // The prefix is one byte unless the declared width or the longest value exceeds 255.
        const quint32 prefix = std::max(field.width, longestValue(packet, f)) > 255 ? 2 : 1;
        prefixes.append(prefix);
        descriptions.append(char(name.size()));
        descriptions.append(name);
        putU32(descriptions, (kindText << 16) | varyingBit | prefix);
        putU16(descriptions, 0);
        // A field without a declared width is written without one.
        putU16(descriptions, field.width < 0 ? 0 : 1);
        if (field.width >= 0) {
            descriptions.append(char(5));
            descriptions.append("WIDTH");
            putU32(descriptions, widthPropertyType);
            putU16(descriptions, quint16(field.width));
        }
    }
    // The packet itself carries no properties.
    putU16(descriptions, 0);
    const qsizetype dataOffset = headerLength + descriptions.size();
    // The data offset is stored in two bytes, so descriptions that push it past 65535 are refused.
    if (dataOffset > 0xFFFF)
        cannotWrite(u"field descriptions of %1 bytes"_s.arg(dataOffset));

    QByteArray out;
    out.append(signature, sizeof signature);
    putU32(out, packetVersion);
    putU32(out, headerLength);
    putU16(out, quint16(packet.fields.size()));
    putU32(out, quint32(packet.recordCount()));
    // The flags are always written as headerFlags, and the reader skips them.
    putU32(out, headerFlags);
    putU16(out, quint16(dataOffset));
    out.append(descriptions);

    const qsizetype fieldCount = packet.fields.size();
    for (qsizetype r = 0; r < packet.recordCount(); ++r) {
        out.append(char(0));
        const qsizetype bitsAt = out.size();
        out.append(nullBitsLength(fieldCount), char(0));
        for (qsizetype f = 0; f < fieldCount; ++f) {
            const QStringView value = packet.columns[f].at(r);
            // Empty and null values are both written as missing, with no length and no bytes.
            if (value.isEmpty()) {
                out[bitsAt + f / 4] =
                    char(quint8(out[bitsAt + f / 4]) | (missingValue << (2 * (f % 4))));
                continue;
            }
            const QByteArray bytes =
                encoded(value, u"a value of field '%1'"_s.arg(packet.fields[f].name));
            // Each stored length must fit the prefix chosen for its field.
            if (bytes.size() > (prefixes[f] == 1 ? 0xFF : 0xFFFF))
                cannotWrite(u"a value of %1 characters in field '%2'"_s.arg(bytes.size())
                                .arg(packet.fields[f].name));
            if (prefixes[f] == 1)
                out.append(char(bytes.size()));
            else
                putU16(out, quint16(bytes.size()));
            out.append(bytes);
        }
    }
    return out;
}

} // namespace zimbrel
