// Label output speed: lay out and draw 10,000 children (1,000 pages) into a
// PDF, against a floor that draws the same sixteen items per label from a
// ready list, with no definition, record source or layout. The peak memory
// of each run is reported (VmHWM, reset before each run) so that runs of 100
// and 1,000 pages show whether it grows with the page count.

#include "Measures.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/LayoutEngine.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/layout/ReportFont.h"
#include "labels/render/PagedDevicePainter.h"
#include "register/ChildRecord.h"
#include "register/Register.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// Resets the peak to the present size and returns that size.
double resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusMiB("VmRSS:");
}

// How far the peak rose above `start` while the runs went on.
void reportPeakGrowth(benchmark::State& state, double start) {
    state.counters["peakMiB"] = statusMiB("VmHWM:");
    state.counters["growthMiB"] = statusMiB("VmHWM:") - start;
}

// The floor's writer, set up as the label pages set theirs.
std::unique_ptr<QPdfWriter> pdfWriter(const QString& path) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setPageSize(QPageSize(QSizeF(210.079, 297.127), QPageSize::Millimeter, QString(),
                                  QPageSize::ExactMatch));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    return writer;
}

void LabelsToPdf(benchmark::State& state) {
    const int count = int(state.range(0)) * 10;
    zimbrel::Register data;
    data.open(zimbrel::childFields(), sameChildren(count));
    const zimbrel::LabelDefinition definition = zimbrel::builtInDefinition();
    QTemporaryDir dir;
    const double start = resetPeakMemory();
    int pages = 0;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(u"labels.pdf"_s));
        zimbrel::RegisterRecordSource source(data, definition.dataPipeline);
        zimbrel::LayoutEngine engine(definition, source);
        zimbrel::PagedDevicePainter painter(writer);
        pages = 0;
        while (auto page = engine.nextPage()) {
            painter.paint(*page);
            ++pages;
        }
        painter.end();
    }
    state.counters["pages"] = pages;
    reportPeakGrowth(state, start);
}
BENCHMARK(LabelsToPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// What a label is once laid out, in device units: ready to paint.
struct FloorItem {
    QRectF box;
    QString text;
    bool bold = false;
    bool picture = false;
};

void FloorPdf(benchmark::State& state) {
    const int count = int(state.range(0)) * 10;
    const QImage emblem = QImage::fromData(zimbrel::emblemPng());
    const QList<zimbrel::Record> records = sameChildren(count);
    QTemporaryDir dir;
    // The label's sixteen items at 1200 dpi, text from the record, as a
    // program with one fixed layout would draw them.
    const double unit = 1200 / 25400.0;
    const auto rect = [unit](int x, int y, int w, int h) {
        return QRectF(x * unit, y * unit, w * unit, h * unit);
    };
    const struct {
        int field; // -1: caption, -2: picture, -3: verse
        QString caption;
        int x, y, w, h;
    } layout[] = {
        {-2, {}, 76729, 10319, 19315, 20373}, {-1, u"Nome:"_s, 1852, 1852, 14817, 4763},
        {0, {}, 17198, 1852, 73290, 4763},    {-1, u"Idade:"_s, 1852, 14552, 11642, 4763},
        {1, {}, 14023, 14552, 7408, 4763},    {-1, u"Calçado:"_s, 25400, 14552, 16404, 4763},
        {3, {}, 43127, 14552, 7408, 4763},    {-1, u"Calça:"_s, 53711, 14552, 10848, 4763},
        {4, {}, 65881, 14552, 7408, 4763},    {-1, u"Blusa:"_s, 2381, 24077, 12171, 4763},
        {5, {}, 15610, 24077, 7408, 4763},    {-1, u"Escolaridade:"_s, 1852, 34131, 26458, 4763},
        {6, {}, 30427, 34131, 32808, 4763},   {-1, u"Sexo:"_s, 25400, 24077, 11113, 4763},
        {7, {}, 37042, 24077, 32808, 4763},   {-3, {}, 2381, 45244, 93927, 8996},
    };
    const QStringList verse{u"\"Ensina a criança no Caminho em que deve andar, e mesmo quando "
                            u"for idoso não se desviará"_s,
                            u"dele.\" Provérbios 22:6"_s};
    QList<QList<FloorItem>> labels;
    for (int k = 0; k < count; ++k) {
        const int x = k % 10 < 5 ? 4572 : 106172;
        const int y = 6604 + k % 5 * 56896;
        QList<FloorItem> items;
        for (const auto& e : layout) {
            const QRectF box = rect(x + e.x, y + e.y, e.w, e.h);
            if (e.field == -3) {
                for (int line = 0; line < 2; ++line)
                    items.append({box.adjusted(0, line * 3150 * unit, 0, 0), verse[line]});
            } else {
                items.append({box, e.field >= 0 ? records[k][e.field] : e.caption, e.field >= 0,
                              e.field == -2});
            }
        }
        labels.append(items);
    }
    zimbrel::ElementFont arial{u"Arial"_s, 12, false, false, false, false, 0, 1};
    const QFont regular = zimbrel::reportFont(arial);
    arial.bold = true;
    const QFont bold = zimbrel::reportFont(arial);
    arial = {u"Arial"_s, 8, false, false, false, false, 0, 1};
    const QFont small = zimbrel::reportFont(arial);
    const double start = resetPeakMemory();
    for (auto _ : state) {
        const auto writer = pdfWriter(dir.filePath(u"floor.pdf"_s));
        QPainter painter(writer.get());
        for (int k = 0; k < count; ++k) {
            if (k > 0 && k % 10 == 0)
                writer->newPage();
            for (const FloorItem& item : labels[k]) {
                painter.setClipRect(item.box);
                if (item.picture) {
                    painter.drawImage(item.box, emblem);
                    continue;
                }
                painter.setFont(item.box.height() > 4763 * unit ? small
                                : item.bold                     ? bold
                                                                : regular);
                painter.drawText(item.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                                 item.text);
            }
        }
    }
    reportPeakGrowth(state, start);
}
BENCHMARK(FloorPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
