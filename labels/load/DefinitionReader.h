#pragma once

#include "PropertyTable.h"
#include "TemplateFaultHandler.h"
#include "labels/definition/LabelDefinition.h"
#include "labels/template/TemplateObject.h"

namespace zimbrel {

class BusyCursor;

// Maps a template's component tree onto a label definition. Every fault
// (an unknown class, a component where it cannot stand, a property that
// does not exist, a value of the wrong kind) goes to the fault handler
// unless all faults of this read are already ignored; a skipped value
// leaves what the definition held before. Cancelling throws TemplateError
// with the fault's text.
class DefinitionReader {
public:
    DefinitionReader(TemplateFaultHandler& faults, BusyCursor& cursor);

    // `definition` holds the values a report has before its file sets any.
    void read(const TemplateObject& report, LabelDefinition& definition);

private:
    void fault(const QString& text);
    template <typename T>
    void apply(const TemplateObject& object, const PropertyTable<T>& table, T& target);
    void misplaced(const TemplateObject& child, const TemplateObject& parent);
    void readReportChild(const TemplateObject& child, const TemplateObject& report,
                         LabelDefinition& definition);
    void readBand(const TemplateObject& object, BandKind kind, LabelDefinition& definition);
    void readPipeline(const TemplateObject& object, DataPipeline& pipeline);
    void readLayers(const TemplateObject& object, LabelDefinition& definition);
    void readParameters(const TemplateObject& object, LabelDefinition& definition);
    void noChildren(const TemplateObject& object);
    // The children of `object`, each of the class named and without children
    // of its own, read with `table` into `items`; any other child is misplaced.
    template <typename Item>
    void readLeaves(const TemplateObject& object, QLatin1StringView className,
                    const PropertyTable<Item>& table, QList<Item>& items);

    TemplateFaultHandler& m_faults;
    BusyCursor& m_cursor;
    bool m_ignoreAll = false;
    TemplateReferences m_references;
};

} // namespace zimbrel
