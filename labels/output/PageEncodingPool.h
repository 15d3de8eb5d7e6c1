#pragma once

#include "labels/layout/Page.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zimbrel {

// Turns pages into file bytes on as many threads as the machine has cores,
// handed back in the order the pages came. The pages come one at a time as
// the run makes them, and the caller gives no more than capacity() ahead of
// the bytes it has taken, so a long run holds no more than those few. The
// threads stop when the pool goes, after the pages they are on.
class PageEncodingPool {
public:
    using Encode = std::function<QByteArray(const Page&)>; // called on the threads

    explicit PageEncodingPool(Encode encode);
    ~PageEncodingPool();
    PageEncodingPool(const PageEncodingPool&) = delete;
    PageEncodingPool& operator=(const PageEncodingPool&) = delete;

    // The pages given and not yet taken back that keep every thread busy.
    qsizetype capacity() const { return m_capacity; }

    void add(Page page);
    // The bytes of the earliest page given and not yet taken, once ready.
    QByteArray takeNext();

private:
    void work();

    const Encode m_encode;
    qsizetype m_capacity = 1;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Page> m_waiting;                   // given, not yet taken up by a thread
    std::deque<std::optional<QByteArray>> m_done; // every page given and not taken, in order
    qsizetype m_given = 0;
    qsizetype m_takenUp = 0; // by the threads
    qsizetype m_taken = 0;   // back by the caller
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace zimbrel
