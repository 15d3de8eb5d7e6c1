#include "XmlEncoding.h"

#include "DatabaseError.h"
#include "core/Utf8.h"
#include "core/Windows1252.h"

#include <QString>
#include <QtEndian>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// Utf16 is the label without a byte order, which agrees with either mark; the others name a
// definite layout.
enum class Encoding { Utf8, Utf16, Utf16Le, Utf16Be, Windows1252 };

struct ByteOrderMark {
    QByteArrayView bytes;
    Encoding encoding;
    QStringView name;
};

// The UTF-8 mark leaves the bytes to be read in place; the UTF-16 marks lead to a conversion.
constexpr ByteOrderMark byteOrderMarks[] = {
    {"\xEF\xBB\xBF", Encoding::Utf8, u"UTF-8"},
    {"\xFF\xFE", Encoding::Utf16Le, u"UTF-16LE"},
    {"\xFE\xFF", Encoding::Utf16Be, u"UTF-16BE"},
};

[[noreturn]] void failAtLine(qint64 line, const QString& what) {
    throw DatabaseError(u"Damaged data packet at line %1: %2"_s.arg(line).arg(what));
}

[[noreturn]] void failAtOffset(qsizetype offset, const QString& what) {
    throw DatabaseError(u"Damaged data packet at offset %1: %2"_s.arg(offset).arg(what));
}

// The XML declaration at the start (after a byte order mark), or an empty
// view when there is none.
QByteArrayView declarationOf(QByteArrayView bytes) {
    // Whitespace must follow "<?xml", so "<?xml-stylesheet" is not taken for a declaration;
    // without a closing "?>" there is none.
    if (!bytes.startsWith("<?xml") || bytes.size() < 6 || !QChar::isSpace(bytes[5]))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    return end < 0 ? QByteArrayView() : bytes.first(end + 2);
}

// The value of the declaration's encoding pseudo-attribute, or empty.
QByteArray declaredEncoding(QByteArrayView declaration) {
    // Takes the first "encoding" in the declaration, skips spaces and '=' to a quote, and
    // lowercases the quoted label: encoding = 'UTF-8' gives "utf-8". A missing quote gives empty.
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype i = at + 8;
    while (i < declaration.size() && (QChar::isSpace(declaration[i]) || declaration[i] == '='))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    const qsizetype end = declaration.indexOf(declaration[i], i + 1);
    return end < 0 ? QByteArray() : declaration.sliced(i + 1, end - i - 1).toByteArray().toLower();
}

bool isOneOf(const QByteArray& name, std::initializer_list<QByteArrayView> labels) {
    return std::find(labels.begin(), labels.end(), name) != labels.end();
}

Encoding encodingNamed(const QByteArray& name) {
    if (isOneOf(name, {"utf-8", "utf8"}))
        return Encoding::Utf8;
    if (isOneOf(name, {"utf-16", "ucs-2", "unicode", "iso-10646-ucs-2", "csunicode"}))
        return Encoding::Utf16;
    if (name == "utf-16le")
        return Encoding::Utf16Le;
    if (name == "utf-16be")
        return Encoding::Utf16Be;
    // The labels browsers read as Windows-1252: files labelled ISO-8859-1 or
    // ASCII were mostly written on Windows, with its quotes and euro sign in
    // bytes 0x80 to 0x9F.
    if (isOneOf(name, {"windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1", "iso88591",
                       "iso_8859-1", "iso_8859-1:1987", "iso-ir-100", "latin1", "latin-1", "l1",
                       "csisolatin1", "ibm819", "cp819", "us-ascii", "ascii", "ansi_x3.4-1968"}))
        return Encoding::Windows1252;
    failAtLine(1, u"the encoding \"%1\" is not supported"_s.arg(QString::fromLatin1(name)));
}

bool isUtf16(Encoding encoding) {
    return encoding == Encoding::Utf16 || encoding == Encoding::Utf16Le ||
           encoding == Encoding::Utf16Be;
}

// Whether a declared encoding agrees with the byte order mark's.
bool agrees(Encoding declared, Encoding marked) {
    return declared == marked || (declared == Encoding::Utf16 && isUtf16(marked));
}

// The UTF-16 text after a byte order mark of `markSize` bytes, as UTF-8.
QByteArray utf8FromUtf16(QByteArrayView bytes, qsizetype markSize, bool bigEndian) {
    const QByteArrayView body = bytes.sliced(markSize);
    const auto invalidAt = [markSize](qsizetype unit) -> void {
        failAtOffset(markSize + 2 * unit, u"the text is not valid UTF-16"_s);
    };
    // Offsets count from the file's start, mark included: a 2-byte mark and 7 body bytes fail at
    // offset 2 + 2 * 3 = 8.
    if (body.size() % 2 != 0)
        invalidAt(body.size() / 2);
    QString text(body.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char* at = body.data() + 2 * i;
        text[i] = QChar(bigEndian ? qFromBigEndian<quint16>(at) : qFromLittleEndian<quint16>(at));
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one is a pair and both are skipped; any other
        // surrogate, lone or reversed, fails at its unit.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            invalidAt(i);
    }
    return text.toUtf8();
}

// The declaration in spaces, keeping its line breaks: the stream reader must
// not see an encoding the converted text no longer has.
QByteArray blanked(QByteArrayView declaration) {
    // Same size as the declaration, so later bytes keep their offsets; line breaks stay so later
    // line numbers match.
    QByteArray blank(declaration.size(), ' ');
    for (qsizetype i = 0; i < declaration.size(); ++i) {
        if (declaration[i] == '\n' || declaration[i] == '\r')
            blank[i] = declaration[i];
    }
    return blank;
}

} // namespace

QByteArrayView xmlAsUtf8(QByteArrayView bytes, QByteArray& converted) {
    const auto mark =
        std::find_if(std::begin(byteOrderMarks), std::end(byteOrderMarks),
                     [bytes](const ByteOrderMark& m) { return bytes.startsWith(m.bytes); });
    if (mark != std::end(byteOrderMarks)) {
        // UTF-16 is converted first so its declaration can be read as single bytes.
        if (mark->encoding != Encoding::Utf8)
            converted =
                utf8FromUtf16(bytes, mark->bytes.size(), mark->encoding == Encoding::Utf16Be);
        const QByteArrayView text =
            mark->encoding == Encoding::Utf8 ? bytes.sliced(mark->bytes.size()) : converted;
        const QByteArrayView declaration = declarationOf(text);
        const QByteArray name = declaredEncoding(declaration);
        // A declaration without an encoding is accepted with any mark; an unknown label raises in
        // encodingNamed before agreement is checked.
        if (!name.isEmpty() && !agrees(encodingNamed(name), mark->encoding))
            failAtLine(1, u"the text begins with a %1 byte order mark but declares the encoding "
                          "\"%2\""_s.arg(mark->name, QString::fromLatin1(name)));
        if (mark->encoding != Encoding::Utf8)
            return converted.replace(0, declaration.size(), blanked(declaration));
        // UTF-8 with a mark is validated and returned as given, mark included; the offset counts
        // in the original bytes.
        if (const qsizetype invalid = firstInvalidUtf8(bytes); invalid >= 0)
            failAtOffset(invalid, u"the text is not valid UTF-8"_s);
        return bytes;
    }

    const QByteArrayView declaration = declarationOf(bytes);
    const QByteArray name = declaredEncoding(declaration);
    // Without a label UTF-8 is only tried, not required.
    const Encoding declared = name.isEmpty() ? Encoding::Utf8 : encodingNamed(name);
    if (isUtf16(declared))
        failAtLine(1, u"the text declares the encoding \"%1\" but does not begin with a UTF-16 "
                      "byte order mark"_s.arg(QString::fromLatin1(name)));
    if (declared == Encoding::Utf8) {
        const qsizetype invalid = firstInvalidUtf8(bytes);
        if (invalid < 0)
            return bytes;
        // Invalid text with an explicit UTF-8 label fails, while undeclared invalid text falls
        // through to Windows-1252.
        if (!name.isEmpty())
            failAtOffset(invalid, u"the text is not valid UTF-8"_s);
    }
    // With no declaration its size is 0 and the whole text is converted.
    converted = blanked(declaration) + fromWindows1252(bytes.sliced(declaration.size())).toUtf8();
    return converted;
}

} // namespace zimbrel
