#pragma once

#include "labels/definition/Micrometres.h"
#include "labels/definition/ReportColor.h"
#include "labels/template/TemplateValue.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

namespace zimbrel {

struct ElementFont;

// Thrown by the conversions below when a value is of the wrong kind for
// its property; the reader turns it into a fault.
struct InvalidTemplateValue {};

// Conversions of template values to the definition's types; each throws
// InvalidTemplateValue when the value does not fit.
namespace templateValue {

int toInt(const TemplateValue& value);
// A length, which the template holds in whole micrometres under a name
// beginning with "mm".
Micrometres toLength(const TemplateValue& value);
bool toBool(const TemplateValue& value);
QString toString(const TemplateValue& value);
// A string list written as "( 'a' 'b' )".
QStringList toStringList(const TemplateValue& value);
// The name an identifier gives, as a reference to another component does.
QString toIdentifier(const TemplateValue& value);
ReportColor toColor(const TemplateValue& value);
int toCharset(const TemplateValue& value);
// A font's "Height" in pixels at 96 dots per inch, as points.
int heightToPoints(const TemplateValue& value);
void setFontStyle(ElementFont& font, const TemplateValue& value);
// The picture's image bytes; the class-name prefix a picture stream may
// begin with is taken off.
QByteArray toPicture(const TemplateValue& value);

// An identifier from a fixed table of names, compared without case.
template <typename E>
E toEnum(const TemplateValue& value, std::initializer_list<std::pair<const char*, E>> names) {
    const QString name = toIdentifier(value);
    for (const auto& [text, e] : names) {
        if (name.compare(QLatin1StringView(text), Qt::CaseInsensitive) == 0)
            return e;
    }
    throw InvalidTemplateValue{};
}

// The set elements that are present, each from a fixed table of names.
template <typename E>
QList<E> toEnumSet(const TemplateValue& value,
                   std::initializer_list<std::pair<const char*, E>> names) {
    if (value.kind() != TemplateValue::Kind::Set)
        throw InvalidTemplateValue{};
    QList<E> result;
    for (const QString& element : value.setElements())
        result.append(toEnum(TemplateValue::identifier(element), names));
    return result;
}

} // namespace templateValue

} // namespace zimbrel
