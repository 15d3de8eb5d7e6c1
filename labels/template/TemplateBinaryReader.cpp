/*
 * Parses a binary template stream into a tree of TemplateObject. After the signature, each object
 * is an optional flag byte, a class name, a name, a property list and a child list. Property
 * values are tagged by a leading byte and may nest lists, sets and collections. Lists of every
 * kind end with a zero byte. Every read checks the bytes remaining and throws TemplateError with
 * the offending position, and depth is bounded by maxTemplateDepth, so deep nesting fails instead
 * of exhausting the stack.
 */
#include "TemplateBinaryReader.h"

#include "TemplateCollectionItem.h"
#include "TemplateError.h"
#include "TemplateStreamCodes.h"
#include "core/Windows1252.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

class Stream {
public:
    explicit Stream(QByteArrayView bytes)
        : m_bytes(bytes) {}

    TemplateObject root() {
        if (!m_bytes.startsWith(QByteArrayView(streamSignature)))
            throw TemplateError(u"Formato de matriz inválido"_s);
        // The first four bytes are taken as the signature and skipped.
        m_pos = 4;
        return readObject(1);
    }

private:
    [[noreturn]] void fail(const QString& what, qsizetype pos) const {
        throw TemplateError(u"%1 na posição %2"_s.arg(what).arg(pos));
    }

    // Compares against the bytes left rather than adding to m_pos, so a huge count cannot
    // overflow.
    void need(qsizetype count) const {
        if (count > m_bytes.size() - m_pos)
            fail(u"Fluxo binário truncado"_s, m_pos);
    }

    void checkDepth(int depth) const {
        if (depth > maxTemplateDepth)
            fail(u"Aninhamento profundo demais"_s, m_pos);
    }

    unsigned char peek() const {
        need(1);
        return static_cast<unsigned char>(m_bytes[m_pos]);
    }

    unsigned char byte() {
        const unsigned char b = peek();
        ++m_pos;
        return b;
    }

    template <typename T> T little() {
        need(sizeof(T));
        const T value = qFromLittleEndian<T>(m_bytes.data() + m_pos);
        m_pos += sizeof(T);
        return value;
    }

    // count is 64-bit and checked for negatives, so lengths read as signed 32-bit values, or
    // doubled for wide strings, are rejected here; lengthAt is the position reported, normally
    // where the length began.
    QByteArrayView take(qint64 count, qsizetype lengthAt) {
        if (count < 0 || count > m_bytes.size() - m_pos)
            fail(u"Comprimento inválido (%1)"_s.arg(count), lengthAt);
        const QByteArrayView part = m_bytes.sliced(m_pos, qsizetype(count));
        m_pos += qsizetype(count);
        return part;
    }

    // Names, class names, identifiers and set elements.
    QString shortString() {
        const qsizetype at = m_pos;
        // The length is a single byte, so these strings hold at most 255 bytes.
        return QString::fromUtf8(take(byte(), at));
    }

    // peek throws at the end of the data, so an unterminated list fails instead of looping.
    bool atListEnd() const { return peek() == 0; }

    void skipListEnd() { ++m_pos; }

    // Consumes the tag only when it is an integer tag; otherwise nothing is read, so readValue can
    // read the same byte as another type.
    std::optional<qint64> integerValue() {
        switch (StreamValue(peek())) {
        case StreamValue::Int8:
            ++m_pos;
            return little<qint8>();
        case StreamValue::Int16:
            ++m_pos;
            return little<qint16>();
        case StreamValue::Int32:
            ++m_pos;
            return little<qint32>();
        case StreamValue::Int64:
            ++m_pos;
            return little<qint64>();
        default:
            return std::nullopt;
        }
    }

    // Reads a 10-byte extended value: a 64-bit mantissa with its integer bit explicit, then 15
    // bits of exponent and a sign bit. For mantissa 2^63 and exponent 16383, ldexp(2^63, 16383 -
    // 16383 - 63) gives 1.0.
    double extended() {
        need(10);
        const auto mantissa = qFromLittleEndian<quint64>(m_bytes.data() + m_pos);
        const auto signAndExponent = qFromLittleEndian<quint16>(m_bytes.data() + m_pos + 8);
        m_pos += 10;
        const int exponent = signAndExponent & 0x7FFF;
        const double sign = (signAndExponent & 0x8000) ? -1.0 : 1.0;
        if (exponent == 0x7FFF) {
            // The shift drops the explicit integer bit, so only an all-zero fraction is infinity;
            // any other fraction is NaN, and its sign is dropped.
            return (mantissa << 1) == 0 ? sign * std::numeric_limits<double>::infinity()
                                        : std::numeric_limits<double>::quiet_NaN();
        }
        return sign * std::ldexp(double(mantissa), exponent - 16383 - 63);
    }

    TemplateObject readObject(int depth) {
        checkDepth(depth);
        TemplateObject object;
        // A flag byte is present only when its high nibble matches the prefix; its low nibble
        // holds the flags, and inlined wins over inherited when both are set.
        if ((peek() & 0xF0) == streamFlag::prefix) {
            const unsigned char flags = byte() & 0x0F;
            if (flags & streamFlag::inlined)
                object.kind = TemplateObject::Kind::Inline;
            else if (flags & streamFlag::inherited)
                object.kind = TemplateObject::Kind::Inherited;
            if (flags & streamFlag::childPosition) {
                const qsizetype at = m_pos;
                object.childPosition = integerValue();
                // A child position flag must be followed by an integer value; the error points at
                // where it should start.
                if (!object.childPosition)
                    fail(u"Posição de componente inválida"_s, at);
            }
        }
        object.className = shortString();
        object.name = shortString();
        object.properties = readProperties(depth);
        // Children sit one level deeper, and the list's zero byte is consumed after the loop.
        while (!atListEnd())
            object.children.append(readObject(depth + 1));
        skipListEnd();
        return object;
    }

    QList<TemplateProperty> readProperties(int depth) {
        QList<TemplateProperty> properties;
        while (!atListEnd()) {
            TemplateProperty property;
            property.name = shortString();
            property.value = readValue(depth + 1);
            properties.append(property);
        }
        skipListEnd();
        return properties;
    }

    TemplateValue readValue(int depth) {
        checkDepth(depth);
        // at marks the tag byte, so at + 1 is where a length follows it and is what take reports
        // on a bad length.
        const qsizetype at = m_pos;
        if (const std::optional<qint64> value = integerValue())
            return TemplateValue::integer(*value);
        switch (StreamValue(byte())) {
        case StreamValue::Null:
            return TemplateValue::identifier(u"Null"_s);
        case StreamValue::List: {
            QList<TemplateValue> items;
            while (!atListEnd())
                items.append(readValue(depth + 1));
            skipListEnd();
            return TemplateValue::list(items);
        }
        case StreamValue::Extended:
            return TemplateValue::floating(extended());
        case StreamValue::Double:
            return TemplateValue::floating(littleDouble(), TemplateValue::FloatType::Double);
        case StreamValue::Date:
            return TemplateValue::floating(littleDouble(), TemplateValue::FloatType::Date);
        case StreamValue::Single: {
            const quint32 bits = little<quint32>();
            float value;
            std::memcpy(&value, &bits, sizeof value);
            return TemplateValue::floating(value, TemplateValue::FloatType::Single);
        }
        case StreamValue::Currency:
            return TemplateValue::currency(little<qint64>());
        case StreamValue::String:
            return TemplateValue::string(fromWindows1252(take(byte(), at + 1)));
        case StreamValue::LString:
            return TemplateValue::string(fromWindows1252(take(little<qint32>(), at + 1)));
        case StreamValue::Utf8String:
            return TemplateValue::string(QString::fromUtf8(take(little<qint32>(), at + 1)));
        case StreamValue::WString: {
            const qint64 units = little<qint32>();
            // units is widened to 64 bits before doubling, so a large count cannot overflow, and a
            // negative one fails in take.
            const QByteArrayView data = take(units * 2, at + 1);
            QString text(data.size() / 2, Qt::Uninitialized);
            for (qsizetype i = 0; i < text.size(); ++i)
                text[i] = QChar(qFromLittleEndian<quint16>(data.data() + 2 * i));
            return TemplateValue::string(text);
        }
        case StreamValue::Ident:
            return TemplateValue::identifier(shortString());
        case StreamValue::False:
            return TemplateValue::boolean(false);
        case StreamValue::True:
            return TemplateValue::boolean(true);
        case StreamValue::Nil:
            return TemplateValue::identifier(u"nil"_s);
        case StreamValue::Binary:
            return TemplateValue::binary(take(little<qint32>(), at + 1).toByteArray());
        case StreamValue::Set: {
            QStringList elements;
            while (!atListEnd())
                elements.append(shortString());
            skipListEnd();
            return TemplateValue::set(elements);
        }
        case StreamValue::Collection:
            return readCollection(depth);
        default:
            break;
        }
        // integerValue leaves the tag unread, so m_bytes[at] is the unknown tag itself; fail never
        // returns.
        fail(u"Tipo de valor desconhecido (%1)"_s.arg(static_cast<unsigned char>(m_bytes[at])), at);
    }

    TemplateValue readCollection(int depth) {
        QList<TemplateCollectionItem> items;
        while (!atListEnd()) {
            TemplateCollectionItem item;
            // The index is optional: a missing integer leaves it empty without error, and the next
            // byte must then be the list tag.
            item.index = integerValue();
            const qsizetype at = m_pos;
            if (StreamValue(byte()) != StreamValue::List)
                fail(u"Item de coleção inválido"_s, at);
            // Passing depth here still places the item's values one level deeper, since
            // readProperties adds one.
            item.properties = readProperties(depth);
            items.append(item);
        }
        skipListEnd();
        return TemplateValue::collection(items);
    }

    double littleDouble() {
        const quint64 bits = little<quint64>();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

} // namespace

TemplateObject readTemplateBinary(QByteArrayView bytes) {
    return Stream(bytes).root();
}

} // namespace zimbrel
