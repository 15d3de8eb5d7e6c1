#pragma once

#include "labels/definition/LabelDefinition.h"
#include "labels/layout/Page.h"

#include <QList>
#include <QObject>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace zimbrel {

class LayoutEngine;
class RecordSource;

// Produces the pages of one preview on a worker thread of its own, on
// request, and hands each finished page to the thread that owns it.
//
// The walk starts on the owner's thread, where it may open the register and
// complete the pending edit, and takes its snapshot of the records there.
// The worker then reads that snapshot only: it never touches the register,
// and the preview being modal, no one changes the register meanwhile.
class PageProducer : public QObject {
    Q_OBJECT

public:
    // Pages made ahead of the one in view, and the step to go further.
    static constexpr int pageStep = 100;

    PageProducer(const LabelDefinition& definition, RecordSource& records,
                 QObject* parent = nullptr);
    ~PageProducer() override;
    PageProducer(const PageProducer&) = delete;
    PageProducer& operator=(const PageProducer&) = delete;

    // Starts the walk here and asks for the first step. An error in starting
    // leaves the producer idle and reaches the caller.
    void start();
    // Asks for pages until `count` exist or the run ends.
    void produceUpTo(int count);
    void produceAll();
    // Stops at the next page; no further page comes.
    void cancel();
    // Drops the pages and starts again for the definition given, the paper
    // of another printer: from the walk's first record, the first step.
    void restart(const LabelDefinition& definition);

    const LabelDefinition& definition() const { return m_definition; }
    // A walk of its own over the records the pages come from.
    std::unique_ptr<RecordSource> newWalk() const;

    const QList<Page>& pages() const { return m_pages; }
    bool isProducing() const { return m_producing; }
    // Every page of the run exists.
    bool isComplete() const { return m_complete; }
    bool isCancelled() const { return m_cancelled; }
    // The error that stopped the production, if one did.
    std::exception_ptr error() const { return m_error; }

Q_SIGNALS:
    void pageAdded(int index);
    // Production has stopped: the run is complete, the pages asked for
    // exist, or it was cancelled (by the user or by an error).
    void productionStopped();
    void failed();

private Q_SLOTS:
    void takeFinishedPages();

private:
    struct Shared;

    void work();
    void stopWorker();
    void request(int count);

    LabelDefinition m_definition;
    RecordSource& m_records;
    std::unique_ptr<RecordSource> m_startedWalk;
    std::unique_ptr<LayoutEngine> m_engine;
    std::unique_ptr<Shared> m_shared;
    std::thread m_worker;

    // The owner's view of the production.
    QList<Page> m_pages;
    bool m_producing = false;
    bool m_complete = false;
    bool m_cancelled = false;
    std::exception_ptr m_error;
};

} // namespace zimbrel
