/*
 * Builds the single table of report-level paths that are applied to the LabelDefinition itself.
 * Five groups register paths, and each group's local add lambda picks the member its setters
 * write. Layout and data paths write the definition directly, printer paths get the
 * "PrinterSetup." prefix, preview and output paths write printSettings without a prefix, and PDF
 * paths get the "PDFSettings." prefix. reportProperties builds the table on its first call and
 * shares it from then on.
 */
#include "ReportProperties.h"

#include "FontProperties.h"
#include "TemplateValues.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

using namespace templateValue;
using D = LabelDefinition;
using V = TemplateValue;

// The add lambda here passes the whole definition to each setter. The later groups instead pass
// one member of it.
void addLayout(PropertyTable<D>& t) {
    const auto add = [&](const char* path, auto set) {
        t.add(QLatin1StringView(path),
              [set](D& d, const V& v, const TemplateReferences&) { set(d, v); });
    };
    // Columns is a plain integer count, while mmColumnWidth goes through toLength like the other
    // mm paths.
    add("Columns", [](D& d, const V& v) { d.columns = toInt(v); });
    // Column positions are kept as the template's list of strings; they are not converted to
    // lengths here.
    add("ColumnPositions.Strings", [](D& d, const V& v) { d.columnPositions = toStringList(v); });
    add("mmColumnWidth", [](D& d, const V& v) { d.columnWidth = toLength(v); });
    // Both spellings of the pipeline reach the same field. DataPipeline resolves the value through
    // the read's references and DataPipelineName takes it as text, so the one applied later wins.
    t.add(u"DataPipeline"_s, [](D& d, const V& v, const TemplateReferences& references) {
        d.dataPipelineName = references.pipeline(v);
    });
    add("DataPipelineName", [](D& d, const V& v) { d.dataPipelineName = toString(v); });
    add("AutoStop", [](D& d, const V& v) { d.autoStop = toBool(v); });
    // toEnumSet turns the value into a set of these names, so more than one behaviour can be on at
    // once.
    add("NoDataBehaviors", [](D& d, const V& v) {
        d.noDataBehaviors =
            toEnumSet<NoDataBehavior>(v, {{"ndBlankPage", NoDataBehavior::BlankPage},
                                          {"ndMessageDialog", NoDataBehavior::MessageDialog},
                                          {"ndMessageOnPage", NoDataBehavior::MessageOnPage},
                                          {"ndBlankReport", NoDataBehavior::BlankReport}});
    });
    add("Version", [](D& d, const V& v) { d.version = toString(v); });
    add("Units", [](D& d, const V& v) {
        d.units = toEnum<ReportUnits>(v, {{"utInches", ReportUnits::Inches},
                                          {"utMillimeters", ReportUnits::Millimeters},
                                          {"utScreenPixels", ReportUnits::ScreenPixels},
                                          {"utPrinterPixels", ReportUnits::PrinterPixels},
                                          {"utMMThousandths", ReportUnits::MMThousandths}});
    });
    // Read so that a template may hold them, but a load puts the program's
    // own values back.
    add("ModalPreview", [](D&, const V& v) { toBool(v); });
    // The conversions still run, so a value of the wrong kind is reported like any other, even
    // though nothing is kept.
    add("Template.FileName", [](D&, const V& v) { toString(v); });
    add("Template.ShowBusyCursor", [](D&, const V& v) { toBool(v); });
}

// Every path here gets the "PrinterSetup." prefix, and its setter writes d.printerSetup. For
// example, "PrinterSetup.mmPaperWidth" is stored under the key "printersetup.mmpaperwidth" and
// lands in printerSetup.paperWidth.
void addPrinterSetup(PropertyTable<D>& t) {
    const auto add = [&](const char* path, auto set) {
        t.add(u"PrinterSetup."_s + QLatin1StringView(path),
              [set](D& d, const V& v, const TemplateReferences&) { set(d.printerSetup, v); });
    };
    using P = PrinterSetup;
    add("BinName", [](P& p, const V& v) { p.binName = toString(v); });
    add("DocumentName", [](P& p, const V& v) { p.documentName = toString(v); });
    add("PaperName", [](P& p, const V& v) { p.paperName = toString(v); });
    add("PrinterName", [](P& p, const V& v) { p.printerName = toString(v); });
    add("SaveDeviceSettings", [](P& p, const V& v) { p.saveDeviceSettings = toBool(v); });
    add("mmMarginBottom", [](P& p, const V& v) { p.marginBottom = toLength(v); });
    add("mmMarginLeft", [](P& p, const V& v) { p.marginLeft = toLength(v); });
    add("mmMarginRight", [](P& p, const V& v) { p.marginRight = toLength(v); });
    add("mmMarginTop", [](P& p, const V& v) { p.marginTop = toLength(v); });
    add("mmPaperHeight", [](P& p, const V& v) { p.paperHeight = toLength(v); });
    add("mmPaperWidth", [](P& p, const V& v) { p.paperWidth = toLength(v); });
    // PaperSize is kept as the raw integer, next to PaperName and the explicit paper sizes.
    add("PaperSize", [](P& p, const V& v) { p.paperSize = toInt(v); });
    add("Copies", [](P& p, const V& v) { p.copies = toInt(v); });
    add("Orientation", [](P& p, const V& v) {
        p.orientation = toEnum<Orientation>(
            v, {{"poPortrait", Orientation::Portrait}, {"poLandscape", Orientation::Landscape}});
    });
}

// These paths have no prefix; their group names (OutlineSettings, TextSearchSettings and so on)
// are spelled in each path, and every setter writes d.printSettings. Top-level names such as
// DeviceType therefore share the table's namespace with the layout paths.
void addPreviewSettings(PropertyTable<D>& t) {
    const auto add = [&](const char* path, auto set) {
        t.add(QLatin1StringView(path),
              [set](D& d, const V& v, const TemplateReferences&) { set(d.printSettings, v); });
    };
    using S = PrintSettings;
    add("DeviceType", [](S& s, const V& v) { s.deviceType = toString(v); });
    add("LanguageID", [](S& s, const V& v) { s.languageId = toString(v); });
    add("OutlineSettings.Enabled", [](S& s, const V& v) { s.outline.enabled = toBool(v); });
    add("OutlineSettings.Visible", [](S& s, const V& v) { s.outline.visible = toBool(v); });
    add("OutlineSettings.CreateNode", [](S& s, const V& v) { s.outline.createNode = toBool(v); });
    add("OutlineSettings.CreatePageNodes",
        [](S& s, const V& v) { s.outline.createPageNodes = toBool(v); });
    add("ThumbnailSettings.Enabled", [](S& s, const V& v) { s.thumbnails.enabled = toBool(v); });
    add("ThumbnailSettings.Visible", [](S& s, const V& v) { s.thumbnails.visible = toBool(v); });
    add("ThumbnailSettings.DeadSpace", [](S& s, const V& v) { s.thumbnails.deadSpace = toInt(v); });
    add("TextSearchSettings.Enabled", [](S& s, const V& v) { s.textSearch.enabled = toBool(v); });
    add("TextSearchSettings.DefaultString",
        [](S& s, const V& v) { s.textSearch.defaultString = toString(v); });
    add("TextSearchSettings.CaseSensitive",
        [](S& s, const V& v) { s.textSearch.caseSensitive = toBool(v); });
    add("TextSearchSettings.WholeWord",
        [](S& s, const V& v) { s.textSearch.wholeWord = toBool(v); });
    add("TextSearchSettings.ShowAll", [](S& s, const V& v) { s.textSearch.showAll = toBool(v); });
    add("TextSearchSettings.SearchFromCurrentPage",
        [](S& s, const V& v) { s.textSearch.searchFromCurrentPage = toBool(v); });
    add("TextSearchSettings.Visible", [](S& s, const V& v) { s.textSearch.visible = toBool(v); });
    add("EmailSettings.Enabled", [](S& s, const V& v) { s.email.enabled = toBool(v); });
    add("EmailSettings.ReportFormat", [](S& s, const V& v) { s.email.reportFormat = toString(v); });
    add("PreviewFormSettings.WindowState", [](S& s, const V& v) {
        s.previewForm.windowState =
            toEnum<PreviewWindowState>(v, {{"wsNormal", PreviewWindowState::Normal},
                                           {"wsMinimized", PreviewWindowState::Minimized},
                                           {"wsMaximized", PreviewWindowState::Maximized}});
    });
    add("PreviewFormSettings.ZoomSetting", [](S& s, const V& v) {
        s.previewForm.zoomSetting =
            toEnum<PreviewZoom>(v, {{"zsWholePage", PreviewZoom::WholePage},
                                    {"zsPageWidth", PreviewZoom::PageWidth},
                                    {"zs100Percent", PreviewZoom::Percent100},
                                    {"zsPercentage", PreviewZoom::Percentage}});
    });
    add("PreviewFormSettings.ZoomPercentage",
        [](S& s, const V& v) { s.previewForm.zoomPercentage = toInt(v); });
    add("PreviewFormSettings.PageDisplay", [](S& s, const V& v) {
        s.previewForm.pageDisplay = toEnum<PreviewPageDisplay>(
            v, {{"pdSingle", PreviewPageDisplay::Single},
                {"pdContinuous", PreviewPageDisplay::Continuous},
                {"pdTwoUp", PreviewPageDisplay::TwoUp},
                {"pdContinuousTwoUp", PreviewPageDisplay::ContinuousTwoUp}});
    });
    add("PreviewFormSettings.PageIncrement",
        [](S& s, const V& v) { s.previewForm.pageIncrement = toInt(v); });
    add("PreviewFormSettings.PageSeparation",
        [](S& s, const V& v) { s.previewForm.pageSeparation = toInt(v); });
}

// Output settings also write printSettings without a prefix, alongside the preview group, and none
// of their paths collide. The RTF default font reuses addFontProperties with an accessor on the
// definition, which gives paths such as "RTFSettings.DefaultFont.Name".
void addOutputSettings(PropertyTable<D>& t) {
    const auto add = [&](const char* path, auto set) {
        t.add(QLatin1StringView(path),
              [set](D& d, const V& v, const TemplateReferences&) { set(d.printSettings, v); });
    };
    using S = PrintSettings;
    add("AllowPrintToFile", [](S& s, const V& v) { s.allowPrintToFile = toBool(v); });
    add("AllowPrintToArchive", [](S& s, const V& v) { s.allowPrintToArchive = toBool(v); });
    add("DefaultFileDeviceType", [](S& s, const V& v) { s.defaultFileDeviceType = toString(v); });
    add("TextFileName", [](S& s, const V& v) { s.textFileName = toString(v); });
    add("ArchiveFileName", [](S& s, const V& v) { s.archiveFileName = toString(v); });
    add("OpenFile", [](S& s, const V& v) { s.openFile = toBool(v); });
    add("ShowPrintDialog", [](S& s, const V& v) { s.showPrintDialog = toBool(v); });
    add("ShowCancelDialog", [](S& s, const V& v) { s.showCancelDialog = toBool(v); });
    add("ModalCancelDialog", [](S& s, const V& v) { s.modalCancelDialog = toBool(v); });
    add("CachePages", [](S& s, const V& v) { s.cachePages = toBool(v); });
    add("BackgroundPrintSettings.Enabled",
        [](S& s, const V& v) { s.backgroundPrint.enabled = toBool(v); });
    add("BackgroundPrintSettings.Active",
        [](S& s, const V& v) { s.backgroundPrint.active = toBool(v); });
    add("XLSSettings.AppName", [](S& s, const V& v) { s.xls.appName = toString(v); });
    add("XLSSettings.Author", [](S& s, const V& v) { s.xls.author = toString(v); });
    add("XLSSettings.Subject", [](S& s, const V& v) { s.xls.subject = toString(v); });
    add("XLSSettings.Title", [](S& s, const V& v) { s.xls.title = toString(v); });
    add("XLSSettings.WorksheetName", [](S& s, const V& v) { s.xls.worksheetName = toString(v); });
    addFontProperties(t, u"RTFSettings.DefaultFont."_s,
                      [](D& d) -> ElementFont& { return d.printSettings.rtf.defaultFont; });
}

// Paths get the "PDFSettings." prefix, and the setters receive d.printSettings.pdf.
void addPdfSettings(PropertyTable<D>& t) {
    const auto add = [&](const char* path, auto set) {
        t.add(u"PDFSettings."_s + QLatin1StringView(path),
              [set](D& d, const V& v, const TemplateReferences&) { set(d.printSettings.pdf, v); });
    };
    using S = PdfSettings;
    // The template stores a set of embedding options, and only efUseSubset is mapped. The set is
    // reduced to the single flag embedFontSubset, which is true only when the returned set
    // contains UseSubset.
    add("EmbedFontOptions", [](S& s, const V& v) {
        enum class Option { UseSubset };
        s.embedFontSubset =
            toEnumSet<Option>(v, {{"efUseSubset", Option::UseSubset}}).contains(Option::UseSubset);
    });
    add("FontEncoding", [](S& s, const V& v) {
        s.fontEncoding = toEnum<PdfFontEncoding>(
            v, {{"feAnsi", PdfFontEncoding::Ansi}, {"feUnicode", PdfFontEncoding::Unicode}});
    });
    add("ImageCompressionLevel", [](S& s, const V& v) { s.imageCompressionLevel = toInt(v); });
    using E = PdfEncryptSettings;
    // encrypt goes one level deeper and passes pdf.encryptSettings. For example,
    // "EncryptSettings.KeyLength" becomes the full path "PDFSettings.EncryptSettings.KeyLength".
    // It captures add by reference and is called only inside this function.
    const auto encrypt = [&](const char* path, auto set) {
        add(path, [set](S& s, const V& v) { set(s.encryptSettings, v); });
    };
    encrypt("EncryptSettings.Enabled", [](E& e, const V& v) { e.enabled = toBool(v); });
    encrypt("EncryptSettings.EncryptionType", [](E& e, const V& v) {
        e.encryptionType = toEnum<PdfEncryption>(
            v, {{"etRC4", PdfEncryption::RC4}, {"etAES", PdfEncryption::AES}});
    });
    encrypt("EncryptSettings.KeyLength", [](E& e, const V& v) {
        // Only these three key lengths are mapped.
        e.keyLength = toEnum<PdfKeyLength>(v, {{"kl40Bit", PdfKeyLength::Bits40},
                                               {"kl128Bit", PdfKeyLength::Bits128},
                                               {"kl256Bit", PdfKeyLength::Bits256}});
    });
    encrypt("EncryptSettings.OwnerPassword",
            [](E& e, const V& v) { e.ownerPassword = toString(v); });
    encrypt("EncryptSettings.UserPassword", [](E& e, const V& v) { e.userPassword = toString(v); });
    encrypt("EncryptSettings.AllowCopy", [](E& e, const V& v) { e.allowCopy = toBool(v); });
    encrypt("EncryptSettings.AllowInteract", [](E& e, const V& v) { e.allowInteract = toBool(v); });
    encrypt("EncryptSettings.AllowModify", [](E& e, const V& v) { e.allowModify = toBool(v); });
    encrypt("EncryptSettings.AllowPrint", [](E& e, const V& v) { e.allowPrint = toBool(v); });
    encrypt("EncryptSettings.AllowExtract", [](E& e, const V& v) { e.allowExtract = toBool(v); });
    encrypt("EncryptSettings.AllowAssemble", [](E& e, const V& v) { e.allowAssemble = toBool(v); });
    encrypt("EncryptSettings.AllowQualityPrint",
            [](E& e, const V& v) { e.allowQualityPrint = toBool(v); });
}

// add inserts by the lower-cased path, so a repeated path would let a later group's setter replace
// an earlier one. The five groups touch disjoint paths, so the order of these calls does not
// change the table.
PropertyTable<D> makeTable() {
    PropertyTable<D> table;
    addLayout(table);
    addPrinterSetup(table);
    addPreviewSettings(table);
    addOutputSettings(table);
    addPdfSettings(table);
    return table;
}

} // namespace

// The table is built once on the first call, with the thread-safe initialisation C++ gives any
// function-local static. Every later read gets a reference to it.
const PropertyTable<LabelDefinition>& reportProperties() {
    static const PropertyTable<LabelDefinition> table = makeTable();
    return table;
}

} // namespace zimbrel
