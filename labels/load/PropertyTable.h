#pragma once

#include "TemplateReferences.h"
#include "labels/template/TemplateValue.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace zimbrel {

// The properties one class of component has, by their dotted paths (which,
// like all names of the notation, ignore letter case), each with the setter
// that stores a value in T. A setter throws InvalidTemplateValue for a
// value of the wrong kind before it stores anything.
template <typename T> class PropertyTable {
public:
    using Setter = std::function<void(T&, const TemplateValue&, const TemplateReferences&)>;

    void add(const QString& path, Setter setter) { m_setters.insert(path.toLower(), setter); }

    const Setter* find(const QString& path) const {
        const auto it = m_setters.constFind(path.toLower());
        return it == m_setters.constEnd() ? nullptr : &*it;
    }

private:
    QHash<QString, Setter> m_setters;
};

} // namespace zimbrel
