/*
 * Gives gtest readable output for QString, TemplateValue and TemplateObject when an assertion
 * fails. Values print in a compact text-like notation: strings in double quotes, sets in brackets,
 * lists in parentheses, binary as hex in braces and collections as items between angle brackets.
 * Objects print their properties, then each child recursively, and close with end.
 */
#include "TemplatePrinters.h"

#include "labels/template/TemplateCollectionItem.h"

// Declared outside zimbrel so that gtest's argument-dependent lookup finds it through QString's
// own namespace.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zimbrel {

namespace {

void printProperties(const QList<TemplateProperty>& properties, std::ostream* out) {
    for (const TemplateProperty& property : properties) {
        *out << ' ' << property.name.toStdString() << " = ";
        PrintTo(property.value, out);
    }
}

} // namespace

void PrintTo(const TemplateValue& value, std::ostream* out) {
    switch (value.kind()) {
    case TemplateValue::Kind::Integer:
        *out << value.toInteger();
        break;
    case TemplateValue::Kind::Float:
        *out << value.toFloat() << " (float type " << int(value.floatType()) << ')';
        break;
    case TemplateValue::Kind::String:
        ::PrintTo(value.text(), out);
        break;
    case TemplateValue::Kind::Identifier:
        *out << value.text().toStdString();
        break;
    case TemplateValue::Kind::Set:
        *out << '[' << value.setElements().join(u", ").toStdString() << ']';
        break;
    case TemplateValue::Kind::List:
        *out << '(';
        for (const TemplateValue& item : value.listItems()) {
            *out << ' ';
            PrintTo(item, out);
        }
        *out << " )";
        break;
    case TemplateValue::Kind::Binary:
        *out << '{' << value.bytes().toHex().toStdString() << '}';
        break;
    case TemplateValue::Kind::Collection:
        *out << '<';
        for (const TemplateCollectionItem& item : value.collectionItems()) {
            *out << " item";
            if (item.index)
                *out << " [" << *item.index << ']';
            printProperties(item.properties, out);
            *out << " end";
        }
        *out << " >";
        break;
    }
}

void PrintTo(const TemplateObject& object, std::ostream* out) {
    *out << "object " << object.name.toStdString() << ": " << object.className.toStdString();
    printProperties(object.properties, out);
    for (const TemplateObject& child : object.children) {
        *out << ' ';
        PrintTo(child, out);
    }
    *out << " end";
}

} // namespace zimbrel
