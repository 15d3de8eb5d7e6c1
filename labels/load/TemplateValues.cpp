/*
 * Turns raw template values into the definition's types: bounded integers, booleans, strings and
 * string lists, identifiers, colours and charsets given by number or by name, font heights and
 * styles, and picture bytes. Every conversion first checks the value's kind and throws
 * InvalidTemplateValue on any mismatch, so the reader can report a fault for that one property.
 * Named lookups scan a fixed table without regard to case, and a number outside the accepted range
 * is refused, never clipped.
 */
#include "TemplateValues.h"

#include "labels/definition/ReportElement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::templateValue {

namespace {

using Kind = TemplateValue::Kind;

// One row of a name table: the identifier a template writes and the number it maps to.
struct Named {
    const char* name;
    qint64 value;
};

// The colour names a template may use, and the system colours by number.
constexpr Named colorNames[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", 0xFF000000},
    {"clBackground", 0xFF000001},
    {"clActiveCaption", 0xFF000002},
    {"clInactiveCaption", 0xFF000003},
    {"clMenu", 0xFF000004},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
    {"clMenuText", 0xFF000007},
    {"clWindowText", 0xFF000008},
    {"clCaptionText", 0xFF000009},
    {"clActiveBorder", 0xFF00000A},
    {"clInactiveBorder", 0xFF00000B},
    {"clAppWorkSpace", 0xFF00000C},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clBtnFace", 0xFF00000F},
    {"clBtnShadow", 0xFF000010},
    {"clGrayText", 0xFF000011},
    {"clBtnText", 0xFF000012},
    {"clInactiveCaptionText", 0xFF000013},
    {"clBtnHighlight", 0xFF000014},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clInfoText", 0xFF000017},
    {"clInfoBk", 0xFF000018},
};

constexpr Named charsetNames[] = {
    {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},      {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162},  {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},   {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
};

// Looks an identifier up by a linear scan that ignores case; the first matching row wins, and a
// value that is not an identifier or names no row throws.
template <std::size_t N> qint64 named(const TemplateValue& value, const Named (&names)[N]) {
    const QString name = toIdentifier(value);
    for (const Named& entry : names) {
        if (name.compare(QLatin1StringView(entry.name), Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    throw InvalidTemplateValue{};
}

// Accepts only an Integer within low and high inclusive; e.g. integerIn(v, 0, 255) takes 255 and
// throws for 256 or -1.
qint64 integerIn(const TemplateValue& value, qint64 low, qint64 high) {
    if (value.kind() != Kind::Integer || value.toInteger() < low || value.toInteger() > high)
        throw InvalidTemplateValue{};
    return value.toInteger();
}

} // namespace

int toInt(const TemplateValue& value) {
    return int(integerIn(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The length is a whole number of micrometres within int range, so at most about 2147 metres
// either way.
Micrometres toLength(const TemplateValue& value) {
    return Micrometres(toInt(value));
}

bool toBool(const TemplateValue& value) {
    if (!value.isBoolean())
        throw InvalidTemplateValue{};
    return value.toBoolean();
}

QString toString(const TemplateValue& value) {
    if (value.kind() != Kind::String)
        throw InvalidTemplateValue{};
    return value.text();
}

// Every item must be a string; one item of another kind throws for the whole list, and an empty
// list gives an empty result.
QStringList toStringList(const TemplateValue& value) {
    if (value.kind() != Kind::List)
        throw InvalidTemplateValue{};
    QStringList result;
    for (const TemplateValue& item : value.listItems())
        result.append(toString(item));
    return result;
}

QString toIdentifier(const TemplateValue& value) {
    if (value.kind() != Kind::Identifier)
        throw InvalidTemplateValue{};
    return value.text();
}

ReportColor toColor(const TemplateValue& value) {
    // Accepts negative 32-bit numbers as well as unsigned ones up to 0xFFFFFFFF.
    if (value.kind() == Kind::Integer)
        return ReportColor(integerIn(value, std::numeric_limits<qint32>::min(), 0xFFFFFFFF));
    return ReportColor(named(value, colorNames));
}

int toCharset(const TemplateValue& value) {
    if (value.kind() == Kind::Integer)
        return int(integerIn(value, 0, 255));
    return int(named(value, charsetNames));
}

int heightToPoints(const TemplateValue& value) {
    // A negative height is the character height, a positive one the cell
    // height; both convert the same way at 96 dots per inch.
    const qint64 pixels = integerIn(value, -100000, 100000);
    // Worked example: -16 or 16 pixels gives 16 * 72 / 96 = 12 points; 13 gives 9.75, which rounds
    // to 10.
    return int(std::lround(double(std::abs(pixels)) * 72 / 96));
}

void setFontStyle(ElementFont& font, const TemplateValue& value) {
    enum class Style { Bold, Italic, Underline, StrikeOut };
    // An unknown style name throws here, before any flag is assigned, so the font is left as it
    // was; an empty set clears all four flags.
    const QList<Style> styles = toEnumSet<Style>(value, {{"fsBold", Style::Bold},
                                                         {"fsItalic", Style::Italic},
                                                         {"fsUnderline", Style::Underline},
                                                         {"fsStrikeOut", Style::StrikeOut}});
    font.bold = styles.contains(Style::Bold);
    font.italic = styles.contains(Style::Italic);
    font.underline = styles.contains(Style::Underline);
    font.strikeOut = styles.contains(Style::StrikeOut);
}

QByteArray toPicture(const TemplateValue& value) {
    if (value.kind() != Kind::Binary)
        throw InvalidTemplateValue{};
    // A picture stream begins with its graphic's class name, one length
    // byte and the name ("\x09TPngImage"); a bitmap's data then gives its
    // own size first. Without such a name the bytes are the image file.
    const QByteArray& bytes = value.bytes();
    // The first byte is taken as the class name's length; an empty stream gives length 0 and is
    // returned unchanged.
    const int nameLength = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes[0]);
    const QByteArray className = bytes.mid(1, nameLength);
    // The bytes count as a class name only when all of them are present, the first is a letter and
    // each is a letter, digit or underscore.
    const bool named = nameLength > 0 && className.size() == nameLength &&
                       std::isalpha(static_cast<unsigned char>(className[0])) &&
                       std::all_of(className.cbegin(), className.cend(), [](char c) {
                           return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                       });
    if (!named)
        return bytes;
    // With a length byte of 9, as for TPngImage, the image starts at offset 10.
    QByteArray image = bytes.mid(1 + nameLength);
    if (className.compare("TBitmap", Qt::CaseInsensitive) == 0) {
        // A bitmap's four-byte size must be present; it is dropped so only the bitmap data
        // remains.
        if (image.size() < 4)
            throw InvalidTemplateValue{};
        image.remove(0, 4);
    }
    return image;
}

} // namespace zimbrel::templateValue
