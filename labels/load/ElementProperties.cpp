/*
 * Builds, once per kind, the tables that map a band's or an element's dotted property paths to
 * setters that convert a template value and store it in a ReportBand or ReportElement. The add*
 * helpers each register one group of paths. makeElementTable stacks the groups a kind needs on top
 * of the common ones, and makeBandTable splits detail bands from header and footer bands.
 * bandProperties and elementProperties build every table on their first call and from then on hand
 * out references to those function-local statics.
 */
#include "ElementProperties.h"

#include "FontProperties.h"
#include "TemplateValues.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

using namespace templateValue;
using V = TemplateValue;
using B = ReportBand;
using E = ReportElement;

// Wraps a two-argument setter into the table's three-argument Setter, dropping the references it
// does not use. The returned lambda holds `table` by reference, so it works only while that table
// lives; each builder here uses it only within its own scope.
template <typename T> auto adder(PropertyTable<T>& table) {
    return [&table](const char* path, auto set) {
        table.add(QLatin1StringView(path),
                  [set](T& target, const V& v, const TemplateReferences&) { set(target, v); });
    };
}

// One mapping serves the single background of header and footer bands and both backgrounds of
// detail bands, so all three accept the same two style names.
BrushStyle brushStyle(const V& v) {
    return toEnum<BrushStyle>(v, {{"bsSolid", BrushStyle::Solid}, {"bsClear", BrushStyle::Clear}});
}

// Header and footer bands have one background, stored in background1, and none of the column
// settings. Only the detail table gets Background1, Background2 and the column and record paths.
// The early return keeps those detail-only paths out of the other tables, so a lookup of
// ColumnTraversal in a header's table finds nothing.
PropertyTable<B> makeBandTable(BandKind kind) {
    PropertyTable<B> t;
    const auto add = adder(t);
    add("mmHeight", [](B& b, const V& v) { b.height = toLength(v); });
    add("mmBottomOffset", [](B& b, const V& v) { b.bottomOffset = toLength(v); });
    add("mmPrintPosition", [](B& b, const V& v) { b.printPosition = toLength(v); });
    add("PrintHeight", [](B& b, const V& v) {
        b.printHeight = toEnum<PrintHeight>(
            v, {{"phStatic", PrintHeight::Static}, {"phDynamic", PrintHeight::Dynamic}});
    });
    add("Visible", [](B& b, const V& v) { b.visible = toBool(v); });
    add("Border.Visible", [](B& b, const V& v) { b.border = toBool(v); });
    if (kind != BandKind::Detail) {
        // "Background.Brush.Style" here and "Background1.Brush.Style" in the detail table write
        // the same field, so code that reads background1 gets a value for every kind of band.
        add("Background.Brush.Style", [](B& b, const V& v) { b.background1 = brushStyle(v); });
        return t;
    }
    add("Background1.Brush.Style", [](B& b, const V& v) { b.background1 = brushStyle(v); });
    add("Background2.Brush.Style", [](B& b, const V& v) { b.background2 = brushStyle(v); });
    add("ColumnTraversal", [](B& b, const V& v) {
        b.columnTraversal =
            toEnum<ColumnTraversal>(v, {{"ctTopToBottom", ColumnTraversal::TopToBottom},
                                        {"ctLeftToRight", ColumnTraversal::LeftToRight}});
    });
    add("ColumnBalancing", [](B& b, const V& v) { b.columnBalancing = toBool(v); });
    add("BandsPerRecord", [](B& b, const V& v) { b.bandsPerRecord = toInt(v); });
    return t;
}

// These are the paths every element kind has. DesignLayer is the one setter that needs the third
// argument: it resolves the value through the read's TemplateReferences instead of converting it
// alone, so it is added directly rather than through adder.
void addCommon(PropertyTable<E>& t) {
    const auto add = adder(t);
    add("UserName", [](E& e, const V& v) { e.userName = toString(v); });
    add("mmLeft", [](E& e, const V& v) { e.left = toLength(v); });
    add("mmTop", [](E& e, const V& v) { e.top = toLength(v); });
    add("mmWidth", [](E& e, const V& v) { e.width = toLength(v); });
    add("mmHeight", [](E& e, const V& v) { e.height = toLength(v); });
    add("LayerName", [](E& e, const V& v) { e.layerName = toIdentifier(v); });
    add("BandType", [](E& e, const V& v) { e.bandType = toInt(v); });
    add("Transparent", [](E& e, const V& v) { e.transparent = toBool(v); });
    add("Stretch", [](E& e, const V& v) { e.stretch = toBool(v); });
    t.add(u"DesignLayer"_s, [](E& e, const V& v, const TemplateReferences& references) {
        e.designLayer = references.layer(v);
    });
}

// Shared by labels, DB texts and memos. Font paths get the "Font." prefix and write into e.font,
// so "Font.Color" and the element's own "Color" stay separate keys.
void addText(PropertyTable<E>& t) {
    const auto add = adder(t);
    addFontProperties(t, u"Font."_s, [](E& e) -> ElementFont& { return e.font; });
    add("Color", [](E& e, const V& v) { e.color = toColor(v); });
    add("TextAlignment", [](E& e, const V& v) {
        e.textAlignment =
            toEnum<TextAlignment>(v, {{"taLeftJustified", TextAlignment::LeftJustified},
                                      {"taRightJustified", TextAlignment::RightJustified},
                                      {"taCentered", TextAlignment::Centered},
                                      {"taFullJustified", TextAlignment::FullJustified}});
    });
    add("VerticalAlignment", [](E& e, const V& v) {
        e.verticalAlignment =
            toEnum<VerticalAlignment>(v, {{"avTop", VerticalAlignment::Top},
                                          {"avCenter", VerticalAlignment::Center},
                                          {"avBottom", VerticalAlignment::Bottom}});
    });
}

// Only labels and DB texts take this group. A memo's or image's WordWrap therefore finds no
// setter; images add their own AutoSize.
void addSingleLine(PropertyTable<E>& t) {
    const auto add = adder(t);
    add("AutoSize", [](E& e, const V& v) { e.autoSize = toBool(v); });
    add("WordWrap", [](E& e, const V& v) { e.wordWrap = toBool(v); });
    add("Ellipsis", [](E& e, const V& v) { e.ellipsis = toBool(v); });
}

// DataPipeline and DataPipelineName both write dataPipelineName. The first resolves the value
// through the references and the second takes it as plain text. When a template holds both, the
// one applied last wins.
void addData(PropertyTable<E>& t) {
    const auto add = adder(t);
    t.add(u"DataPipeline"_s, [](E& e, const V& v, const TemplateReferences& references) {
        e.dataPipelineName = references.pipeline(v);
    });
    add("DataPipelineName", [](E& e, const V& v) { e.dataPipelineName = toString(v); });
    add("ParentDataPipeline", [](E& e, const V& v) { e.parentDataPipeline = toBool(v); });
    add("DataField", [](E& e, const V& v) { e.dataField = toString(v); });
    add("DisplayFormat", [](E& e, const V& v) { e.displayFormat = toString(v); });
}

// Memo settings go under e.memo, except Caption and Lines.Strings, which write the same caption
// and lines fields that labels use. This mmBottomOffset writes memo.bottomOffset and has nothing
// to do with the band path of that name, which lives in another table.
void addMemo(PropertyTable<E>& t) {
    const auto add = adder(t);
    add("Caption", [](E& e, const V& v) { e.caption = toString(v); });
    add("Lines.Strings", [](E& e, const V& v) { e.lines = toStringList(v); });
    add("CharWrap", [](E& e, const V& v) { e.memo.charWrap = toBool(v); });
    add("RemoveEmptyLines", [](E& e, const V& v) { e.memo.removeEmptyLines = toBool(v); });
    add("mmBottomOffset", [](E& e, const V& v) { e.memo.bottomOffset = toLength(v); });
    add("mmOverFlowOffset", [](E& e, const V& v) { e.memo.overflowOffset = toLength(v); });
    add("mmStopPosition", [](E& e, const V& v) { e.memo.stopPosition = toLength(v); });
    add("mmMinHeight", [](E& e, const V& v) { e.memo.minHeight = toLength(v); });
    add("mmLeading", [](E& e, const V& v) { e.memo.leading = toLength(v); });
}

// Images take no addSingleLine, so AutoSize is registered again here. AlignVertical uses the same
// names as the text VerticalAlignment but maps to its own enum and field.
void addImage(PropertyTable<E>& t) {
    const auto add = adder(t);
    add("AutoSize", [](E& e, const V& v) { e.autoSize = toBool(v); });
    add("AlignHorizontal", [](E& e, const V& v) {
        e.image.alignHorizontal = toEnum<AlignHorizontal>(v, {{"ahLeft", AlignHorizontal::Left},
                                                              {"ahCenter", AlignHorizontal::Center},
                                                              {"ahRight", AlignHorizontal::Right}});
    });
    add("AlignVertical", [](E& e, const V& v) {
        e.image.alignVertical = toEnum<AlignVertical>(v, {{"avTop", AlignVertical::Top},
                                                          {"avCenter", AlignVertical::Center},
                                                          {"avBottom", AlignVertical::Bottom}});
    });
    add("MaintainAspectRatio", [](E& e, const V& v) { e.image.maintainAspectRatio = toBool(v); });
    add("Picture.Data", [](E& e, const V& v) { e.image.picture = toPicture(v); });
}

// PropertyTable::add inserts by the lower-cased path, so a group added later would replace an
// earlier setter with the same path. The groups combined for each kind here share no path, so
// their order does not change the table. Label adds Caption by itself because it takes no memo
// group; DBText gets no Caption path at all.
PropertyTable<E> makeElementTable(ElementKind kind) {
    PropertyTable<E> t;
    addCommon(t);
    switch (kind) {
    case ElementKind::Image:
        addImage(t);
        break;
    case ElementKind::Label:
        addText(t);
        addSingleLine(t);
        adder(t)("Caption", [](E& e, const V& v) { e.caption = toString(v); });
        break;
    case ElementKind::DBText:
        addText(t);
        addSingleLine(t);
        addData(t);
        break;
    case ElementKind::Memo:
        addText(t);
        addMemo(t);
        break;
    }
    return t;
}

} // namespace

// tables[int(kind)] returns the right table only while the entries below stand in the order of
// BandKind's numeric values. All three are built together on the first call and kept from then on.
const PropertyTable<ReportBand>& bandProperties(BandKind kind) {
    static const PropertyTable<B> tables[] = {makeBandTable(BandKind::ColumnHeader),
                                              makeBandTable(BandKind::Detail),
                                              makeBandTable(BandKind::ColumnFooter)};
    return tables[int(kind)];
}

// The same ordering rule holds for ElementKind: the entries must follow its numeric values.
const PropertyTable<ReportElement>& elementProperties(ElementKind kind) {
    static const PropertyTable<E> tables[] = {
        makeElementTable(ElementKind::Image), makeElementTable(ElementKind::Label),
        makeElementTable(ElementKind::DBText), makeElementTable(ElementKind::Memo)};
    return tables[int(kind)];
}

} // namespace zimbrel
