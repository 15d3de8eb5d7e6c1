#pragma once

#include "labels/template/TemplateValue.h"

#include <QStringList>

namespace zimbrel {

// What a property may refer to besides its own component: the pipelines,
// design layers and data sources a template can name.
struct TemplateReferences {
    QStringList pipelines;
    QStringList layers;
    QStringList dataSources;

    // The name a reference gives, empty for nil; throws InvalidTemplateValue
    // when it names nothing of that kind.
    QString pipeline(const TemplateValue& value) const;
    QString layer(const TemplateValue& value) const;
    QString dataSource(const TemplateValue& value) const;
};

} // namespace zimbrel
