#include "XmlPacket.h"

#include "DatabaseError.h"
#include "FieldNameSet.h"
#include "RowAttributeNames.h"
#include "XmlEncoding.h"

#include <QBuffer>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

[[noreturn]] void failAtLine(qint64 line, const QString& what) {
    throw DatabaseError(u"Damaged data packet at line %1: %2"_s.arg(line).arg(what));
}

// A field value as a key to its first record. Qt's seeded string hash is
// slow on the short values that repeat most (ages, sizes); FNV-1a, seeded
// too, is enough for the few distinct values a field keeps.
struct SharedKey {
    QStringView text;

    friend bool operator==(SharedKey a, SharedKey b) noexcept { return a.text == b.text; }
    friend size_t qHash(SharedKey key, size_t seed) noexcept {
        std::uint64_t hash = 14695981039346656037u ^ seed;
        for (const QChar c : key.text)
            hash = (hash ^ c.unicode()) * 1099511628211u;
        return size_t(hash);
    }
};

// A distinct value of a field and the record it first appeared in.
struct FirstSeen {
    QString text;
    qsizetype row = 0;
};

class Reader {
public:
    // The reader pulls the bytes through a device in small pieces: given the
    // whole array at once it would first decode all of it into one string.
    explicit Reader(QByteArrayView utf8) {
        m_buffer.setData(QByteArray::fromRawData(utf8.data(), utf8.size()));
        m_buffer.open(QIODevice::ReadOnly);
        m_xml.setDevice(&m_buffer);
    }

    DataPacket read() {
        if (!m_xml.readNextStartElement())
            failXml(m_xml.hasError() ? m_xml.errorString() : u"there is no root element"_s);
        if (m_xml.name() != u"DATAPACKET"_s)
            fail(u"the root element is <%1>, not <DATAPACKET>"_s.arg(m_xml.name()));
        bool described = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"METADATA"_s) {
                if (described)
                    fail(u"a second <METADATA>"_s);
                readMetadata();
                m_packet.columns.resize(m_packet.fields.size());
                described = true;
            } else if (m_xml.name() == u"ROWDATA"_s) {
                if (!described)
                    fail(u"<ROWDATA> before the field descriptions in <METADATA>"_s);
                readRows();
            } else {
                m_xml.skipCurrentElement();
            }
        }
        // Reading on to the end makes the reader check what follows the root.
        while (!m_xml.atEnd())
            m_xml.readNext();
        if (m_xml.hasError())
            failXml(m_xml.errorString());
        if (!described)
            failAtLine(m_xml.lineNumber(), u"the packet has no field descriptions (<METADATA>)"_s);
        return std::move(m_packet);
    }

private:
    [[noreturn]] void fail(const QString& what) const { failAtLine(m_xml.lineNumber(), what); }
    [[noreturn]] void failXml(const QString& what) const {
        throw DatabaseError(
            u"Damaged data packet at line %1, column %2: %3"_s.arg(m_xml.lineNumber())
                .arg(m_xml.columnNumber())
                .arg(what));
    }

    void readMetadata() {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"FIELDS"_s) {
                m_xml.skipCurrentElement();
                continue;
            }
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == u"FIELD"_s)
                    readField();
                else
                    m_xml.skipCurrentElement();
            }
        }
    }

    void readField() {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        PacketField field;
        QString attributeName = attributes.value(u"attrname"_s).toString();
        if (attributeName.isEmpty())
            fail(u"a <FIELD> without attrname"_s);
        // A name XML cannot take as an attribute name stands in fieldname.
        field.name = attributes.hasAttribute(u"fieldname"_s)
                         ? attributes.value(u"fieldname"_s).toString()
                         : attributeName;
        if (!m_names.insert(field.name))
            fail(u"field '%1' is described twice"_s.arg(field.name));
        if (const qsizetype other = m_fieldOfAttribute.value(attributeName, -1); other >= 0)
            fail(u"fields '%1' and '%2' share the attrname \"%3\""_s.arg(
                m_packet.fields[other].name, field.name, attributeName));
        m_attributeNames.append(std::move(attributeName));
        // The key views the kept name's characters, which stay put when the
        // list grows.
        m_fieldOfAttribute.insert(m_attributeNames.last(), m_packet.fields.size());
        if (!attributes.hasAttribute(u"fieldtype"_s))
            fail(u"field '%1' has no fieldtype"_s.arg(field.name));
        field.type = attributes.value(u"fieldtype"_s).toString();
        if (attributes.hasAttribute(u"WIDTH"_s)) {
            bool ok = false;
            field.width = attributes.value(u"WIDTH"_s).toInt(&ok);
            if (!ok || field.width < 0)
                fail(u"field '%1' has the WIDTH \"%2\", not a number from 0 to 2147483647"_s.arg(
                    field.name, attributes.value(u"WIDTH"_s)));
        }
        m_packet.fields.append(field);
        m_xml.skipCurrentElement();
    }

    // Values that repeat (ages, sizes, churches, school years) share their
    // characters in the column, found without making a string first; a field
    // found to hold mostly distinct values, such as names, stops being looked
    // up.
    void appendShared(qsizetype field, QStringView value) {
        constexpr qsizetype distinctLimit = 1024;
        TextColumn& column = m_packet.columns[field];
        QHash<SharedKey, FirstSeen>& seen = m_seen[field];
        if (seen.size() < distinctLimit) {
            const auto found = seen.constFind(SharedKey{value});
            if (found != seen.constEnd()) {
                column.appendCopyOf(found->row);
                return;
            }
            FirstSeen first{value.toString(), column.size()};
            // The key views the kept string's characters, which stay put when
            // the table moves the string.
            const SharedKey key{first.text};
            seen.insert(key, std::move(first));
        }
        column.append(value);
    }

    void readRows() {
        const qsizetype fieldCount = m_packet.fields.size();
        m_seen.resize(fieldCount);
        QList<QStringView> values(fieldCount);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"ROW"_s) {
                m_xml.skipCurrentElement();
                continue;
            }
            values.fill(QStringView());
            const QXmlStreamAttributes attributes = m_xml.attributes();
            // Rows written by us and by earlier tools list the fields in
            // order, leaving out those without a value: the field after the
            // last one found is tried before the table.
            qsizetype next = 0;
            for (const QXmlStreamAttribute& attribute : attributes) {
                const QStringView name = attribute.qualifiedName();
                const qsizetype field = next < fieldCount && m_attributeNames[next] == name
                                            ? next
                                            : m_fieldOfAttribute.value(name, -1);
                if (field >= 0) {
                    values[field] = attribute.value();
                    next = field + 1;
                }
            }
            for (qsizetype field = 0; field < fieldCount; ++field)
                appendShared(field, values[field]);
            m_xml.skipCurrentElement();
        }
    }

    QBuffer m_buffer;
    QXmlStreamReader m_xml;
    DataPacket m_packet;
    FieldNameSet m_names;
    // Each field's attribute name in <ROW>, and the field of each.
    QStringList m_attributeNames;
    QHash<QStringView, qsizetype> m_fieldOfAttribute;
    QList<QHash<SharedKey, FirstSeen>> m_seen;
};

bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The value without the characters XML 1.0 cannot carry. When it has none,
// the string is not a copy but views the value's characters, so it is to be
// written out before they change.
QString xmlSafe(QStringView value) {
    const auto clean = [](QStringView text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            if (c.isSurrogate() || !isXmlChar(c.unicode()))
                return false;
        }
        return true;
    };
    if (clean(value))
        return QString::fromRawData(value.data(), value.size());
    QString safe;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
            safe.append(c);
            safe.append(value[++i]);
        } else if (!c.isSurrogate() && isXmlChar(c.unicode())) {
            safe.append(c);
        }
    }
    return safe;
}

} // namespace

DataPacket readXmlPacket(QByteArrayView bytes) {
    QByteArray converted;
    return Reader(xmlAsUtf8(bytes, converted)).read();
}

QByteArray writeXmlPacket(const DataPacket& packet) {
    const QStringList attributeNames = rowAttributeNames(packet.fields);
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(0);
    xml.writeStartDocument(u"1.0"_s, true);
    xml.writeStartElement(u"DATAPACKET"_s);
    xml.writeAttribute(u"Version"_s, u"2.0"_s);
    xml.writeStartElement(u"METADATA"_s);
    xml.writeStartElement(u"FIELDS"_s);
    for (qsizetype f = 0; f < packet.fields.size(); ++f) {
        const PacketField& field = packet.fields[f];
        xml.writeEmptyElement(u"FIELD"_s);
        if (attributeNames[f] != field.name)
            xml.writeAttribute(u"fieldname"_s, xmlSafe(field.name));
        xml.writeAttribute(u"attrname"_s, attributeNames[f]);
        xml.writeAttribute(u"fieldtype"_s, xmlSafe(field.type));
        if (field.width >= 0)
            xml.writeAttribute(u"WIDTH"_s, QString::number(field.width));
    }
    xml.writeEndElement();
    xml.writeEmptyElement(u"PARAMS"_s);
    xml.writeEndElement();
    xml.writeStartElement(u"ROWDATA"_s);
    for (qsizetype r = 0; r < packet.recordCount(); ++r) {
        xml.writeEmptyElement(u"ROW"_s);
        for (qsizetype f = 0; f < packet.fields.size(); ++f) {
            const QStringView value = packet.columns[f].at(r);
            if (!value.isEmpty())
                xml.writeAttribute(attributeNames[f], xmlSafe(value));
        }
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

} // namespace zimbrel
