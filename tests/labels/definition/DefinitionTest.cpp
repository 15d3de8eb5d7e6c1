#include "labels/definition/BuiltInDefinition.h"

#include <QVariant>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

const LabelDefinition& definition() {
    static const LabelDefinition d = builtInDefinition();
    return d;
}

const ReportBand& detail() {
    return definition().bands[1];
}

struct SettingCase {
    const char* name;
    QVariant actual;
    QVariant expected;
};

std::vector<SettingCase> settingCases() {
    const LabelDefinition& d = definition();
    const PrinterSetup& p = d.printerSetup;
    return {
        {"Name", d.name, u"ppReport1"_s},
        {"Columns", d.columns, 2},
        {"ColumnPositions", d.columnPositions, QStringList{u"4572"_s, u"106172"_s}},
        {"mmColumnWidth", d.columnWidth.value(), 99060},
        {"DataPipelineName", d.dataPipelineName, u"ppDBPipeline1"_s},
        {"AutoStop", d.autoStop, false},
        {"NoDataBehaviorsBlankPageAlone",
         d.noDataBehaviors == QList<NoDataBehavior>{NoDataBehavior::BlankPage}, true},
        {"Version", d.version, u"18.01"_s},
        {"PaperName", p.paperName, u"A4"_s},
        {"PaperSize", p.paperSize, 9},
        {"mmPaperWidth", p.paperWidth.value(), 210079},
        {"mmPaperHeight", p.paperHeight.value(), 297127},
        {"mmMarginTop", p.marginTop.value(), 6604},
        {"mmMarginLeft", p.marginLeft.value(), 4572},
        {"mmMarginRight", p.marginRight.value(), 0},
        {"mmMarginBottom", p.marginBottom.value(), 0},
        {"Portrait", p.orientation == Orientation::Portrait, true},
        {"PrinterName", p.printerName, u"Default"_s},
        {"BinName", p.binName, u"Default"_s},
        {"DocumentName", p.documentName, u"Report"_s},
        {"SaveDeviceSettings", p.saveDeviceSettings, false},
        {"PipelineName", d.dataPipeline.name, u"ppDBPipeline1"_s},
        {"PipelineUserName", d.dataPipeline.userName, u"DBPipeline1"_s},
        {"PipelineDataSource", d.dataPipeline.dataSource, u"dsZimbrel"_s},
        {"OpenDataSource", d.dataPipeline.openDataSource, true},
        {"CloseDataSource", d.dataPipeline.closeDataSource, false},
        {"RangeBeginFirst", d.dataPipeline.rangeBegin == RangeBegin::FirstRecord, true},
        {"RangeEndLast", d.dataPipeline.rangeEnd == RangeEnd::LastRecord, true},
        {"MoveBy", d.dataPipeline.moveBy, 1},
        {"DesignLayersName", d.designLayersName, u"ppDesignLayers1"_s},
        {"OneDesignLayer", d.designLayers.size(), 1},
        {"DesignLayerName", d.designLayers.value(0).name, u"ppDesignLayer1"_s},
        {"DesignLayerUserName", d.designLayers.value(0).userName, u"Foreground"_s},
        {"DesignLayerBanded", d.designLayers.value(0).layerType == LayerType::Banded, true},
        {"DesignLayerIndex", d.designLayers.value(0).index, 0},
        {"ParameterListName", d.parameterListName, u"ppParameterList1"_s},
        {"NoParameters", d.parameters.size(), 0},
    };
}

class DefinitionSetting : public testing::TestWithParam<SettingCase> {};

TEST_P(DefinitionSetting, HoldsTheSheetsValue) {
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, DefinitionSetting, testing::ValuesIn(settingCases()),
                         [](const auto& info) { return info.param.name; });

struct BandCase {
    const char* name;
    BandKind kind;
    int height;
    qsizetype elements;
};

const BandCase bandCases[] = {
    {"ppColumnHeaderBand1", BandKind::ColumnHeader, 0, 0},
    {"ppDetailBand1", BandKind::Detail, 56896, 16},
    {"ppColumnFooterBand1", BandKind::ColumnFooter, 0, 0},
};

TEST(DefinitionBands, ThreeBandsInOrderWithTheirSettings) {
    ASSERT_EQ(definition().bands.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const ReportBand& band = definition().bands[i];
        const BandCase& row = bandCases[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(band.name, QString::fromUtf8(row.name));
        EXPECT_EQ(band.kind, row.kind);
        EXPECT_EQ(band.height, Micrometres(row.height));
        EXPECT_EQ(band.elements.size(), row.elements);
        EXPECT_EQ(band.bottomOffset, 0_um);
        EXPECT_EQ(band.printPosition, 0_um);
        EXPECT_EQ(band.background1, BrushStyle::Clear);
        EXPECT_EQ(band.background2, BrushStyle::Clear);
        EXPECT_EQ(band.columnTraversal, ColumnTraversal::TopToBottom);
        EXPECT_FALSE(band.columnBalancing);
        EXPECT_EQ(band.printHeight, PrintHeight::Static);
        EXPECT_EQ(band.bandsPerRecord, 1);
        EXPECT_TRUE(band.visible);
        EXPECT_FALSE(band.border);
    }
}

struct ElementCase {
    const char* name;
    const char* userName;
    ElementKind kind;
    QString shows; // caption or data field
    int left, top, width, height;
};

constexpr auto Image = ElementKind::Image;
constexpr auto Label = ElementKind::Label;
constexpr auto DBText = ElementKind::DBText;
constexpr auto Memo = ElementKind::Memo;

const ElementCase elementCases[] = {
    {"ppImage1", "Image1", Image, {}, 76729, 10319, 19315, 20373},
    {"ppLabel1", "Label1", Label, u"Nome:"_s, 1852, 1852, 14817, 4763},
    {"ppDBText1", "DBText1", DBText, u"nome"_s, 17198, 1852, 73290, 4763},
    {"ppLabel2", "Label2", Label, u"Idade:"_s, 1852, 14552, 11642, 4763},
    {"ppDBText2", "DBText2", DBText, u"idade"_s, 14023, 14552, 7408, 4763},
    {"ppLabel3", "Label3", Label, u"Calçado:"_s, 25400, 14552, 16404, 4763},
    {"ppDBText3", "DBText3", DBText, u"calcado"_s, 43127, 14552, 7408, 4763},
    {"ppLabel4", "Label4", Label, u"Calça:"_s, 53711, 14552, 10848, 4763},
    {"ppDBText4", "DBText4", DBText, u"calca"_s, 65881, 14552, 7408, 4763},
    {"ppLabel5", "Label5", Label, u"Blusa:"_s, 2381, 24077, 12171, 4763},
    {"ppDBText5", "DBText5", DBText, u"blusa"_s, 15610, 24077, 7408, 4763},
    {"ppLabel6", "Label6", Label, u"Escolaridade:"_s, 1852, 34131, 26458, 4763},
    {"ppDBText6", "DBText6", DBText, u"escolaridade"_s, 30427, 34131, 32808, 4763},
    {"ppLabel7", "Label7", Label, u"Sexo:"_s, 25400, 24077, 11113, 4763},
    {"ppDBText7", "DBText7", DBText, u"sexo"_s, 37042, 24077, 32808, 4763},
    {"ppMemo1", "Memo1", Memo, u"Memo1"_s, 2381, 45244, 93927, 8996},
};

class DefinitionElement : public testing::TestWithParam<ElementCase> {};

TEST_P(DefinitionElement, HasItsPlaceAndAppearance) {
    const ElementCase& row = GetParam();
    const auto& elements = detail().elements;
    const auto it = std::find_if(elements.begin(), elements.end(), [&](const auto& e) {
        return e.name == QString::fromUtf8(row.name);
    });
    ASSERT_NE(it, elements.end());
    const ReportElement& e = *it;
    // Drawing order is the table's order.
    const auto rowAt = std::find_if(std::begin(elementCases), std::end(elementCases),
                                    [&](const auto& r) { return r.name == std::string(row.name); });
    EXPECT_EQ(rowAt - std::begin(elementCases), it - elements.begin());
    EXPECT_EQ(e.userName, QString::fromUtf8(row.userName));
    EXPECT_EQ(e.kind, row.kind);
    EXPECT_EQ(e.kind == DBText ? e.dataField : e.caption, row.shows);
    EXPECT_EQ(e.left, Micrometres(row.left));
    EXPECT_EQ(e.top, Micrometres(row.top));
    EXPECT_EQ(e.width, Micrometres(row.width));
    EXPECT_EQ(e.height, Micrometres(row.height));
    EXPECT_EQ(e.designLayer, u"ppDesignLayer1"_s);
    EXPECT_EQ(e.layerName, u"Foreground"_s);
    EXPECT_EQ(e.bandType, 4);
    EXPECT_FALSE(e.autoSize);
    EXPECT_FALSE(e.wordWrap);
    EXPECT_FALSE(e.ellipsis);
    EXPECT_EQ(e.textAlignment, TextAlignment::LeftJustified);
    EXPECT_EQ(e.verticalAlignment, VerticalAlignment::Top);

    ElementFont font;
    if (e.kind == Label || e.kind == DBText)
        font = {u"Arial"_s, 12, e.kind == DBText, false, false, false, clWindowText, 1};
    else if (e.kind == Memo)
        font = {u"Arial"_s, 8, false, false, false, false, clBlack, 1};
    if (e.kind != Image) {
        EXPECT_EQ(e.font, font);
    }
    EXPECT_EQ(e.transparent, e.kind != Image);
    EXPECT_EQ(e.dataPipelineName, e.kind == DBText ? u"ppDBPipeline1"_s : QString());
    if (e.kind == DBText) {
        EXPECT_FALSE(e.parentDataPipeline);
        EXPECT_TRUE(e.displayFormat.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, DefinitionElement, testing::ValuesIn(elementCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DefinitionElements, VerseMemoSettings) {
    const ReportElement& memo = detail().elements.last();
    const MemoSettings expected{false, false, 0_um, 0_um, 0_um, 0_um, 0_um};
    EXPECT_EQ(memo.memo, expected);
    EXPECT_FALSE(memo.stretch);
    ASSERT_EQ(memo.lines.size(), 1);
    EXPECT_EQ(memo.lines[0], u"\"Ensina a criança no Caminho em que deve andar, e mesmo quando "
                             u"for idoso não se desviará dele.\" Provérbios 22:6"_s);
    EXPECT_EQ(memo.lines[0].size(), 111);
}

TEST(DefinitionElements, EmblemPictureSettings) {
    const ReportElement& image = detail().elements.first();
    EXPECT_EQ(image.image.alignHorizontal, AlignHorizontal::Center);
    EXPECT_EQ(image.image.alignVertical, AlignVertical::Center);
    EXPECT_FALSE(image.image.maintainAspectRatio);
    EXPECT_TRUE(image.stretch);
    EXPECT_FALSE(image.autoSize);
    EXPECT_EQ(image.image.picture, emblemPng());
}

struct FieldCase {
    const char* name;
    const char* fieldName;
    int length;
};

const FieldCase fieldCases[] = {
    {"ppDBPipeline1ppField1", "nome", 50},         {"ppDBPipeline1ppField2", "idade", 2},
    {"ppDBPipeline1ppField3", "igreja", 50},       {"ppDBPipeline1ppField4", "calcado", 2},
    {"ppDBPipeline1ppField5", "calca", 2},         {"ppDBPipeline1ppField6", "blusa", 2},
    {"ppDBPipeline1ppField7", "escolaridade", 10}, {"ppDBPipeline1ppField8", "sexo", 10},
};

TEST(DefinitionPipeline, ListsTheEightFieldsInOrder) {
    const auto& fields = definition().dataPipeline.fields;
    ASSERT_EQ(fields.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const FieldCase& row = fieldCases[i];
        SCOPED_TRACE(row.name);
        const PipelineField expected{QString::fromUtf8(row.name),
                                     QString::fromUtf8(row.fieldName),
                                     QString::fromUtf8(row.fieldName),
                                     row.length,
                                     row.length,
                                     i,
                                     FieldDataType::String};
        EXPECT_EQ(fields[i], expected);
    }
}

} // namespace
} // namespace zimbrel::test
