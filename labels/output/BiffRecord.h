#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtEndian>

namespace zimbrel {

// The fields of an Excel 97 (BIFF8) record, little-endian, and the record
// with its type and size put in front.
class BiffRecord {
public:
    explicit BiffRecord(quint16 type)
        : m_type(type) {}

    BiffRecord& u8(quint8 value) {
        m_data.append(char(value));
        return *this;
    }
    BiffRecord& u16(quint16 value) { return put(value); }
    BiffRecord& u32(quint32 value) { return put(value); }
    BiffRecord& f64(double value) { return put(value); }
    // A name of up to 255 characters, in UTF-16.
    BiffRecord& shortString(const QString& text) {
        u8(quint8(text.size())).u8(1);
        return utf16(text);
    }
    BiffRecord& utf16(const QString& text) {
        for (const QChar c : text)
            u16(c.unicode());
        return *this;
    }
    qsizetype size() const { return m_data.size(); }

    void appendTo(QByteArray& stream) const {
        const Header head = header();
        stream.append(reinterpret_cast<const char*>(head.fields), sizeof head.fields);
        stream.append(m_data);
    }
    void writeTo(QIODevice& stream) const {
        const Header head = header();
        stream.write(reinterpret_cast<const char*>(head.fields), sizeof head.fields);
        stream.write(m_data);
    }

private:
    struct Header {
        quint16 fields[2];
    };
    Header header() const {
        return {{qToLittleEndian(m_type), qToLittleEndian(quint16(m_data.size()))}};
    }

    template <typename T> BiffRecord& put(T value) {
        const T little = qToLittleEndian(value);
        m_data.append(reinterpret_cast<const char*>(&little), sizeof little);
        return *this;
    }

    quint16 m_type;
    QByteArray m_data;
};

// The most a record holds after its header; more goes on in CONTINUE records.
inline constexpr qsizetype biffRecordLimit = 8224;

} // namespace zimbrel
