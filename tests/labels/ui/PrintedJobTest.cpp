#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/ui/OutputRun.h"
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The extent of what is drawn on a picture of a page.
QRect inkOf(const QImage& picture) {
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    QRect ink;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (line[x] < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Printing goes through the system's print service to its PDF printer (set
// up by scripts/test), and the job it prints is read back.
TEST(PrintedJob, LabelsLandWhereTheDefinitionPutsThemUpright) {
    if (!hasPdfPrinter()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "no PDF printer: scripts/print-server sets it up";
        GTEST_SKIP() << "no PDF printer: scripts/print-server sets it up";
    }
    Register data;
    openWith(data, numberedChildren(25));
    const QList<Page> pages = layOutAll(builtInDefinition(), data);
    ASSERT_EQ(pages.size(), 3);

    RegisterRecordSource source(data, builtInDefinition().dataPipeline);
    PrintRequest request;
    request.printerSetup = builtInDefinition().printerSetup;
    request.printerSetup.printerName = u"PDF"_s;
    QStringList shown;
    OutputRunServices services;
    services.showError = [&](QWidget*, const std::exception& error) {
        shown.append(QString::fromUtf8(error.what()));
    };
    services.showWarning = [&](QWidget*, const QString& text) {
        shown.append(text);
    };
    const QStringList before = completedJobs();
    runOutput(builtInDefinition(), source, request, nullptr, services);
    ASSERT_EQ(shown, QStringList());

    const QString printed = newJobFile(before);
    ASSERT_FALSE(printed.isEmpty()) << "the job did not come out";

    // The same pages written as a PDF file, which lands on the definition.
    const QTemporaryDir dir;
    PrintRequest file = request;
    file.target = PrintTarget::File;
    file.formatName = u"PDF"_s;
    file.fileName = dir.filePath(u"Report.pdf"_s);
    runOutput(builtInDefinition(), source, file, nullptr, services);
    ASSERT_EQ(shown, QStringList());

    const QList<Word> words = withAscentsOf(wordsOf(printed), wordsOf(file.fileName));
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(words.last().page, 2);
    EXPECT_EQ(expectCaptionsInPlace(words, 0, pages[0]), 70);
    EXPECT_EQ(expectCaptionsInPlace(words, 2, pages[2]), 35);

    // A sheet can come back turned even with its text in place: the printed
    // sheet's ink matches the file's, to a pixel of 0.085 mm.
    const auto sheet = [&dir](const QString& pdf, const QString& name) {
        const QString picture = dir.filePath(name);
        readerOutput(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s,
                                     u"-singlefile"_s, u"-gray"_s, pdf, picture});
        return QImage(picture + u".pgm"_s);
    };
    const QImage printedSheet = sheet(printed, u"printed"_s);
    const QImage writtenSheet = sheet(file.fileName, u"written"_s);
    EXPECT_EQ(printedSheet.size(), writtenSheet.size());
    EXPECT_LT(printedSheet.width(), printedSheet.height());
    const QRect ink = inkOf(printedSheet);
    const QRect expected = inkOf(writtenSheet);
    for (const auto& [got, want] : {std::pair{ink.left(), expected.left()},
                                    {ink.top(), expected.top()},
                                    {ink.right(), expected.right()},
                                    {ink.bottom(), expected.bottom()}})
        EXPECT_LE(std::abs(got - want), 1);
}

} // namespace
} // namespace zimbrel::test
