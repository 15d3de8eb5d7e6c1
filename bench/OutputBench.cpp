// File output speed and memory. PDF: 10,000 children (1,000 pages) through
// the program's own path (a register read from its data file, the layout
// engine over it, the pages streamed to the PDF writer) against a floor that
// draws the same items from a list laid out beforehand, untimed, with
// QPainter::drawText at a point and drawImage, no clipping and no text
// layout, to a QPdfWriter on a file (goals: at most 1.3 times its time and
// 1.2 times its size). Memory: the peak resident size's growth over a run of
// 1,000 and of 10,000 children, each in a fresh process of its own (goal:
// flat). PNG: 1,000 children (100 pages) at 150 dpi against a floor that
// renders and saves one page after another on one thread (goal: at most 0.7
// times). Offscreen; times are medians of three.

#include "Measures.h"
#include "OutputRuns.h"
#include "PdfFloor.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/output/PageImage.h"
#include "labels/output/PictureOutput.h"
#include "labels/output/SelectedPageStream.h"
#include "register/Register.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace zimbrel;

// The floors' pages, laid out beforehand.
QList<Page> allPages(const LabelDefinition& definition, Register& data) {
    RegisterRecordSource records(data, definition.dataPipeline);
    SelectedPageStream stream(definition, records, {});
    QList<Page> pages;
    while (std::optional<Page> page = stream.next())
        pages.append(std::move(*page));
    return pages;
}

std::vector<FloorPage> floorPages(const QList<Page>& pages) {
    std::vector<FloorPage> floor;
    for (const Page& page : pages)
        floor.push_back(floorPage(page));
    return floor;
}

void writeFloorPdf(const std::vector<FloorPage>& pages, QSizeF paper, const QString& path) {
    FloorPdf pdf(path, paper);
    for (const FloorPage& page : pages)
        pdf.draw(page);
}

void writeFloorPictures(const QList<Page>& pages, const QString& folder) {
    for (qsizetype i = 0; i < pages.size(); ++i)
        pageImage(pages[i], PictureOutput::dotsPerInch)
            .save(u"%1/Floor-%2.png"_s.arg(folder).arg(i + 1), "PNG");
}

void comparePdf(const QTemporaryDir& dir) {
    constexpr int count = 10000;
    Register data;
    openChildren(data, dir, count);
    const LabelDefinition definition = builtInDefinition();
    const QList<Page> pages = allPages(definition, data);
    const auto floor = floorPages(pages);
    const QSizeF paper(pages[0].paperWidth.millimetres(), pages[0].paperHeight.millimetres());
    const QString ours = dir.filePath(u"Report.pdf"_s);
    const QString floorPath = dir.filePath(u"Floor.pdf"_s);
    // Fonts and the writers' first use, outside the figures.
    writeFloorPdf(floor, paper, floorPath);
    std::vector<double> ourTimes;
    std::vector<double> floorTimes;
    for (int run = 0; run < 3; ++run) {
        ourTimes.push_back(milliseconds([&] { writeOurs(u"PDF"_s, definition, data, ours); }));
        floorTimes.push_back(milliseconds([&] { writeFloorPdf(floor, paper, floorPath); }));
    }
    const double ourTime = median(ourTimes);
    const double floorTime = median(floorTimes);
    const double ourSize = double(QFileInfo(ours).size()) / 1024;
    const double floorSize = double(QFileInfo(floorPath).size()) / 1024;
    std::printf("PDF, 10,000 children: ours %8.0f ms, floor %8.0f ms, %.2f times (goal 1.3)\n",
                ourTime, floorTime, ourTime / floorTime);
    std::printf("PDF size:             ours %8.0f kB, floor %8.0f kB, %.2f times (goal 1.2)\n",
                ourSize, floorSize, ourSize / floorSize);
}

void comparePng(const QTemporaryDir& dir) {
    constexpr int count = 1000;
    Register data;
    openChildren(data, dir, count);
    const LabelDefinition definition = builtInDefinition();
    const QList<Page> pages = allPages(definition, data);
    const QString folder = dir.filePath(u"pictures"_s);
    QDir().mkpath(folder);
    writeFloorPictures(pages.mid(0, 1), folder);
    std::vector<double> ourTimes;
    std::vector<double> floorTimes;
    for (int run = 0; run < 3; ++run) {
        ourTimes.push_back(milliseconds(
            [&] { writeOurs(u"PNG"_s, definition, data, folder + u"/Report.png"_s); }));
        floorTimes.push_back(milliseconds([&] { writeFloorPictures(pages, folder); }));
    }
    const double ourTime = median(ourTimes);
    const double floorTime = median(floorTimes);
    std::printf("PNG, 1,000 children:  ours %8.0f ms, floor %8.0f ms, %.2f times (goal 0.7, "
                "%d cores)\n",
                ourTime, floorTime, ourTime / floorTime, QThread::idealThreadCount());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (const std::optional<int> exitCode = runPeakRequest(arguments))
        return *exitCode;

    const QTemporaryDir dir;
    comparePdf(dir);
    const double few = peakGrowthInOwnProcess(u"PDF"_s, 1000);
    const double many = peakGrowthInOwnProcess(u"PDF"_s, 10000);
    std::printf("PDF peak memory growth over the run, each in a fresh process: 1,000 children "
                "%.1f MiB, 10,000 children %.1f MiB\n",
                few, many);
    comparePng(dir);
    return 0;
}
