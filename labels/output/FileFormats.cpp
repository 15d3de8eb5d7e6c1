/*
 * Builds, once, the list of every output format the program offers, each a PageOutput holding a
 * FormatName of internal name, list text and file extension. fileFormats() hands out that shared
 * list in the order allFormats() pushes it, and fileFormat() finds one entry in it by its internal
 * name.
 */
#include "FileFormats.h"

#include "ArchiveOutput.h"
#include "CsvOutput.h"
#include "GifEncoder.h"
#include "HtmlOutput.h"
#include "PageFilesOutput.h"
#include "PageMetafile.h"
#include "PdfOutput.h"
#include "PictureOutput.h"
#include "ReportTextOutput.h"
#include "RtfOutput.h"
#include "WordOutput.h"
#include "XlsDataOutput.h"
#include "XlsReportOutput.h"
#include "XlsxDataOutput.h"
#include "XlsxReportOutput.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// The common word that ends most formats' list texts.
const QString file = u"Arquivo"_s;

// The order of the pushes is the order in which fileFormats() lists the formats.
std::vector<std::unique_ptr<PageOutput>> allFormats() {
    std::vector<std::unique_ptr<PageOutput>> formats;
    // Every PDF format uses the extension pdf and differs only in name, list text and PDF version.
    const auto pdf = [&](const char16_t* name, const QString& listText,
                         QPagedPaintDevice::PdfVersion version) {
        formats.push_back(std::make_unique<PdfOutput>(
            FormatName{QString::fromUtf16(name), listText, u"pdf"_s}, version));
    };
    // The picture formats differ in the encoder that turns a page's image into the file's bytes;
    // GIF uses encodeGif, and the others use Qt's image writers.
    const auto picture = [&](const char16_t* name, const QString& listText,
                             const char16_t* extension, PictureOutput::Encoder encoder) {
        formats.push_back(std::make_unique<PictureOutput>(
            FormatName{QString::fromUtf16(name), listText, QString::fromUtf16(extension)},
            std::move(encoder)));
    };
    formats.push_back(std::make_unique<ArchiveOutput>(
        FormatName{u"ArchiveFile"_s, u"Arquivo de relatório"_s, u"raf"_s}));
    formats.push_back(
        std::make_unique<CsvOutput>(FormatName{u"TextFile"_s, u"Arquivo texto"_s, u"txt"_s}));
    formats.push_back(std::make_unique<ReportTextOutput>(
        FormatName{u"ReportTextFile"_s, u"Arquivo texto emulando relatório"_s, u"txt"_s}));
    pdf(u"PDF", u"PDF "_s + file, QPagedPaintDevice::PdfVersion_1_4);
    picture(u"BMP", u"Bitmap "_s + file, u"bmp", PictureOutput::qtEncoder("BMP"));
    picture(u"JPEG", u"JPEG "_s + file, u"jpg", PictureOutput::qtEncoder("JPEG"));
    picture(u"GIF", u"GIF "_s + file, u"gif", encodeGif);
    // The metafile format writes each page through pageMetafile, with PageFilesOutput handling the
    // files.
    formats.push_back(std::make_unique<PageFilesOutput>(
        FormatName{u"Metafile"_s, u"Metafile"_s, u"emf"_s}, pageMetafile));
    picture(u"PNG", u"PNG "_s + file, u"png", PictureOutput::qtEncoder("PNG"));
    pdf(u"PDFA", u"PDF/A "_s + file, QPagedPaintDevice::PdfVersion_A1b);
    formats.push_back(
        std::make_unique<RtfOutput>(FormatName{u"RTF"_s, u"RTF "_s + file, u"rtf"_s}));
    const auto word = [&](const char16_t* name, const QString& listText,
                          WordOutput::Layout layout) {
        formats.push_back(std::make_unique<WordOutput>(
            FormatName{QString::fromUtf16(name), listText, u"doc"_s}, layout));
    };
    // Both Word formats share the extension doc and differ only in layout, flowing or framed.
    word(u"DOC", u"Word(doc) "_s + file, WordOutput::Layout::Flowing);
    word(u"DOCFORM", u"Word(doc) "_s + u"Form"_s + u" "_s + file, WordOutput::Layout::Framed);
    // Each spreadsheet format starts from default XlsSettings.
    formats.push_back(std::make_unique<XlsDataOutput>(
        FormatName{u"XLSData"_s, u"XLS "_s + u"Dados"_s + u" "_s + file, u"xls"_s}, XlsSettings{}));
    formats.push_back(std::make_unique<XlsReportOutput>(
        FormatName{u"XLSReport"_s, u"XLS "_s + u"Relatório"_s + u" "_s + file, u"xls"_s},
        XlsSettings{}));
    formats.push_back(std::make_unique<XlsxDataOutput>(
        FormatName{u"XlsxData"_s, u"Xlsx "_s + u"Dados"_s + u" "_s + file, u"xlsx"_s},
        XlsSettings{}));
    formats.push_back(std::make_unique<XlsxReportOutput>(
        FormatName{u"XlsxReport"_s, u"Xlsx "_s + u"Relatório"_s + u" "_s + file, u"xlsx"_s},
        XlsSettings{}));
    formats.push_back(
        std::make_unique<HtmlOutput>(FormatName{u"HTMLFile"_s, u"HTML "_s + file, u"htm"_s}));
    return formats;
}

} // namespace

const std::vector<std::unique_ptr<PageOutput>>& fileFormats() {
    // The list is built on the first call only. C++ makes this initialisation happen once even
    // when threads race, and the formats live until the program ends.
    static const std::vector<std::unique_ptr<PageOutput>> formats = allFormats();
    return formats;
}

// A linear search by internal name, exact and case-sensitive. The first match wins, and nullptr is
// returned when no format has the name.
const PageOutput* fileFormat(const QString& formatName) {
    for (const auto& format : fileFormats()) {
        if (format->formatName() == formatName)
            return format.get();
    }
    return nullptr;
}

} // namespace zimbrel
