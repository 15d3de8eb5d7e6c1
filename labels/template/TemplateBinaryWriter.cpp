/*
 * Serializes a TemplateObject tree into the binary component stream. writeTemplateBinary writes
 * the signature, then one Writer appends the root object into its buffer, recursing through
 * properties, values and child objects. Objects, property lists, sets, lists and collections each
 * end with a zero byte, so a reader finds their ends by tags rather than by counts. Integers take
 * the smallest tag that holds them, and strings choose a short, long or wide form from their
 * content. Names are checked against the 255-byte limit of a short string, and each fault found
 * throws TemplateError.
 */
#include "TemplateBinaryWriter.h"

#include "TemplateCollectionItem.h"
#include "TemplateError.h"
#include "TemplateStreamCodes.h"
#include "TemplateTextReader.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

class Writer {
public:
    // Moves the buffer out; call it once, after object has written the whole tree.
    QByteArray take() { return std::move(m_out); }

    // Writes the optional flags byte, the child position, the class name, the name and the
    // properties, then each child in turn, and finally a zero byte that ends the child list.
    void object(const TemplateObject& object) {
        unsigned char flags = 0;
        if (object.kind == TemplateObject::Kind::Inline)
            flags |= streamFlag::inlined;
        else if (object.kind == TemplateObject::Kind::Inherited)
            flags |= streamFlag::inherited;
        if (object.childPosition)
            flags |= streamFlag::childPosition;
        const QByteArray className = shortBytes(object.className);
        // Without a flags byte, an empty class name would read as the end of
        // the list of children, and one of 240 bytes or more as flags.
        if (flags != 0 || className.isEmpty() || uchar(className.size()) >= streamFlag::prefix)
            byte(streamFlag::prefix | flags);
        // The position comes right after the flags byte as a tagged integer, so it is only present
        // when the childPosition flag is set.
        if (object.childPosition)
            integer(*object.childPosition);
        shortString(className);
        shortString(shortBytes(object.name));
        properties(object.properties);
        for (const TemplateObject& child : object.children)
            this->object(child);
        byte(0);
    }

private:
    void byte(unsigned char b) { m_out.append(char(b)); }
    void tag(StreamValue v) { byte(static_cast<unsigned char>(v)); }

    // Writes sizeof(T) bytes, lowest first, whatever the host byte order; a qint16 of 200 becomes
    // C8 00.
    template <typename T> void little(T value) {
        char bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        m_out.append(bytes, sizeof(T));
    }

    // shortString stores the length in one byte, so longer UTF-8 text cannot be stored; the error
    // message shows only the first 40 characters.
    static QByteArray shortBytes(const QString& text) {
        QByteArray bytes = text.toUtf8();
        if (bytes.size() > 255)
            throw TemplateError(u"Nome longo demais: %1"_s.arg(text.left(40)));
        return bytes;
    }

    void shortString(const QByteArray& bytes) {
        byte(uchar(bytes.size()));
        m_out.append(bytes);
    }

    // Picks the narrowest signed range that holds the value: 100 becomes Int8, 200 is above 127
    // and becomes Int16 with two bytes, and 70000 becomes Int32.
    void integer(qint64 value) {
        if (value >= std::numeric_limits<qint8>::min() &&
            value <= std::numeric_limits<qint8>::max()) {
            tag(StreamValue::Int8);
            little(qint8(value));
        } else if (value >= std::numeric_limits<qint16>::min() &&
                   value <= std::numeric_limits<qint16>::max()) {
            tag(StreamValue::Int16);
            little(qint16(value));
        } else if (value >= std::numeric_limits<qint32>::min() &&
                   value <= std::numeric_limits<qint32>::max()) {
            tag(StreamValue::Int32);
            little(qint32(value));
        } else {
            tag(StreamValue::Int64);
            little(value);
        }
    }

    // Array and string lengths are 32-bit signed little-endian; a larger size throws instead of
    // wrapping.
    void length(qsizetype size) {
        if (size > std::numeric_limits<qint32>::max())
            throw TemplateError(u"Valor grande demais para a matriz"_s);
        little(qint32(size));
    }

    // Copies the IEEE bits of the double unchanged; both Double and Date use this.
    void bits(double value) {
        quint64 raw;
        std::memcpy(&raw, &value, sizeof raw);
        little(raw);
    }

    // 80-bit extended: 64-bit mantissa with explicit integer bit, 15-bit
    // exponent biased by 16383, sign. Every double fits exactly.
    void extended(double value) {
        quint64 mantissa = 0;
        quint16 exponent = 0;
        // NaN and infinity both take the all-ones exponent and differ only in the mantissa.
        if (std::isnan(value)) {
            mantissa = 0xC000000000000000ull;
            exponent = 0x7FFF;
        } else if (std::isinf(value)) {
            mantissa = 0x8000000000000000ull;
            exponent = 0x7FFF;
        } else if (value != 0) {
            // For 1.0, frexp gives fraction 0.5 and e = 1, so the mantissa is 0.5 × 2^64 =
            // 0x8000000000000000 (the integer bit set) and the exponent is 1 - 1 + 16383 = 16383.
            // Zero leaves both fields at 0.
            int e = 0;
            const double fraction = std::frexp(std::fabs(value), &e);
            mantissa = quint64(std::ldexp(fraction, 64));
            exponent = quint16(e - 1 + 16383);
        }
        // signbit also catches negative zero, which the comparisons above leave unsigned.
        if (std::signbit(value))
            exponent |= 0x8000;
        little(mantissa);
        little(exponent);
    }

    // ASCII text is written as bytes: up to 255 characters as a short String, longer text as an
    // LString with a 32-bit length. Any character at 0x80 or above switches to WString, whose
    // length counts UTF-16 code units, each written as two bytes.
    void string(const QString& text) {
        const bool ascii =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii) {
            tag(StreamValue::WString);
            length(text.size());
            for (QChar c : text)
                little(quint16(c.unicode()));
        } else if (text.size() <= 255) {
            tag(StreamValue::String);
            shortString(text.toLatin1());
        } else {
            tag(StreamValue::LString);
            length(text.size());
            m_out.append(text.toLatin1());
        }
    }

    void identifier(const QString& name) {
        // Only the exact spellings, so that the name reads back unchanged.
        if (name == u"True"_s) {
            tag(StreamValue::True);
        } else if (name == u"False"_s) {
            tag(StreamValue::False);
        } else if (name == u"nil"_s) {
            tag(StreamValue::Nil);
        } else {
            // Any other spelling, such as lowercase true, stays an Ident.
            tag(StreamValue::Ident);
            shortString(shortBytes(name));
        }
    }

    void floating(const TemplateValue& v) {
        // The stored float type, not the value, picks the tag, so the reader gets the same type
        // back.
        switch (v.floatType()) {
        case TemplateValue::FloatType::Extended:
            tag(StreamValue::Extended);
            extended(v.toFloat());
            break;
        case TemplateValue::FloatType::Double:
            tag(StreamValue::Double);
            bits(v.toFloat());
            break;
        case TemplateValue::FloatType::Date:
            tag(StreamValue::Date);
            bits(v.toFloat());
            break;
        case TemplateValue::FloatType::Single: {
            tag(StreamValue::Single);
            // Single values are kept at float precision, so this is exact.
            const float f = float(v.toFloat());
            quint32 raw;
            std::memcpy(&raw, &f, sizeof raw);
            little(raw);
            break;
        }
        case TemplateValue::FloatType::Currency:
            tag(StreamValue::Currency);
            // Currency goes out as the integer count of ten-thousandths that
            // currencyTenThousandths returns, not as floating bits.
            little(v.currencyTenThousandths());
            break;
        }
    }

    void value(const TemplateValue& v) {
        switch (v.kind()) {
        case TemplateValue::Kind::Integer:
            integer(v.toInteger());
            break;
        case TemplateValue::Kind::Float:
            floating(v);
            break;
        case TemplateValue::Kind::String:
            string(v.text());
            break;
        case TemplateValue::Kind::Identifier:
            identifier(v.text());
            break;
        case TemplateValue::Kind::Set:
            // Set elements are short strings with no count; a zero byte closes the set.
            tag(StreamValue::Set);
            for (const QString& element : v.setElements())
                shortString(shortBytes(element));
            byte(0);
            break;
        case TemplateValue::Kind::List:
            tag(StreamValue::List);
            for (const TemplateValue& item : v.listItems())
                value(item);
            byte(0);
            break;
        case TemplateValue::Kind::Binary:
            tag(StreamValue::Binary);
            length(v.bytes().size());
            m_out.append(v.bytes());
            break;
        case TemplateValue::Kind::Collection:
            // Each item is an optional tagged index, then a List tag that opens its properties.
            // The reader can tell the two apart because List is tag 1 and no integer tag is. A
            // zero byte after the last item ends the collection.
            tag(StreamValue::Collection);
            for (const TemplateCollectionItem& item : v.collectionItems()) {
                if (item.index)
                    integer(*item.index);
                tag(StreamValue::List);
                properties(item.properties);
            }
            byte(0);
            break;
        }
    }

    void properties(const QList<TemplateProperty>& list) {
        for (const TemplateProperty& property : list) {
            // An empty name would write a zero length byte, which reads as the end of the list, so
            // it is refused.
            if (property.name.isEmpty())
                throw TemplateError(u"Propriedade sem nome"_s);
            shortString(shortBytes(property.name));
            value(property.value);
        }
        byte(0);
    }

    QByteArray m_out;
};

} // namespace

QByteArray writeTemplateBinary(const TemplateObject& object) {
    // The Writer fills its own buffer, and the signature is joined on only after the whole tree is
    // written, so a throw returns nothing.
    Writer writer;
    // The array's four characters before its terminating null become the signature bytes.
    QByteArray out(streamSignature);
    writer.object(object);
    return out + writer.take();
}

QByteArray templateTextToBinary(QStringView text) {
    // Errors from reading the text propagate as the text reader's TemplateError, before any byte
    // is written.
    return writeTemplateBinary(readTemplateText(text));
}

} // namespace zimbrel
