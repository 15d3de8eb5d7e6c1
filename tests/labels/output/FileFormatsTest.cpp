/*
 * Pins down the list of output file formats: its order, each format's name, its Portuguese list
 * text and its default extension. It also checks that looking a format up by name returns the very
 * entry from the list, and that a name outside the list, such as Printer, gives null.
 */
#include "labels/output/FileFormats.h"

#include <QList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

struct Row {
    QString name;
    QString listText;
    QString extension;
};

TEST(FileFormats, AreListedArchiveFirstWithTheirTextsAndExtensions) {
    const QList<Row> expected{
        {u"ArchiveFile"_s, u"Arquivo de relatório"_s, u"raf"_s},
        {u"TextFile"_s, u"Arquivo texto"_s, u"txt"_s},
        {u"ReportTextFile"_s, u"Arquivo texto emulando relatório"_s, u"txt"_s},
        {u"PDF"_s, u"PDF Arquivo"_s, u"pdf"_s},
        {u"BMP"_s, u"Bitmap Arquivo"_s, u"bmp"_s},
        {u"JPEG"_s, u"JPEG Arquivo"_s, u"jpg"_s},
        {u"GIF"_s, u"GIF Arquivo"_s, u"gif"_s},
        {u"Metafile"_s, u"Metafile"_s, u"emf"_s},
        {u"PNG"_s, u"PNG Arquivo"_s, u"png"_s},
        {u"PDFA"_s, u"PDF/A Arquivo"_s, u"pdf"_s},
        {u"RTF"_s, u"RTF Arquivo"_s, u"rtf"_s},
        {u"DOC"_s, u"Word(doc) Arquivo"_s, u"doc"_s},
        {u"DOCFORM"_s, u"Word(doc) Form Arquivo"_s, u"doc"_s},
        {u"XLSData"_s, u"XLS Dados Arquivo"_s, u"xls"_s},
        {u"XLSReport"_s, u"XLS Relatório Arquivo"_s, u"xls"_s},
        {u"XlsxData"_s, u"Xlsx Dados Arquivo"_s, u"xlsx"_s},
        {u"XlsxReport"_s, u"Xlsx Relatório Arquivo"_s, u"xlsx"_s},
        {u"HTMLFile"_s, u"HTML Arquivo"_s, u"htm"_s},
    };
    // The list reports its size as size_t and holds pointers, hence the casts and the dereference
    // below.
    ASSERT_EQ(fileFormats().size(), size_t(expected.size()));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The list is read in order, so the test also fixes the order, starting with the archive
        // format.
        const PageOutput& format = *fileFormats()[size_t(i)];
        SCOPED_TRACE(expected[i].name.toStdString());
        EXPECT_EQ(format.formatName(), expected[i].name);
        EXPECT_EQ(format.listText(), expected[i].listText);
        EXPECT_EQ(format.defaultExtension(), expected[i].extension);
        // The lookup must return the same object as the list holds, not an equal copy.
        EXPECT_EQ(fileFormat(expected[i].name), &format);
    }
    // Printing is not one of the file formats, so looking it up finds nothing.
    EXPECT_EQ(fileFormat(u"Printer"_s), nullptr);
}

} // namespace
} // namespace zimbrel::test
