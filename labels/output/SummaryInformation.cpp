/*
 * Builds a property set stream with one section: a byte order mark, a format, the system, a zeroed
 * class id, the section count and the section's format id and offset, then the section itself. The
 * section holds its byte size, its property count, an id and offset for each property, then the
 * values. put() appends an integer in little-endian order; offsets of values count from the
 * section's start.
 */
#include "SummaryInformation.h"

#include <QString>
#include <QtEndian>

#include <utility>
#include <vector>

namespace zimbrel {

namespace {

constexpr quint16 codePageType = 2;   // VT_I2
constexpr quint16 stringType = 0x1E;  // VT_LPSTR
constexpr quint16 windows1252 = 1252; // which every reader knows, as it does 8-bit strings
// {F29F85E0-4FF9-1068-AB91-08002B27B3D9}, as stored.
constexpr char summaryFormat[] = "\xE0\x85\x9F\xF2\xF9\x4F\x68\x10\xAB\x91\x08\x00\x2B\x27\xB3\xD9";

template <typename T> void put(QByteArray& bytes, T value) {
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

QByteArray stringValue(const QString& text) {
    // Latin-1 is Windows-1252 but for its control characters.
    QByteArray bytes = text.toLatin1();
    bytes.append('\0');
    QByteArray value;
    put(value, quint32(stringType));
    put(value, quint32(bytes.size()));
    value.append(bytes);
    // Each value is padded to a multiple of 4 bytes: "Hi" gives 8 bytes of type and length plus 3
    // of text, 11, and one padding byte makes 12.
    value.append(QByteArray((4 - value.size() % 4) % 4, '\0'));
    return value;
}

} // namespace

QByteArray summaryInformation(const XlsSettings& settings) {
    QByteArray codePage;
    put(codePage, quint32(codePageType));
    put(codePage, quint32(windows1252));
    const std::vector<std::pair<quint32, QByteArray>> properties{
        {1, codePage},
        {2, stringValue(settings.title)},
        {3, stringValue(settings.subject)},
        {4, stringValue(settings.author)},
        {0x12, stringValue(settings.appName)},
    };
    QByteArray set;
    QByteArray values;
    // The values start after the section's size and count, 8 bytes, and an 8-byte id and offset
    // per property: 48 for the five properties here.
    const quint32 firstValue = quint32(8 + properties.size() * 8);
    for (const auto& [id, value] : properties) {
        put(set, id);
        put(set, quint32(firstValue + values.size()));
        values.append(value);
    }
    set.append(values);
    QByteArray sized;
    // The section's size counts its own size and count fields.
    put(sized, quint32(8 + set.size()));
    put(sized, quint32(properties.size()));
    sized.append(set);

    QByteArray stream;
    put(stream, quint16(0xFFFE));
    put(stream, quint16(0));
    put(stream, quint32(0x00020006)); // the system: Windows
    stream.append(QByteArray(16, '\0'));
    put(stream, quint32(1));
    stream.append(summaryFormat, 16);
    // The section follows the header and this offset field: 2 + 2 + 4 + 16 + 4 + 16 bytes written,
    // plus 4, puts it at 48.
    put(stream, quint32(stream.size() + 4));
    stream.append(sized);
    return stream;
}

} // namespace zimbrel
