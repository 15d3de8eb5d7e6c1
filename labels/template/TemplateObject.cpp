#include "TemplateObject.h"

#include "TemplateCollectionItem.h"

namespace zimbrel {

const TemplateProperty* TemplateObject::property(QStringView path) const {
    // Searches from the back so the last of repeated properties wins; unlike child, the match is
    // case-sensitive.
    for (auto it = properties.crbegin(); it != properties.crend(); ++it) {
        if (it->name == path)
            return &*it;
    }
    return nullptr;
}

const TemplateObject* TemplateObject::child(QStringView childName) const {
    // Returns the first matching child in file order, ignoring case.
    for (const TemplateObject& object : children) {
        if (object.name.compare(childName, Qt::CaseInsensitive) == 0)
            return &object;
    }
    return nullptr;
}

// Line numbers are left out so that text and binary reads of one tree compare equal.
bool operator==(const TemplateObject& a, const TemplateObject& b) {
    return a.kind == b.kind && a.name == b.name && a.className == b.className &&
           a.childPosition == b.childPosition && a.properties == b.properties &&
           a.children == b.children;
}

} // namespace zimbrel
