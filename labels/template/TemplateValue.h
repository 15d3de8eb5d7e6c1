#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zimbrel {

struct TemplateCollectionItem;

// One property value of the component notation. Booleans, nil and Null are
// identifiers ("True", "False", "nil", "Null"), as the text form writes them.
class TemplateValue {
public:
    enum class Kind { Integer, Float, String, Identifier, Set, List, Binary, Collection };
    // How a float is stored in the binary stream; the text form writes the
    // last three with the suffixes s, c and d.
    enum class FloatType { Extended, Double, Single, Currency, Date };

    TemplateValue();
    TemplateValue(const TemplateValue& other);
    TemplateValue(TemplateValue&& other) noexcept;
    TemplateValue& operator=(const TemplateValue& other);
    TemplateValue& operator=(TemplateValue&& other) noexcept;
    ~TemplateValue();

    static TemplateValue integer(qint64 value);
    static TemplateValue floating(double value, FloatType type = FloatType::Extended);
    // Currency is kept as its exact count of ten-thousandths.
    static TemplateValue currency(qint64 tenThousandths);
    static TemplateValue string(const QString& value);
    static TemplateValue identifier(const QString& name);
    static TemplateValue boolean(bool value);
    static TemplateValue set(const QStringList& elements);
    static TemplateValue list(const QList<TemplateValue>& items);
    static TemplateValue binary(const QByteArray& bytes);
    static TemplateValue collection(const QList<TemplateCollectionItem>& items);

    Kind kind() const { return m_kind; }
    FloatType floatType() const { return m_floatType; }

    qint64 toInteger() const { return m_integer; }
    double toFloat() const;
    qint64 currencyTenThousandths() const { return m_integer; }
    // The text of a string, or the name of an identifier.
    const QString& text() const { return m_text; }
    // True for the identifiers True and False, in any letter case.
    bool isBoolean() const;
    bool toBoolean() const;
    const QStringList& setElements() const { return m_set; }
    const QList<TemplateValue>& listItems() const { return m_list; }
    const QByteArray& bytes() const { return m_bytes; }
    const QList<TemplateCollectionItem>& collectionItems() const { return m_collection; }

    // Compares kind and content; line numbers inside collections are ignored.
    friend bool operator==(const TemplateValue& a, const TemplateValue& b);

private:
    Kind m_kind = Kind::Integer;
    FloatType m_floatType = FloatType::Extended;
    qint64 m_integer = 0;
    double m_float = 0;
    QString m_text;
    QStringList m_set;
    QList<TemplateValue> m_list;
    QByteArray m_bytes;
    QList<TemplateCollectionItem> m_collection;
};

} // namespace zimbrel
