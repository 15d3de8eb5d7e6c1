/*
 * Resolves a reference to a pipeline, design layer or data source by checking the identifier
 * against that kind's list of names.
 */
#include "TemplateReferences.h"

#include "TemplateValues.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

QString reference(const TemplateValue& value, const QStringList& names) {
    const QString name = templateValue::toIdentifier(value);
    if (name.compare(u"nil"_s, Qt::CaseInsensitive) == 0)
        return {};
    // Matching ignores case, yet the name is returned as the template spelled it, not as the list
    // holds it.
    if (!names.contains(name, Qt::CaseInsensitive))
        throw InvalidTemplateValue{};
    return name;
}

} // namespace

QString TemplateReferences::pipeline(const TemplateValue& value) const {
    return reference(value, pipelines);
}

QString TemplateReferences::layer(const TemplateValue& value) const {
    return reference(value, layers);
}

QString TemplateReferences::dataSource(const TemplateValue& value) const {
    return reference(value, dataSources);
}

} // namespace zimbrel
