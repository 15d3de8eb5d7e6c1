/*
 * Fills a LabelDefinition from a parsed template object tree. read applies the report's own
 * properties, then reads one band per kind and at most one pipeline, design-layer list and
 * parameter list. Any other child is reported as misplaced. Properties are set through a table of
 * setters per class, each given the references gathered from the whole tree. Every problem goes
 * through fault, where the handler decides whether reading continues or a TemplateError ends it.
 */
#include "DefinitionReader.h"

#include "BusyCursor.h"
#include "ElementProperties.h"
#include "PipelineProperties.h"
#include "ReportProperties.h"
#include "TemplateValues.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/template/TemplateError.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// Classes the reader knows by name; decides which misplacement message a child gets.
const QLatin1StringView knownClasses[] = {
    "TppReport"_L1,        "TppColumnHeaderBand"_L1,
    "TppDetailBand"_L1,    "TppColumnFooterBand"_L1,
    "TppImage"_L1,         "TppLabel"_L1,
    "TppDBText"_L1,        "TppMemo"_L1,
    "TppDBPipeline"_L1,    "TppField"_L1,
    "TppDesignLayers"_L1,  "TppDesignLayer"_L1,
    "TppParameterList"_L1, "TppParameter"_L1,
};

// Class names match regardless of case.
bool isClass(const TemplateObject& object, QLatin1StringView name) {
    return object.className.compare(name, Qt::CaseInsensitive) == 0;
}

bool isKnownClass(const TemplateObject& object) {
    for (QLatin1StringView name : knownClasses) {
        if (isClass(object, name))
            return true;
    }
    return false;
}

std::optional<BandKind> bandKind(const TemplateObject& object) {
    if (isClass(object, "TppColumnHeaderBand"_L1))
        return BandKind::ColumnHeader;
    if (isClass(object, "TppDetailBand"_L1))
        return BandKind::Detail;
    if (isClass(object, "TppColumnFooterBand"_L1))
        return BandKind::ColumnFooter;
    return std::nullopt;
}

std::optional<ElementKind> elementKind(const TemplateObject& object) {
    if (isClass(object, "TppImage"_L1))
        return ElementKind::Image;
    if (isClass(object, "TppLabel"_L1))
        return ElementKind::Label;
    if (isClass(object, "TppDBText"_L1))
        return ElementKind::DBText;
    if (isClass(object, "TppMemo"_L1))
        return ElementKind::Memo;
    return std::nullopt;
}

// What the file may refer to: its own pipeline and design layers, and the
// window's pipeline and data source, which no template replaces.
TemplateReferences referencesOf(const TemplateObject& report) {
    const DataPipeline window = builtInPipeline();
    TemplateReferences references;
    references.pipelines.append(window.name);
    references.dataSources.append(window.dataSource);
    // Every pipeline child counts, even one that read later rejects as a repeat; layers count only
    // inside a design-layers list.
    for (const TemplateObject& child : report.children) {
        if (isClass(child, "TppDBPipeline"_L1))
            references.pipelines.append(child.name);
        if (!isClass(child, "TppDesignLayers"_L1))
            continue;
        for (const TemplateObject& layer : child.children) {
            if (isClass(layer, "TppDesignLayer"_L1))
                references.layers.append(layer.name);
        }
    }
    return references;
}

} // namespace

DefinitionReader::DefinitionReader(TemplateFaultHandler& faults, BusyCursor& cursor)
    : m_faults(faults)
    , m_cursor(cursor) {}

// Once IgnoreAll is chosen, every later fault passes without asking.
void DefinitionReader::fault(const QString& text) {
    if (m_ignoreAll)
        return;
    m_cursor.pause();
    const TemplateFaultHandler::Answer answer = m_faults.askAboutFault(text);
    m_cursor.resume();
    switch (answer) {
    case TemplateFaultHandler::Answer::Ignore:
        return;
    case TemplateFaultHandler::Answer::IgnoreAll:
        m_ignoreAll = true;
        return;
    case TemplateFaultHandler::Answer::Cancel:
        break;
    }
    // Cancel ends the whole read by throwing with the fault's text.
    throw TemplateError(text);
}

template <typename T>
void DefinitionReader::apply(const TemplateObject& object, const PropertyTable<T>& table,
                             T& target) {
    // An unknown property name or a value a setter rejects is a fault. If it is ignored, the next
    // property is still read, so a target may be left partly set.
    for (const TemplateProperty& property : object.properties) {
        const auto* setter = table.find(property.name);
        if (!setter) {
            fault(u"Error reading %1.%2: Property %2 does not exist"_s.arg(object.name,
                                                                           property.name));
            continue;
        }
        try {
            (*setter)(target, property.value, m_references);
        } catch (const InvalidTemplateValue&) {
            fault(u"Error reading %1.%2: Invalid property value"_s.arg(object.name, property.name));
        }
    }
}

// A known class in the wrong place gets a placement message naming both objects; an unknown class
// gets only a class-not-found message.
void DefinitionReader::misplaced(const TemplateObject& child, const TemplateObject& parent) {
    if (isKnownClass(child))
        fault(u"Error reading %1: A component of class %2 cannot be placed in %3"_s.arg(
            child.name, child.className, parent.name));
    else
        fault(u"Class %1 not found"_s.arg(child.className));
}

void DefinitionReader::noChildren(const TemplateObject& object) {
    for (const TemplateObject& child : object.children)
        misplaced(child, object);
}

// Every child must be of the given class. Each becomes an item named after it and filled from the
// table, and may have no children of its own. Others are reported and skipped.
template <typename Item>
void DefinitionReader::readLeaves(const TemplateObject& object, QLatin1StringView className,
                                  const PropertyTable<Item>& table, QList<Item>& items) {
    for (const TemplateObject& child : object.children) {
        if (!isClass(child, className)) {
            misplaced(child, object);
            continue;
        }
        Item item;
        item.name = child.name;
        apply(child, table, item);
        noChildren(child);
        items.append(item);
    }
}

void DefinitionReader::read(const TemplateObject& report, LabelDefinition& definition) {
    // Gathered over the whole tree before any property is applied, so a setter sees names declared
    // anywhere in the file, even after the object it reads.
    m_references = referencesOf(report);
    definition.name = report.name;
    apply(report, reportProperties(), definition);
    // Only the first pipeline, layer list and parameter list are read; later ones, like a second
    // band of a kind already read, go to misplaced.
    bool pipelineRead = false;
    bool layersRead = false;
    bool parametersRead = false;
    for (const TemplateObject& child : report.children) {
        if (const auto kind = bandKind(child)) {
            const bool repeated =
                std::any_of(definition.bands.cbegin(), definition.bands.cend(),
                            [&](const ReportBand& band) { return band.kind == *kind; });
            if (repeated)
                misplaced(child, report);
            else
                readBand(child, *kind, definition);
        } else if (isClass(child, "TppDBPipeline"_L1) && !pipelineRead) {
            pipelineRead = true;
            readPipeline(child, definition.dataPipeline);
        } else if (isClass(child, "TppDesignLayers"_L1) && !layersRead) {
            layersRead = true;
            readLayers(child, definition);
        } else if (isClass(child, "TppParameterList"_L1) && !parametersRead) {
            parametersRead = true;
            readParameters(child, definition);
        } else {
            misplaced(child, report);
        }
    }
}

void DefinitionReader::readBand(const TemplateObject& object, BandKind kind,
                                LabelDefinition& definition) {
    ReportBand band;
    band.name = object.name;
    band.kind = kind;
    apply(object, bandProperties(kind), band);
    // Each child must be one of the four element kinds; elements are kept in file order.
    for (const TemplateObject& child : object.children) {
        const auto elementKind = zimbrel::elementKind(child);
        if (!elementKind) {
            misplaced(child, object);
            continue;
        }
        ReportElement element;
        element.name = child.name;
        element.kind = *elementKind;
        apply(child, elementProperties(*elementKind), element);
        noChildren(child);
        band.elements.append(element);
    }
    definition.bands.append(band);
}

void DefinitionReader::readPipeline(const TemplateObject& object, DataPipeline& pipeline) {
    // Reset first, so nothing the definition's pipeline held before survives into the file's
    // pipeline.
    pipeline = DataPipeline{};
    pipeline.name = object.name;
    apply(object, pipelineProperties(), pipeline);
    readLeaves(object, "TppField"_L1, fieldProperties(), pipeline.fields);
}

void DefinitionReader::readLayers(const TemplateObject& object, LabelDefinition& definition) {
    definition.designLayersName = object.name;
    // An empty table finds no setter, so every property on the list object is reported as a fault.
    apply(object, PropertyTable<LabelDefinition>{}, definition);
    readLeaves(object, "TppDesignLayer"_L1, layerProperties(), definition.designLayers);
}

void DefinitionReader::readParameters(const TemplateObject& object, LabelDefinition& definition) {
    definition.parameterListName = object.name;
    apply(object, PropertyTable<LabelDefinition>{}, definition);
    readLeaves(object, "TppParameter"_L1, parameterProperties(), definition.parameters);
}

} // namespace zimbrel
