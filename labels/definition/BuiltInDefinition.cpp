/*
 * Builds the label sheet the program ships with, as plain data: an A4 page in two columns, an
 * empty column header and footer, and a detail band. The detail band holds the emblem picture,
 * seven caption and data-text pairs, and a memo with a verse. It also builds the data pipeline
 * whose fields the data texts name. The helpers in the anonymous namespace fill the settings every
 * element shares, so each call differs only in name, box and text. The same `pipelineName` string
 * is set on the definition, on each data text and on the pipeline.
 */
#include "BuiltInDefinition.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

// Outside the namespace, as the resource initialiser must be.
static void initEmblemResource() {
    Q_INIT_RESOURCE(emblem);
}

namespace zimbrel {

namespace {

// Shared by `builtInDefinition`, `builtInPipeline` and every `dataText`, so all three name the one
// pipeline.
const QString pipelineName = u"ppDBPipeline1"_s;
constexpr int detailBandType = 4;

// Sets the settings every built-in element shares. It prefixes the component name with "pp" but
// keeps the bare user name, so `element(u"Label1"_s, ...)` gives name "ppLabel1" and user name
// "Label1". The design layer it sets is the only one `builtInDefinition` declares.
ReportElement element(const QString& name, ElementKind kind, Micrometres left, Micrometres top,
                      Micrometres width, Micrometres height) {
    ReportElement e;
    e.name = u"pp"_s + name;
    e.userName = name;
    e.kind = kind;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    e.designLayer = u"ppDesignLayer1"_s;
    e.layerName = u"Foreground"_s;
    e.bandType = detailBandType;
    return e;
}

ElementFont arial(int size, bool bold, ReportColor color) {
    ElementFont font;
    font.name = u"Arial"_s;
    font.size = size;
    font.bold = bold;
    font.color = color;
    return font;
}

// Each caption is 4763 µm high, in 12-point regular Arial. It takes the window-text colour, which
// `toQColor` paints black, and is transparent, so its white background is never painted.
ReportElement caption(const QString& name, const QString& text, Micrometres left, Micrometres top,
                      Micrometres width) {
    ReportElement e = element(name, ElementKind::Label, left, top, width, 4763_um);
    e.caption = text;
    e.font = arial(12, false, clWindowText);
    e.transparent = true;
    return e;
}

// Differs from `caption` in reading `field` from the named pipeline rather than its parent's, and
// in setting the font bold.
ReportElement dataText(const QString& name, const QString& field, Micrometres left, Micrometres top,
                       Micrometres width) {
    ReportElement e = element(name, ElementKind::DBText, left, top, width, 4763_um);
    e.dataPipelineName = pipelineName;
    e.parentDataPipeline = false;
    e.dataField = field;
    e.font = arial(12, true, clWindowText);
    e.transparent = true;
    return e;
}

// Stretched without keeping the aspect ratio, so `pictureBox` gives it exactly its 19315 x 20373
// µm frame, whatever the PNG's pixel size.
ReportElement emblem() {
    ReportElement e =
        element(u"Image1"_s, ElementKind::Image, 76729_um, 10319_um, 19315_um, 20373_um);
    e.stretch = true;
    e.image.alignHorizontal = AlignHorizontal::Center;
    e.image.alignVertical = AlignVertical::Center;
    e.image.maintainAspectRatio = false;
    e.image.picture = emblemPng();
    return e;
}

// Keeps empty lines, and holds the whole verse as a single entry; `memoItem` later breaks it to
// the memo's width and keeps only the lines that fit 8996 µm.
ReportElement verse() {
    ReportElement e = element(u"Memo1"_s, ElementKind::Memo, 2381_um, 45244_um, 93927_um, 8996_um);
    e.caption = u"Memo1"_s;
    e.lines = {u"\"Ensina a criança no Caminho em que deve andar, e mesmo quando for idoso não "
               u"se desviará dele.\" Provérbios 22:6"_s};
    e.font = arial(8, false, clBlack);
    e.transparent = true;
    e.memo.removeEmptyLines = false;
    return e;
}

ReportBand band(const QString& name, BandKind kind, Micrometres height) {
    ReportBand b;
    b.name = name;
    b.kind = kind;
    b.height = height;
    return b;
}

ReportBand detailBand() {
    ReportBand b = band(u"ppDetailBand1"_s, BandKind::Detail, 56896_um);
    // This is drawing order, so the emblem comes first and is drawn beneath any text that overlaps
    // it.
    b.elements = {
        emblem(),
        caption(u"Label1"_s, u"Nome:"_s, 1852_um, 1852_um, 14817_um),
        dataText(u"DBText1"_s, u"nome"_s, 17198_um, 1852_um, 73290_um),
        caption(u"Label2"_s, u"Idade:"_s, 1852_um, 14552_um, 11642_um),
        dataText(u"DBText2"_s, u"idade"_s, 14023_um, 14552_um, 7408_um),
        caption(u"Label3"_s, u"Calçado:"_s, 25400_um, 14552_um, 16404_um),
        dataText(u"DBText3"_s, u"calcado"_s, 43127_um, 14552_um, 7408_um),
        caption(u"Label4"_s, u"Calça:"_s, 53711_um, 14552_um, 10848_um),
        dataText(u"DBText4"_s, u"calca"_s, 65881_um, 14552_um, 7408_um),
        caption(u"Label5"_s, u"Blusa:"_s, 2381_um, 24077_um, 12171_um),
        dataText(u"DBText5"_s, u"blusa"_s, 15610_um, 24077_um, 7408_um),
        caption(u"Label6"_s, u"Escolaridade:"_s, 1852_um, 34131_um, 26458_um),
        dataText(u"DBText6"_s, u"escolaridade"_s, 30427_um, 34131_um, 32808_um),
        caption(u"Label7"_s, u"Sexo:"_s, 25400_um, 24077_um, 11113_um),
        dataText(u"DBText7"_s, u"sexo"_s, 37042_um, 24077_um, 32808_um),
        verse(),
    };
    return b;
}

} // namespace

DataPipeline builtInPipeline() {
    DataPipeline p;
    p.name = pipelineName;
    p.userName = u"DBPipeline1"_s;
    p.dataSource = u"dsZimbrel"_s;
    const struct {
        QString name;
        int length;
    } fields[] = {{u"nome"_s, 50}, {u"idade"_s, 2}, {u"igreja"_s, 50},       {u"calcado"_s, 2},
                  {u"calca"_s, 2}, {u"blusa"_s, 2}, {u"escolaridade"_s, 10}, {u"sexo"_s, 10}};
    // `position` stays zero-based while the component names count from one: "idade" gets position
    // 1 and the name "ppDBPipeline1ppField2".
    int position = 0;
    for (const auto& [name, length] : fields) {
        PipelineField field;
        field.name = u"ppDBPipeline1ppField%1"_s.arg(position + 1);
        field.fieldName = name;
        field.fieldAlias = name;
        field.fieldLength = length;
        // The display width is set to the field length, so "nome" is 50 for both.
        field.displayWidth = length;
        field.position = position++;
        p.fields.append(field);
    }
    return p;
}

QByteArray emblemPng() {
    // Registers the compiled resource before opening, so that the ":/labels/emblem.png" path
    // resolves.
    initEmblemResource();
    QFile file(u":/labels/emblem.png"_s);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

LabelDefinition builtInDefinition() {
    LabelDefinition d;
    d.name = u"ppReport1"_s;
    d.columns = 2;
    // The first text equals the left margin's 4572. The two texts are 101600 apart, which is the
    // column width of 99060 plus 2540.
    d.columnPositions = {u"4572"_s, u"106172"_s};
    d.columnWidth = 99060_um;
    d.dataPipelineName = pipelineName;
    d.autoStop = false;
    d.version = u"18.01"_s;

    PrinterSetup& page = d.printerSetup;
    page.paperName = u"A4"_s;
    page.paperSize = 9;
    page.paperWidth = 210079_um;
    page.paperHeight = 297127_um;
    page.marginTop = 6604_um;
    page.marginLeft = 4572_um;
    page.marginRight = 0_um;
    page.marginBottom = 0_um;
    page.printerName = u"Default"_s;
    page.binName = u"Default"_s;
    page.documentName = u"Report"_s;
    page.saveDeviceSettings = false;

    d.bands = {band(u"ppColumnHeaderBand1"_s, BandKind::ColumnHeader, 0_um), detailBand(),
               band(u"ppColumnFooterBand1"_s, BandKind::ColumnFooter, 0_um)};
    d.dataPipeline = builtInPipeline();

    d.designLayersName = u"ppDesignLayers1"_s;
    // The one layer whose name matches every built-in element's `designLayer`.
    d.designLayers = {{u"ppDesignLayer1"_s, u"Foreground"_s, LayerType::Banded, 0}};
    d.parameterListName = u"ppParameterList1"_s;
    return d;
}

} // namespace zimbrel
