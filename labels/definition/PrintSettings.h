/*
 * Groups the report's preview, export and printing options into nested structs, each with
 * defaulted equality, so that two `PrintSettings` compare member by member down to the PDF
 * passwords and the RTF font. Every enum member defaults to its first enumerator, which matches
 * the structs' defaults except where a member sets another. Nothing here depends on the layout
 * structs, apart from `ElementFont` for the RTF default.
 */
#pragma once

#include "ReportElement.h"

#include <QString>

namespace zimbrel {

// The preview and output settings the label report carries beside its
// layout. Defaults are the report's own values, so a template that leaves
// one out still previews and prints as the program does.

struct OutlineSettings {
    bool enabled = true;
    bool visible = true;
    bool createNode = true;
    bool createPageNodes = true;

    friend bool operator==(const OutlineSettings&, const OutlineSettings&) = default;
};

struct ThumbnailSettings {
    bool enabled = true;
    bool visible = true;
    int deadSpace = 30; // pixels around each thumbnail's page

    friend bool operator==(const ThumbnailSettings&, const ThumbnailSettings&) = default;
};

struct TextSearchSettings {
    bool enabled = true;
    // The preset text of the search, used until one is given.
    QString defaultString = QStringLiteral("<Texto a localizar>");
    bool caseSensitive = false;
    bool wholeWord = false;
    bool showAll = false;
    bool searchFromCurrentPage = false;
    bool visible = false;

    friend bool operator==(const TextSearchSettings&, const TextSearchSettings&) = default;
};

struct EmailSettings {
    // E-mail is off by default; the format only matters once it is enabled.
    bool enabled = false;
    QString reportFormat = QStringLiteral("PDF");

    friend bool operator==(const EmailSettings&, const EmailSettings&) = default;
};

// Like the other enums here, the first enumerator is the default of any member left unset.
enum class PreviewWindowState { Normal, Minimized, Maximized };
enum class PreviewZoom { WholePage, PageWidth, Percent100, Percentage };
enum class PreviewPageDisplay { Single, Continuous, TwoUp, ContinuousTwoUp };

struct PreviewFormSettings {
    PreviewWindowState windowState = PreviewWindowState::Normal;
    PreviewZoom zoomSetting = PreviewZoom::WholePage;
    // Kept beside `zoomSetting` and defaulting to 100, the same as the `Percent100` option.
    int zoomPercentage = 100;
    PreviewPageDisplay pageDisplay = PreviewPageDisplay::Single;
    int pageIncrement = 100;
    int pageSeparation = 2;

    friend bool operator==(const PreviewFormSettings&, const PreviewFormSettings&) = default;
};

enum class PdfEncryption { RC4, AES };
enum class PdfKeyLength { Bits40, Bits128, Bits256 };

struct PdfEncryptSettings {
    // Encryption is off by default, with empty passwords and every permission allowed.
    bool enabled = false;
    PdfEncryption encryptionType = PdfEncryption::RC4;
    PdfKeyLength keyLength = PdfKeyLength::Bits40;
    QString ownerPassword;
    QString userPassword;
    bool allowCopy = true;
    bool allowInteract = true;
    bool allowModify = true;
    bool allowPrint = true;
    bool allowExtract = true;
    bool allowAssemble = true;
    bool allowQualityPrint = true;

    friend bool operator==(const PdfEncryptSettings&, const PdfEncryptSettings&) = default;
};

enum class PdfFontEncoding { Ansi, Unicode };

struct PdfSettings {
    bool embedFontSubset = true; // EmbedFontOptions [efUseSubset]
    PdfFontEncoding fontEncoding = PdfFontEncoding::Ansi;
    // Stored as a plain integer, 25 by default, with no range enforced here.
    int imageCompressionLevel = 25;
    PdfEncryptSettings encryptSettings;

    friend bool operator==(const PdfSettings&, const PdfSettings&) = default;
};

struct RtfSettings {
    // Arial, -13 pixels at 96 dpi: 10 points.
    ElementFont defaultFont{QStringLiteral("Arial"), 10};

    friend bool operator==(const RtfSettings&, const RtfSettings&) = default;
};

struct XlsSettings {
    // All five document properties default to fixed texts.
    QString appName = QStringLiteral("ReportBuilder");
    QString author = QStringLiteral("ReportBuilder");
    QString subject = QStringLiteral("Report");
    QString title = QStringLiteral("Report");
    QString worksheetName = QStringLiteral("Report");

    friend bool operator==(const XlsSettings&, const XlsSettings&) = default;
};

struct BackgroundPrintSettings {
    bool enabled = false;
    bool active = false;

    friend bool operator==(const BackgroundPrintSettings&,
                           const BackgroundPrintSettings&) = default;
};

struct PrintSettings {
    // Output goes to the screen by default; the file device and file name below default to PDF.
    QString deviceType = QStringLiteral("Screen");
    QString languageId = QStringLiteral("Default");
    // Never taken from a template: the program's preview is always modal.
    bool modalPreview = true;
    OutlineSettings outline;
    ThumbnailSettings thumbnails;
    TextSearchSettings textSearch;
    EmailSettings email;
    PreviewFormSettings previewForm;

    bool allowPrintToFile = true;
    bool allowPrintToArchive = true;
    QString defaultFileDeviceType = QStringLiteral("PDF");
    // The C++ escape "\\" stores a single backslash in the text.
    QString textFileName = QStringLiteral("($MyDocuments)\\Report.pdf");
    QString archiveFileName = QStringLiteral("($MyDocuments)\\ReportArchive.raf");
    bool openFile = false;
    bool showPrintDialog = true;
    bool showCancelDialog = true;
    bool modalCancelDialog = true;
    bool cachePages = false;
    BackgroundPrintSettings backgroundPrint;
    PdfSettings pdf;
    RtfSettings rtf;
    XlsSettings xls;

    // Defaulted equality includes `modalPreview`, so two settings that differ only there compare
    // unequal.
    friend bool operator==(const PrintSettings&, const PrintSettings&) = default;
};

} // namespace zimbrel
