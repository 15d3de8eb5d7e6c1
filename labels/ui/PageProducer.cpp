/*
 * Runs a layout engine on a worker thread and passes its pages back to the owning thread. The
 * owner calls first() on the record walk itself, and the engine then reads the walk through a
 * wrapper that does not restart it. The owner raises the wanted count under the shared mutex and
 * wakes the worker. The worker makes one page at a time with the mutex released and queues it,
 * posting a single queued call to takeFinishedPages until that call clears the flag.
 * takeFinishedPages moves the pages into the owner's list, emits the signals, and settles
 * completion, errors and stopping.
 */
#include "PageProducer.h"

#include "labels/layout/LayoutEngine.h"
#include "labels/layout/RecordSource.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace zimbrel {

namespace {

// A walk already started on the owner's thread: the engine's own start
// leaves it where it stands.
class StartedWalk : public RecordSource {
public:
    explicit StartedWalk(RecordSource& walk)
        : m_walk(walk) {}

    void first() override {}
    void next() override { m_walk.next(); }
    bool atEnd() const override { return m_walk.atEnd(); }
    int record() const override { return m_walk.record(); }
    int fieldIndex(const QString& name) const override { return m_walk.fieldIndex(name); }
    QString value(int field) const override { return m_walk.value(field); }
    std::unique_ptr<RecordSource> newWalk() const override { return m_walk.newWalk(); }

private:
    RecordSource& m_walk;
};

} // namespace

// What the worker and the owner share, always under the mutex.
struct PageProducer::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    int wanted = 0;   // pages asked for in all
    int produced = 0; // pages made, handed over or not
    QList<Page> finished;
    bool ended = false;
    bool cancelled = false;
    bool quit = false;
    // Set while a queued call to takeFinishedPages is pending, so the worker posts at most one
    // such call however many pages it finishes meanwhile.
    bool ownerCalled = false;
    std::exception_ptr error;
};

PageProducer::PageProducer(const LabelDefinition& definition, RecordSource& records,
                           QObject* parent)
    : QObject(parent)
    , m_definition(definition)
    , m_records(records)
    , m_startedWalk(std::make_unique<StartedWalk>(records))
    , m_engine(std::make_unique<LayoutEngine>(definition, *m_startedWalk))
    , m_shared(std::make_unique<Shared>()) {}

PageProducer::~PageProducer() {
    // Joins the worker before the engine and the shared state it uses are destroyed.
    stopWorker();
}

void PageProducer::stopWorker() {
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->quit = true;
    }
    // Notified after the lock is released; the worker's wait predicate sees quit whatever else it
    // was waiting for.
    m_shared->wake.notify_one();
    if (m_worker.joinable())
        m_worker.join();
}

void PageProducer::restart(const LabelDefinition& definition) {
    stopWorker();
    // A hand-over the old worker asked for may still come: it finds the new
    // run's shared state and takes only that run's pages.
    m_shared = std::make_unique<Shared>();
    m_definition = definition;
    // A fresh engine over the same wrapper reads the new definition; start() below calls first()
    // on the records again.
    m_engine = std::make_unique<LayoutEngine>(m_definition, *m_startedWalk);
    m_pages.clear();
    m_producing = false;
    m_complete = false;
    m_cancelled = false;
    m_error = nullptr;
    start();
}

std::unique_ptr<RecordSource> PageProducer::newWalk() const {
    return m_records.newWalk();
}

void PageProducer::start() {
    m_records.first();
    m_worker = std::thread([this] { work(); });
    produceUpTo(pageStep);
}

void PageProducer::produceUpTo(int count) {
    // Sends no wake before start, after the run ended or was cancelled, or when enough pages
    // already exist.
    if (!m_worker.joinable() || m_complete || m_cancelled || count <= m_pages.size())
        return;
    request(count);
}

void PageProducer::produceAll() {
    produceUpTo(std::numeric_limits<int>::max());
}

void PageProducer::request(int count) {
    {
        const std::lock_guard lock(m_shared->mutex);
        // Keeping the larger count means a smaller later request never lowers what the worker aims
        // for.
        m_shared->wanted = std::max(m_shared->wanted, count);
    }
    m_shared->wake.notify_one();
    m_producing = true;
}

void PageProducer::cancel() {
    if (m_complete || m_cancelled)
        return;
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->cancelled = true;
    }
    m_cancelled = true;
    m_producing = false;
    Q_EMIT productionStopped();
}

void PageProducer::work() {
    std::unique_lock lock(m_shared->mutex);
    for (;;) {
        // Sleeps until asked to quit, or until more pages are wanted and the run has neither ended
        // nor been cancelled. The predicate also absorbs spurious wakeups.
        m_shared->wake.wait(lock, [this] {
            const Shared& s = *m_shared;
            return s.quit || (s.produced < s.wanted && !s.ended && !s.cancelled);
        });
        if (m_shared->quit)
            return;
        // The engine runs with the mutex released, so the owner can request, cancel or take pages
        // meanwhile.
        lock.unlock();
        std::optional<Page> page;
        std::exception_ptr error;
        try {
            page = m_engine->nextPage();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        // A cancel during the page drops its result; back in the wait, only quit can wake the
        // worker then.
        if (m_shared->cancelled)
            continue;
        if (error) {
            m_shared->error = error;
            // An error also sets cancelled, so the worker makes no further page.
            m_shared->cancelled = true;
        } else if (page) {
            m_shared->finished.append(std::move(*page));
            ++m_shared->produced;
        } else {
            // No page and no error means the engine has run out of records.
            m_shared->ended = true;
        }
        if (!m_shared->ownerCalled) {
            m_shared->ownerCalled = true;
            // Called by name: nothing made on this thread is read over there,
            // only what the mutex hands over.
            QMetaObject::invokeMethod(this, "takeFinishedPages", Qt::QueuedConnection);
        }
    }
}

void PageProducer::takeFinishedPages() {
    QList<Page> finished;
    bool ended = false;
    std::exception_ptr error;
    int wanted = 0;
    {
        const std::lock_guard lock(m_shared->mutex);
        // Cleared under the lock, so a page the worker finishes after this swap posts a new call.
        m_shared->ownerCalled = false;
        finished.swap(m_shared->finished);
        ended = m_shared->ended;
        error = m_shared->error;
        wanted = m_shared->wanted;
    }
    // After a cancel, the pages just taken from the shared list are dropped and the owner's list
    // stays as it is.
    if (m_cancelled)
        return;
    for (Page& page : finished) {
        m_pages.append(std::move(page));
        // Each page is announced by its index in the owner's list, counted from 0.
        Q_EMIT pageAdded(int(m_pages.size()) - 1);
    }
    if (error) {
        m_error = error;
        m_cancelled = true;
        m_producing = false;
        Q_EMIT productionStopped();
        Q_EMIT failed();
        return;
    }
    if (ended && !m_complete) {
        // An empty run still shows its paper.
        if (m_pages.isEmpty() && m_definition.noDataBehaviors.contains(NoDataBehavior::BlankPage)) {
            // The blank page takes the paper size from the printer setup and has no content.
            const PrinterSetup& setup = m_definition.printerSetup;
            m_pages.append(Page{setup.paperWidth, setup.paperHeight, {}, {}, {}});
            Q_EMIT pageAdded(0);
        }
        m_complete = true;
    }
    // Stops once the run is complete or the owner's list reaches the largest count asked for.
    // Otherwise later hand-overs keep the production going.
    if (m_producing && (m_complete || m_pages.size() >= wanted)) {
        m_producing = false;
        Q_EMIT productionStopped();
    }
}

} // namespace zimbrel
