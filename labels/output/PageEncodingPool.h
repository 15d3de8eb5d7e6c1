#pragma once

#include "labels/layout/Page.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zimbrel {

// Turns pages into what a writer makes of them (their files' bytes, or the
// files themselves) on as many threads as the machine has cores, handed back
// in the order the pages came. The pages come one at a time as the run makes
// them, and the caller gives no more than capacity() ahead of what it has
// taken, so a long run holds no more than those few. The threads stop when
// the pool goes, after the pages they are on.
template <typename Result> class PageEncodingPool {
public:
    using Encode = std::function<Result(const Page&)>; // called on the threads

    explicit PageEncodingPool(Encode encode)
        : m_encode(std::move(encode)) {
        const int threads = std::max(1, QThread::idealThreadCount());
        // Twice the threads, so none waits while the pages in order are
        // taken.
        m_capacity = 2 * threads;
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back(&PageEncodingPool::work, this);
    }

    ~PageEncodingPool() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    PageEncodingPool(const PageEncodingPool&) = delete;
    PageEncodingPool& operator=(const PageEncodingPool&) = delete;

    // The pages given and not yet taken back that keep every thread busy.
    qsizetype capacity() const { return m_capacity; }

    void add(Page page) {
        {
            const std::lock_guard lock(m_mutex);
            Q_ASSERT(m_given - m_taken < m_capacity);
            m_waiting.push_back(std::move(page));
            m_done.emplace_back();
            ++m_given;
        }
        m_changed.notify_all();
    }

    // What became of the earliest page given and not yet taken, once ready.
    Result takeNext() {
        std::unique_lock lock(m_mutex);
        Q_ASSERT(m_taken < m_given);
        m_changed.wait(lock, [&] { return m_done.front().has_value(); });
        Result result = std::move(*m_done.front());
        m_done.pop_front();
        ++m_taken;
        return result;
    }

private:
    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return m_stopping || !m_waiting.empty(); });
            if (m_stopping)
                return;
            const Page page = std::move(m_waiting.front());
            m_waiting.pop_front();
            const qsizetype index = m_takenUp++;
            lock.unlock();
            Result result = m_encode(page);
            lock.lock();
            m_done[std::size_t(index - m_taken)] = std::move(result);
            m_changed.notify_all();
        }
    }

    const Encode m_encode;
    qsizetype m_capacity = 1;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Page> m_waiting;               // given, not yet taken up by a thread
    std::deque<std::optional<Result>> m_done; // every page given and not taken, in order
    qsizetype m_given = 0;
    qsizetype m_takenUp = 0; // by the threads
    qsizetype m_taken = 0;   // back by the caller
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace zimbrel
