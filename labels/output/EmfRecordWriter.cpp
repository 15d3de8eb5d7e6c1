/*
 * Serialises EMF records into m_bytes. Each record is opened by begin(), which leaves a zero size,
 * then filled field by field, and closed by end(), which patches the size and counts the record.
 * The constructor writes the header record with zero counts, and finish() appends the end-of-file
 * record and patches the header's byte, record and handle counts. Only one record may be open at a
 * time, because there is a single m_recordStart.
 */
#include "EmfRecordWriter.h"

#include "EmfBitmap.h"

#include <bit>

namespace zimbrel {

namespace {

// Record types.
constexpr quint32 header = 1;
constexpr quint32 setWindowExtentRecord = 9;
constexpr quint32 setViewportExtentRecord = 11;
constexpr quint32 endOfFile = 14;
constexpr quint32 setMapModeRecord = 17;
constexpr quint32 setBackgroundModeRecord = 18;
constexpr quint32 setTextAlignRecord = 22;
constexpr quint32 setTextColorRecord = 24;
constexpr quint32 intersectClipRect = 30;
constexpr quint32 saveDC = 33;
constexpr quint32 restoreDC = 34;
constexpr quint32 selectObjectRecord = 37;
constexpr quint32 createBrushIndirect = 39;
constexpr quint32 rectangleRecord = 43;
constexpr quint32 stretchDIBits = 81;
constexpr quint32 extCreateFontIndirectW = 82;
constexpr quint32 extTextOutW = 84;

// The header record is 108 bytes; the constructor asserts this.
constexpr quint32 headerSize = 108; // with both extensions: the size in micrometres is the last
constexpr qsizetype bytesAt = 48;   // of the header: nBytes, nRecords, nHandles
constexpr qsizetype recordsAt = 52;
constexpr qsizetype handlesAt = 56;

constexpr quint32 faceNameCharacters = 32;

} // namespace

// The header's total size, record count and handle count are left zero here and patched by
// finish() through bytesAt, recordsAt and handlesAt.
EmfRecordWriter::EmfRecordWriter(const Header& start)
    : m_hundredthsPerUnit(start.hundredthsPerUnit) {
    begin(header);
    rect(start.bounds);
    rect(start.frame);
    u32(0x464D4520); // " EMF"
    u32(0x00010000);
    u32(0); // nBytes, nRecords, nHandles and the reserved half: finish() writes them
    u32(0);
    u32(0);
    u32(0); // no description
    u32(0);
    u32(0); // no palette
    i32(start.deviceWidth);
    i32(start.deviceHeight);
    i32(start.deviceWidthMillimetres);
    i32(start.deviceHeightMillimetres);
    u32(0); // no pixel format
    u32(0);
    u32(0); // not OpenGL
    // The device's size in micrometres is its size in millimetres times 1000: 210 mm gives 210000.
    i32(start.deviceWidthMillimetres * 1000);
    i32(start.deviceHeightMillimetres * 1000);
    end();
    Q_ASSERT(m_bytes.size() == headerSize);
}

void EmfRecordWriter::setMapMode(quint32 mode) {
    begin(setMapModeRecord);
    u32(mode);
    end();
}

void EmfRecordWriter::setWindowExtent(qint32 width, qint32 height) {
    begin(setWindowExtentRecord);
    i32(width);
    i32(height);
    end();
}

void EmfRecordWriter::setViewportExtent(qint32 width, qint32 height) {
    begin(setViewportExtentRecord);
    i32(width);
    i32(height);
    end();
}

void EmfRecordWriter::setBackgroundMode(quint32 mode) {
    begin(setBackgroundModeRecord);
    u32(mode);
    end();
}

void EmfRecordWriter::setTextAlign(quint32 align) {
    begin(setTextAlignRecord);
    u32(align);
    end();
}

void EmfRecordWriter::setTextColor(QColor color) {
    begin(setTextColorRecord);
    colour(color);
    end();
}

void EmfRecordWriter::saveState() {
    begin(saveDC);
    end();
}

void EmfRecordWriter::restoreState() {
    begin(restoreDC);
    // -1 is relative and restores the state saved last.
    i32(-1);
    end();
}

void EmfRecordWriter::intersectClip(const EmfRect& logical) {
    begin(intersectClipRect);
    rect(logical);
    end();
}

void EmfRecordWriter::createFont(quint32 handle, const EmfFont& font) {
    // The header's handle count is one more than the highest handle used, since entry 0 belongs to
    // the metafile.
    m_handles = std::max(m_handles, handle + 1);
    begin(extCreateFontIndirectW);
    u32(handle);
    i32(font.height);
    i32(0); // width, escapement and orientation
    i32(0);
    i32(0);
    i32(font.weight);
    u8(font.italic);
    u8(font.underline);
    u8(font.strikeOut);
    u8(font.charset);
    u8(0); // default precisions, quality, pitch and family
    u8(0);
    u8(0);
    u8(0);
    // At most 31 units are kept so that at least one zero ends the 32-unit face field. For 10
    // characters, 20 bytes of name are followed by 44 zero bytes.
    const QString face = font.faceName.left(faceNameCharacters - 1);
    for (const QChar character : face)
        u16(character.unicode());
    zeros(2 * (faceNameCharacters - face.size()));
    // The rest of the panose form, which every reader takes: full name,
    // style, version, style size, match, reserved, vendor, culture, panose.
    zeros(128 + 64 + 6 * 4 + 10 + 2);
    end();
}

void EmfRecordWriter::createSolidBrush(quint32 handle, QColor color) {
    m_handles = std::max(m_handles, handle + 1);
    begin(createBrushIndirect);
    u32(handle);
    u32(0); // solid
    colour(color);
    u32(0);
    end();
}

void EmfRecordWriter::selectObject(quint32 handle) {
    begin(selectObjectRecord);
    u32(handle);
    end();
}

void EmfRecordWriter::rectangle(const EmfRect& logical) {
    begin(rectangleRecord);
    rect(logical);
    end();
}

void EmfRecordWriter::text(qint32 x, qint32 y, const QString& characters,
                           const QList<qint32>& advances) {
    Q_ASSERT(advances.size() == characters.size());
    // 76 is the string's offset within the record: 8 bytes of type and size, 16 of bounds, 4 of
    // mode, 8 of scales, then 36 bytes of reference point, count, offset, options, rectangle and
    // advances offset.
    constexpr quint32 stringAt = 76;
    const quint32 stringBytes = quint32(characters.size()) * 2;
    // The advances start on a 4-byte boundary: 3 characters take 6 bytes, rounded up to 8, so
    // advancesAt is 84 and 2 zero bytes pad the gap.
    const quint32 advancesAt = stringAt + (stringBytes + 3) / 4 * 4;
    begin(extTextOutW);
    rect({}); // not used
    u32(1);   // compatible graphics mode
    f32(m_hundredthsPerUnit);
    f32(m_hundredthsPerUnit);
    i32(x);
    i32(y);
    u32(quint32(characters.size()));
    u32(stringAt);
    u32(0); // no options: neither clipped nor opaque
    rect({});
    u32(advancesAt);
    for (const QChar character : characters)
        u16(character.unicode());
    zeros(advancesAt - stringAt - stringBytes);
    for (const qint32 advance : advances)
        i32(advance);
    end();
}

void EmfRecordWriter::picture(const EmfRect& bounds, const EmfRect& destination,
                              const EmfBitmap& bitmap) {
    // 80 is the bitmap header's offset within the record, after the record's fixed fields written
    // below.
    constexpr quint32 infoAt = 80;
    constexpr quint32 headerBytes = 40;
    const auto colours = quint32(bitmap.palette.size());
    // Each palette colour adds 4 bytes: an 8-bit bitmap with 5 colours has a 60-byte info block,
    // so its rows start at offset 140.
    const quint32 infoBytes = headerBytes + 4 * colours;
    const auto bitsBytes = quint32(bitmap.rows.size());
    begin(stretchDIBits);
    rect(bounds);
    i32(destination.left);
    i32(destination.top);
    i32(0);
    i32(0);
    i32(bitmap.width);
    i32(bitmap.height);
    u32(infoAt);
    u32(infoBytes);
    u32(infoAt + infoBytes);
    u32(bitsBytes);
    u32(0);          // the palette holds RGB values
    u32(0x00CC0020); // copied as they are
    // The destination's extent comes from its edges.
    i32(destination.right - destination.left);
    i32(destination.bottom - destination.top);
    u32(headerBytes);
    i32(bitmap.width);
    i32(bitmap.height); // positive: the rows go bottom up
    u16(1);
    u16(bitmap.bitsPerPixel);
    u32(0); // uncompressed
    u32(bitsBytes);
    u32(0); // no resolution
    u32(0);
    u32(colours); // all of them used and important
    u32(0);
    for (const QRgb colour : bitmap.palette) {
        u8(quint8(qBlue(colour)));
        u8(quint8(qGreen(colour)));
        u8(quint8(qRed(colour)));
        u8(0);
    }
    // The rows go straight after the palette, at infoAt + infoBytes, as the offset written above
    // says.
    m_bytes.append(bitmap.rows);
    end();
}

// After the end-of-file record, the header's totals are patched, and the buffer is handed over,
// leaving the writer's m_bytes empty.
QByteArray EmfRecordWriter::finish() {
    begin(endOfFile);
    u32(0);  // no palette
    u32(16); // where it would start
    u32(20); // this record's size, last
    end();
    putU32(bytesAt, quint32(m_bytes.size()));
    putU32(recordsAt, m_records);
    putU32(handlesAt, m_handles); // with the reserved half zero
    return std::exchange(m_bytes, {});
}

// The size is written as 0 and patched by end() once the record's fields are known.
void EmfRecordWriter::begin(quint32 type) {
    m_recordStart = m_bytes.size();
    u32(type);
    u32(0); // its size, once known
}

void EmfRecordWriter::end() {
    // The size counts from the record's type to the end of the buffer, its own 8 bytes included.
    putU32(m_recordStart + 4, quint32(m_bytes.size() - m_recordStart));
    ++m_records;
}

// Bytes go lowest first by shifting, so the output is little-endian whatever the host's byte
// order.
void EmfRecordWriter::u32(quint32 value) {
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.append(char((value >> shift) & 0xFF));
}

void EmfRecordWriter::u16(quint16 value) {
    m_bytes.append(char(value & 0xFF));
    m_bytes.append(char(value >> 8));
}

void EmfRecordWriter::f32(float value) {
    // The float's IEEE bits are written unchanged as a 32-bit value.
    u32(std::bit_cast<quint32>(value));
}

void EmfRecordWriter::rect(const EmfRect& value) {
    i32(value.left);
    i32(value.top);
    i32(value.right);
    i32(value.bottom);
}

void EmfRecordWriter::colour(QColor color) {
    // Red goes in the lowest byte: pure red gives 0x000000FF, pure blue 0x00FF0000.
    u32(quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16);
}

void EmfRecordWriter::putU32(qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        m_bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace zimbrel
