/*
 * Builds and compares the tagged values of the component notation. Each static maker sets the kind
 * and fills only the one field that kind reads, leaving the rest at their defaults. Integers and
 * currency share m_integer, so a currency keeps its exact count of ten-thousandths, while other
 * floats use m_float. Booleans are plain identifiers spelled True or False and are read back in
 * any letter case. Equality checks the kind first, then only the fields that kind uses.
 */
#include "TemplateValue.h"

#include "TemplateCollectionItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

TemplateValue::TemplateValue() = default;
TemplateValue::TemplateValue(const TemplateValue& other) = default;
TemplateValue::TemplateValue(TemplateValue&& other) noexcept = default;
TemplateValue& TemplateValue::operator=(const TemplateValue& other) = default;
TemplateValue& TemplateValue::operator=(TemplateValue&& other) noexcept = default;
TemplateValue::~TemplateValue() = default;

TemplateValue TemplateValue::integer(qint64 value) {
    TemplateValue v;
    v.m_integer = value;
    return v;
}

TemplateValue TemplateValue::floating(double value, FloatType type) {
    // Currency turns the double into ten-thousandths, rounded to the nearest: 1.23456 scales to
    // 12345.6 and is stored as 12346. The scaled value is clamped to about ±9.2e18 so it stays
    // inside qint64 before llround, and an infinite or NaN input becomes 0.
    if (type == FloatType::Currency) {
        const double scaled = value * 10000.0;
        return currency(std::isfinite(scaled) ? std::llround(std::clamp(scaled, -9.2e18, 9.2e18))
                                              : 0);
    }
    // A single is kept at its own precision, so that it reads back equal.
    if (type == FloatType::Single) {
        // A finite double beyond float's range becomes an infinity of the same sign. Any other
        // value is rounded through float, so 0.1 is stored as the float nearest to 0.1.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
            value = std::copysign(std::numeric_limits<double>::infinity(), value);
        else
            value = double(float(value));
    }
    TemplateValue v;
    v.m_kind = Kind::Float;
    v.m_floatType = type;
    v.m_float = value;
    return v;
}

// Only m_integer is set, so toFloat and equality read a currency from that count and never from
// m_float.
TemplateValue TemplateValue::currency(qint64 tenThousandths) {
    TemplateValue v;
    v.m_kind = Kind::Float;
    v.m_floatType = FloatType::Currency;
    v.m_integer = tenThousandths;
    return v;
}

TemplateValue TemplateValue::string(const QString& value) {
    TemplateValue v;
    v.m_kind = Kind::String;
    v.m_text = value;
    return v;
}

TemplateValue TemplateValue::identifier(const QString& name) {
    TemplateValue v;
    v.m_kind = Kind::Identifier;
    v.m_text = name;
    return v;
}

// There is no boolean kind, so the result is an identifier. It equals identifier("True") but not
// identifier("true"), because equality compares the text case-sensitively.
TemplateValue TemplateValue::boolean(bool value) {
    return identifier(value ? u"True"_s : u"False"_s);
}

TemplateValue TemplateValue::set(const QStringList& elements) {
    TemplateValue v;
    v.m_kind = Kind::Set;
    v.m_set = elements;
    return v;
}

TemplateValue TemplateValue::list(const QList<TemplateValue>& items) {
    TemplateValue v;
    v.m_kind = Kind::List;
    v.m_list = items;
    return v;
}

TemplateValue TemplateValue::binary(const QByteArray& bytes) {
    TemplateValue v;
    v.m_kind = Kind::Binary;
    v.m_bytes = bytes;
    return v;
}

TemplateValue TemplateValue::collection(const QList<TemplateCollectionItem>& items) {
    TemplateValue v;
    v.m_kind = Kind::Collection;
    v.m_collection = items;
    return v;
}

// Integers and currency are derived from m_integer, so a currency of 12345 gives 1.2345. Any other
// kind yields m_float, which stays 0 unless the value was made by floating.
double TemplateValue::toFloat() const {
    if (m_kind == Kind::Integer)
        return double(m_integer);
    if (m_floatType == FloatType::Currency)
        return double(m_integer) / 10000.0;
    return m_float;
}

bool TemplateValue::isBoolean() const {
    return m_kind == Kind::Identifier && (m_text.compare(u"True"_s, Qt::CaseInsensitive) == 0 ||
                                          m_text.compare(u"False"_s, Qt::CaseInsensitive) == 0);
}

// Returns false for a value of any other kind, and for any identifier other than True, such as
// False or nil.
bool TemplateValue::toBoolean() const {
    return m_kind == Kind::Identifier && m_text.compare(u"True"_s, Qt::CaseInsensitive) == 0;
}

bool operator==(const TemplateValue& a, const TemplateValue& b) {
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case TemplateValue::Kind::Integer:
        return a.m_integer == b.m_integer;
    case TemplateValue::Kind::Float:
        // The same number under different float types is unequal: 1.0 as Double does not equal 1.0
        // as Single.
        if (a.m_floatType != b.m_floatType)
            return false;
        if (a.m_floatType == TemplateValue::FloatType::Currency)
            return a.m_integer == b.m_integer;
        // NaN never equals itself under ==, so two NaNs of the same float type are counted as
        // equal here. Plus and minus zero also compare equal.
        return a.m_float == b.m_float || (std::isnan(a.m_float) && std::isnan(b.m_float));
    case TemplateValue::Kind::String:
    case TemplateValue::Kind::Identifier:
        return a.m_text == b.m_text;
    case TemplateValue::Kind::Set:
        return a.m_set == b.m_set;
    case TemplateValue::Kind::List:
        return a.m_list == b.m_list;
    case TemplateValue::Kind::Binary:
        return a.m_bytes == b.m_bytes;
    case TemplateValue::Kind::Collection:
        return a.m_collection == b.m_collection;
    }
    // Reached only when m_kind holds a value outside the enum.
    return false;
}

} // namespace zimbrel
