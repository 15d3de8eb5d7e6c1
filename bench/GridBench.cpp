// The main window over 100,000 children: paging the grid, posting an edit
// and inserting or deleting a record must not touch every record.

#include "app/MainWindow.h"
#include "app/RegisterGrid.h"
#include "register/ChildRecord.h"
#include "register/Register.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int recordCount = 100'000;

struct Window {
    Window() {
        QList<zimbrel::Record> records;
        records.reserve(recordCount);
        for (int i = 0; i < recordCount; ++i)
            records.append({u"CRIANÇA %1"_s.arg(i), u"7"_s});
        data = form.findChild<zimbrel::Register*>(u"cdsZimbrel"_s);
        data->open(zimbrel::childFields(), records);
        form.findChild<QTabWidget*>(u"PageControl1"_s)->setCurrentIndex(1);
        grid = form.findChild<zimbrel::RegisterGrid*>(u"DBGrid1"_s);
        form.show();
        QApplication::processEvents();
    }

    zimbrel::MainWindow form;
    zimbrel::Register* data = nullptr;
    zimbrel::RegisterGrid* grid = nullptr;
};

void PageDownAndPaint(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        window.data->moveBy(10);
        window.grid->viewport()->repaint();
    }
}
BENCHMARK(PageDownAndPaint)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void EditPostAndPaint(benchmark::State& state) {
    Window window;
    window.data->moveBy(recordCount / 2);
    for (auto _ : state) {
        window.data->edit();
        window.data->setValue(1, u"8"_s);
        window.data->post();
        window.grid->viewport()->repaint();
    }
}
BENCHMARK(EditPostAndPaint)->Unit(benchmark::kMicrosecond)->Iterations(200);

// What the views do when told of a change, without painting: rows inserted,
// removed or changed cost the grid little, a reset of its model a walk over
// every row.
void EditAndPost(benchmark::State& state) {
    Window window;
    window.data->moveBy(recordCount / 2);
    for (auto _ : state) {
        window.data->edit();
        window.data->setValue(1, u"8"_s);
        window.data->post();
    }
}
BENCHMARK(EditAndPost)->Unit(benchmark::kMicrosecond)->Iterations(200);

void InsertPostAndDelete(benchmark::State& state) {
    Window window;
    window.data->moveBy(recordCount / 2);
    for (auto _ : state) {
        window.data->insert();
        window.data->setValue(0, u"NOVA"_s);
        window.data->post();
        window.data->deleteRecord();
    }
}
BENCHMARK(InsertPostAndDelete)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
