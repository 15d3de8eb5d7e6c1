#pragma once

#include "TemplateProperty.h"

#include <QList>

#include <optional>

namespace zimbrel {

// One "item ... end" of a collection value, with its optional "[n]" index.
struct TemplateCollectionItem {
    std::optional<qint64> index;
    QList<TemplateProperty> properties;
    int line = 0;

    friend bool operator==(const TemplateCollectionItem& a, const TemplateCollectionItem& b) {
        return a.index == b.index && a.properties == b.properties;
    }
};

} // namespace zimbrel
