// The print preview's speed: the time from showing the preview to its first
// page painted, for 10 and for 100,000 children in the same run (the first
// page must not wait for the rest: goal at most 1.2 times); the time to paint
// one screen of the continuous display at 100 % and one column of thumbnails,
// anywhere in 10,000 pages (goal under 16 ms, one frame at 60 Hz); and the
// peak memory of a preview that has produced all 10,000 pages. Offscreen.

#include "Measures.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/ui/PageView.h"
#include "labels/ui/PreviewWindow.h"
#include "labels/ui/ThumbnailView.h"
#include "register/ChildRecord.h"
#include "register/Register.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace zimbrel;

void ignoreErrors(QWidget*, const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
}

// Notes when the page view first paints with a page to paint.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const PreviewWindow& window)
        : m_window(window) {}
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_window.producer().pages().isEmpty())
            QTimer::singleShot(0, this, [this] { painted = true; });
        return false;
    }

private:
    const PreviewWindow& m_window;
};

void closeWhenIdle(PreviewWindow& window) {
    (void)QTest::qWaitFor([&] { return !window.producer().isProducing(); }, 600000);
    window.close();
}

// Milliseconds from showing the preview to its first page painted.
double firstPageMilliseconds(Register& data) {
    const LabelDefinition definition = builtInDefinition();
    RegisterRecordSource records(data, definition.dataPipeline);
    PreviewWindow window(definition, records, ignoreErrors);
    FirstPaint watch(window);
    window.findChild<PageView*>(u"pageView"_s)->viewport()->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    window.show();
    (void)QTest::qWaitFor([&] { return watch.painted; }, 600000);
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    closeWhenIdle(window);
    return elapsed;
}

// Milliseconds to paint the widget's whole viewport once, at its worst over
// a few places in the pages.
template <typename Move> double paintMilliseconds(QAbstractScrollArea& view, Move moveTo) {
    double worst = 0;
    for (int page : {0, 2500, 5000, 7500, 9999}) {
        moveTo(page);
        std::vector<double> times;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer clock;
            clock.start();
            view.viewport()->repaint();
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        worst = std::max(worst, median(times));
    }
    return worst;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The preview keeps its placement in a home of the bench's own.
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QApplication application(argc, argv);

    Register few;
    few.open(childFields(), sameChildren(10));
    Register many;
    many.open(childFields(), sameChildren(100000));
    std::vector<double> fewTimes;
    std::vector<double> manyTimes;
    for (int run = 0; run < 7; ++run) {
        fewTimes.push_back(firstPageMilliseconds(few));
        manyTimes.push_back(firstPageMilliseconds(many));
    }
    const double fewMedian = median(fewTimes);
    const double manyMedian = median(manyTimes);
    std::printf("first page painted, 10 children:      %7.2f ms (median of 7)\n", fewMedian);
    std::printf("first page painted, 100,000 children: %7.2f ms (median of 7), %.2f times\n",
                manyMedian, manyMedian / fewMedian);

    const double before = statusMiB("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";
    const LabelDefinition definition = builtInDefinition();
    RegisterRecordSource records(many, definition.dataPipeline);
    PreviewWindow window(definition, records, ignoreErrors);
    window.resize(1280, 1000);
    window.show();
    (void)QTest::qWaitFor([&] { return !window.producer().pages().isEmpty(); }, 600000);
    window.findChild<QAction*>(u"lastPageCommand"_s)->trigger();
    (void)QTest::qWaitFor([&] { return window.producer().isComplete(); }, 600000);
    std::printf("pages produced: %lld; peak memory %.1f MiB (%.1f MiB above the register)\n",
                static_cast<long long>(window.producer().pages().size()), statusMiB("VmHWM:"),
                statusMiB("VmHWM:") - before);

    auto& view = *window.findChild<PageView*>(u"pageView"_s);
    window.findChild<QAction*>(u"continuousCommand"_s)->trigger();
    window.findChild<QAction*>(u"actualSizeCommand"_s)->trigger();
    std::printf("one screen of continuous display at 100 %% (%dx%d): %.2f ms at worst\n",
                view.viewport()->width(), view.viewport()->height(),
                paintMilliseconds(view, [&](int page) { view.goToPage(page); }));
    auto& thumbnails = *window.findChild<ThumbnailView*>(u"thumbnails"_s);
    std::printf("one column of thumbnails (%dx%d): %.2f ms at worst\n",
                thumbnails.viewport()->width(), thumbnails.viewport()->height(),
                paintMilliseconds(thumbnails, [&](int page) { thumbnails.setCurrentPage(page); }));
    window.close();
    return 0;
}
