/*
 * Serialises a laid-out page, a picture and the archive's totals into chunk payloads and parses
 * them back. Writer appends little-endian integers, length-prefixed UTF-8 and raw bytes; Reader
 * walks the same layout with a bounds-checked cursor, and any failed check throws DamagedPayload
 * with the offset of the fault. Each encoder and its decoder must list the same fields in the same
 * order, and each decoder calls end() so trailing bytes count as damage. Pages name pictures by
 * number, so decoding a page needs the pictures already read.
 */
#include "ArchiveCodec.h"

#include "core/Utf8.h"

#include <QtEndian>

#include <cstring>

namespace zimbrel::archive {

namespace {

// No picture is wider, taller or larger: a damaged size cannot ask for
// gigabytes.
constexpr quint32 maxPictureSide = 16384;
// 2^26 pixels: 8192 by 8192 fits exactly, 16384 by 8192 does not; at four bytes a pixel the rows
// stay within 256 MiB.
constexpr quint64 maxPicturePixels = quint64(1) << 26;

enum ItemKind : quint8 { textItem = 0, pictureItem = 1 };
// Bit flags packed into one style byte; the reader refuses any value above their sum, 15.
enum FontStyle : quint8 { bold = 1, italic = 2, underline = 4, strikeOut = 8 };

class Writer {
public:
    void u8(quint8 value) { m_bytes.append(char(value)); }
    void u32(quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, 4);
    }
    void i32(qint32 value) { u32(quint32(value)); }
    void length(Micrometres value) { i32(value.value()); }
    void box(const Box& box) {
        length(box.left);
        length(box.top);
        length(box.width);
        length(box.height);
    }
    // A text is its UTF-8 byte count as a u32 followed by those bytes, not its QChar count.
    void text(const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        u32(quint32(utf8.size()));
        m_bytes.append(utf8);
    }
    void texts(const QStringList& texts) {
        u32(quint32(texts.size()));
        for (const QString& text : texts)
            this->text(text);
    }
    void bytes(const QByteArray& bytes) { m_bytes.append(bytes); }

    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes) {}

    QByteArrayView take(qsizetype count) {
        // Compares against the bytes left instead of adding to the position, so a huge count
        // cannot overflow the check.
        if (count < 0 || count > m_bytes.size() - m_position)
            damaged();
        const QByteArrayView part = m_bytes.sliced(m_position, count);
        m_position += count;
        return part;
    }
    QByteArrayView rest() { return take(m_bytes.size() - m_position); }
    // largest caps enum-like bytes; a greater value is reported at the byte just read, hence -1.
    quint8 u8(quint8 largest = 0xFF) {
        const quint8 value = quint8(take(1)[0]);
        if (value > largest)
            damaged(-1);
        return value;
    }
    quint32 u32() { return qFromLittleEndian<quint32>(take(4).data()); }
    qint32 i32() { return qint32(u32()); }
    Micrometres length() { return Micrometres(i32()); }
    Box box() {
        Box box;
        box.left = length();
        box.top = length();
        box.width = length();
        box.height = length();
        return box;
    }
    // A count of things that take at least a byte each.
    quint32 count() {
        const quint32 count = u32();
        // Each counted thing takes at least one byte, so a count above the bytes left is damage,
        // caught before any loop trusts it; the fault points back at the count's own four bytes.
        if (count > quint32(m_bytes.size() - m_position))
            damaged(-4);
        return count;
    }
    QString text() {
        const QByteArrayView utf8 = take(count());
        // A text rejected by firstInvalidUtf8 is reported at the start of its bytes.
        if (firstInvalidUtf8(utf8) >= 0)
            damaged(-utf8.size());
        return QString::fromUtf8(utf8);
    }
    QStringList texts() {
        QStringList texts;
        for (quint32 n = count(); n > 0; --n)
            texts.append(text());
        return texts;
    }
    void end() {
        if (m_position != m_bytes.size())
            damaged();
    }

    // `back`: how far before the current position the fault lies.
    [[noreturn]] void damaged(qsizetype back = 0) const { throw DamagedPayload{m_position + back}; }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

void writeText(Writer& out, const TextItem& item) {
    out.box(item.box);
    out.i32(item.record);
    out.text(item.field);
    out.texts(item.lines);
    out.length(item.lineHeight);
    out.text(item.font.name);
    out.i32(item.font.size);
    // Four booleans packed as bits, e.g. bold and underline give 1 | 4 = 5.
    out.u8((item.font.bold ? bold : 0) | (item.font.italic ? italic : 0) |
           (item.font.underline ? underline : 0) | (item.font.strikeOut ? strikeOut : 0));
    out.u32(item.font.color);
    out.i32(item.font.charset);
    out.u8(quint8(item.alignment));
    out.u8(quint8(item.verticalAlignment));
    out.u8(item.transparent ? 1 : 0);
    out.u32(item.background);
}

// Mirrors writeText field for field; alignments are refused above their last enumerator and
// transparent above 1.
TextItem readText(Reader& in) {
    TextItem item;
    item.box = in.box();
    item.record = in.i32();
    item.field = in.text();
    item.lines = in.texts();
    item.lineHeight = in.length();
    item.font.name = in.text();
    item.font.size = in.i32();
    const quint8 style = in.u8(bold | italic | underline | strikeOut);
    item.font.bold = style & bold;
    item.font.italic = style & italic;
    item.font.underline = style & underline;
    item.font.strikeOut = style & strikeOut;
    item.font.color = in.u32();
    item.font.charset = in.i32();
    item.alignment = TextAlignment(in.u8(quint8(TextAlignment::FullJustified)));
    item.verticalAlignment = VerticalAlignment(in.u8(quint8(VerticalAlignment::Bottom)));
    item.transparent = in.u8(1);
    item.background = in.u32();
    return item;
}

} // namespace

QByteArray encodePicture(const QImage& picture) {
    Writer out;
    // Byte order R, G, B, A whatever the machine's.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGBA8888);
    out.u32(quint32(pixels.width()));
    out.u32(quint32(pixels.height()));
    if (!pixels.isNull()) {
        QByteArray rows;
        rows.reserve(qsizetype(pixels.width()) * pixels.height() * 4);
        for (int y = 0; y < pixels.height(); ++y)
            rows.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
        out.bytes(qCompress(rows));
    }
    return out.take();
}

QImage decodePicture(QByteArrayView payload) {
    Reader in(payload);
    const quint32 width = in.u32();
    const quint32 height = in.u32();
    // Zero sizes are valid only as a pair with nothing after them, which is how a null picture
    // decodes; 0 by 5 is damage at the first size.
    if (width == 0 || height == 0) {
        if (width != height)
            in.damaged(-8);
        in.end();
        return {};
    }
    if (width > maxPictureSide || height > maxPictureSide ||
        quint64(width) * height > maxPicturePixels)
        in.damaged(-8);
    const qsizetype rowLength = qsizetype(width) * 4;
    const qsizetype size = rowLength * height;
    // qCompress puts the uncompressed size first, big-endian.
    const QByteArrayView compressed = in.rest();
    if (compressed.size() < 4 || qFromBigEndian<quint32>(compressed.data()) != quint32(size))
        throw DamagedPayload{8};
    const QByteArray rows =
        qUncompress(reinterpret_cast<const uchar*>(compressed.data()), compressed.size());
    if (rows.size() != size)
        throw DamagedPayload{8};
    QImage picture(int(width), int(height), QImage::Format_RGBA8888);
    for (quint32 y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(int(y)), rows.constData() + y * rowLength, size_t(rowLength));
    return picture;
}

// Layout: paper width and height, record count and records, data fields, item count, then each
// item as a kind byte and its fields; pictureNumber is called once per picture item, in item
// order.
QByteArray encodePage(const Page& page,
                      const std::function<quint32(const QImage&)>& pictureNumber) {
    Writer out;
    out.length(page.paperWidth);
    out.length(page.paperHeight);
    out.u32(quint32(page.records.size()));
    for (const int record : page.records)
        out.i32(record);
    out.texts(page.dataFields);
    out.u32(quint32(page.items.size()));
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            out.u8(textItem);
            writeText(out, *text);
        } else {
            const auto& picture = std::get<PictureItem>(item);
            out.u8(pictureItem);
            out.box(picture.box);
            out.i32(picture.record);
            out.box(picture.clip);
            out.u32(pictureNumber(picture.picture));
        }
    }
    return out.take();
}

Page decodePage(QByteArrayView payload, const QList<QImage>& pictures) {
    Reader in(payload);
    Page page;
    page.paperWidth = in.length();
    page.paperHeight = in.length();
    for (quint32 n = in.count(); n > 0; --n)
        page.records.append(in.i32());
    page.dataFields = in.texts();
    for (quint32 n = in.count(); n > 0; --n) {
        // u8(pictureItem) refuses any kind byte above 1, so only text and picture remain.
        if (in.u8(pictureItem) == textItem) {
            page.items.append(readText(in));
            continue;
        }
        PictureItem picture;
        picture.box = in.box();
        picture.record = in.i32();
        picture.clip = in.box();
        const quint32 number = in.u32();
        // A number can only name a picture already decoded; the fault points at the number's four
        // bytes.
        if (number >= quint32(pictures.size()))
            in.damaged(-4);
        picture.picture = pictures[number];
        page.items.append(picture);
    }
    in.end();
    return page;
}

QByteArray encodeTotals(ArchiveTotals totals) {
    Writer out;
    out.u32(totals.pages);
    out.u32(totals.pictures);
    return out.take();
}

// The end payload must be exactly eight bytes.
ArchiveTotals decodeTotals(QByteArrayView payload) {
    Reader in(payload);
    ArchiveTotals totals;
    totals.pages = in.u32();
    totals.pictures = in.u32();
    in.end();
    return totals;
}

} // namespace zimbrel::archive
