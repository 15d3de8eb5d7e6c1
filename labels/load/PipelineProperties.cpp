/*
 * Builds the property tables for a data pipeline, its fields, the report's design layers and its
 * parameters, each once on first use. Every setter converts the template value with the
 * templateValue helpers and stores it in one field. Only the pipeline's DataSource resolves its
 * value through the read's TemplateReferences.
 */
#include "PipelineProperties.h"

#include "TemplateValues.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

using namespace templateValue;
using V = TemplateValue;

// This is the same wrapper the element tables use. It adapts a two-argument setter to the table's
// Setter and ignores the references. It holds the table by reference and is used only while that
// table is being built.
template <typename T> auto adder(PropertyTable<T>& table) {
    return [&table](const char* path, auto set) {
        table.add(QLatin1StringView(path),
                  [set](T& target, const V& v, const TemplateReferences&) { set(target, v); });
    };
}

PropertyTable<DataPipeline> makePipelineTable() {
    using P = DataPipeline;
    PropertyTable<P> t;
    const auto add = adder(t);
    add("UserName", [](P& p, const V& v) { p.userName = toString(v); });
    // Added directly, not through add, because it needs the references to resolve the named data
    // source.
    t.add(u"DataSource"_s, [](P& p, const V& v, const TemplateReferences& references) {
        p.dataSource = references.dataSource(v);
    });
    add("OpenDataSource", [](P& p, const V& v) { p.openDataSource = toBool(v); });
    add("CloseDataSource", [](P& p, const V& v) { p.closeDataSource = toBool(v); });
    // RangeBegin and RangeEnd map to separate enums, although each has its own CurrentRecord
    // entry.
    add("RangeBegin", [](P& p, const V& v) {
        p.rangeBegin = toEnum<RangeBegin>(v, {{"rbFirstRecord", RangeBegin::FirstRecord},
                                              {"rbCurrentRecord", RangeBegin::CurrentRecord}});
    });
    add("RangeEnd", [](P& p, const V& v) {
        p.rangeEnd = toEnum<RangeEnd>(v, {{"reLastRecord", RangeEnd::LastRecord},
                                          {"reCurrentRecord", RangeEnd::CurrentRecord}});
    });
    add("MoveBy", [](P& p, const V& v) { p.moveBy = toInt(v); });
    return t;
}

PropertyTable<PipelineField> makeFieldTable() {
    using F = PipelineField;
    PropertyTable<F> t;
    const auto add = adder(t);
    add("FieldName", [](F& f, const V& v) { f.fieldName = toString(v); });
    add("FieldAlias", [](F& f, const V& v) { f.fieldAlias = toString(v); });
    add("FieldLength", [](F& f, const V& v) { f.fieldLength = toInt(v); });
    add("DisplayWidth", [](F& f, const V& v) { f.displayWidth = toInt(v); });
    add("Position", [](F& f, const V& v) { f.position = toInt(v); });
    // Only the name dtString is mapped for a field's data type.
    add("DataType", [](F& f, const V& v) {
        f.dataType = toEnum<FieldDataType>(v, {{"dtString", FieldDataType::String}});
    });
    return t;
}

PropertyTable<DesignLayer> makeLayerTable() {
    using L = DesignLayer;
    PropertyTable<L> t;
    const auto add = adder(t);
    add("UserName", [](L& l, const V& v) { l.userName = toString(v); });
    add("LayerType", [](L& l, const V& v) {
        l.layerType =
            toEnum<LayerType>(v, {{"ltBanded", LayerType::Banded}, {"ltPage", LayerType::Page}});
    });
    add("Index", [](L& l, const V& v) { l.index = toInt(v); });
    return t;
}

PropertyTable<ReportParameter> makeParameterTable() {
    using R = ReportParameter;
    PropertyTable<R> t;
    const auto add = adder(t);
    add("UserName", [](R& r, const V& v) { r.userName = toString(v); });
    add("Value", [](R& r, const V& v) { r.value = toString(v); });
    return t;
}

} // namespace

// Each accessor keeps its table in a function-local static. The table is built on the first call
// and shared by every later read.
const PropertyTable<DataPipeline>& pipelineProperties() {
    static const auto table = makePipelineTable();
    return table;
}

const PropertyTable<PipelineField>& fieldProperties() {
    static const auto table = makeFieldTable();
    return table;
}

const PropertyTable<DesignLayer>& layerProperties() {
    static const auto table = makeLayerTable();
    return table;
}

const PropertyTable<ReportParameter>& parameterProperties() {
    static const auto table = makeParameterTable();
    return table;
}

} // namespace zimbrel
