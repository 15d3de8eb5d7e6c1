#pragma once

#include "TemplateProperty.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace zimbrel {

// One component of the tree: "object Name: TClass" (or "inherited" /
// "inline"), its properties in file order, then its child components.
struct TemplateObject {
    enum class Kind { Object, Inherited, Inline };

    Kind kind = Kind::Object;
    QString name;
    QString className;
    std::optional<qint64> childPosition;
    QList<TemplateProperty> properties;
    QList<TemplateObject> children;
    int line = 0;

    // The property with this exact path; the last one when it is repeated,
    // as a later value overrides an earlier one. Null when absent.
    const TemplateProperty* property(QStringView path) const;
    // The direct child with this name (names compare case-insensitively,
    // as component names do). Null when absent.
    const TemplateObject* child(QStringView childName) const;

    // Compares everything but line numbers.
    friend bool operator==(const TemplateObject& a, const TemplateObject& b);
};

// Objects, lists and collections nested deeper than this are refused by
// both readers.
inline constexpr int maxTemplateDepth = 64;

} // namespace zimbrel
