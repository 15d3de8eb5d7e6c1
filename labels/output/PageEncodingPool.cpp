/*
 * Encodes pages on worker threads and returns the results in the order the pages were given. A
 * page goes into m_waiting when added, and a result slot is reserved for it in m_done at the same
 * time. Each worker takes a page, encodes it without holding the lock, and fills the page's slot.
 * takeNext waits until the front slot is filled.
 */
#include "PageEncodingPool.h"

#include <QThread>

#include <algorithm>

namespace zimbrel {

PageEncodingPool::PageEncodingPool(Encode encode)
    : m_encode(std::move(encode)) {
    const int threads = std::max(1, QThread::idealThreadCount());
    // Twice the threads, so none waits while the pages in order are written
    // out.
    m_capacity = 2 * threads;
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back(&PageEncodingPool::work, this);
}

PageEncodingPool::~PageEncodingPool() {
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock so that no worker misses it between checking and waiting.
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void PageEncodingPool::add(Page page) {
    {
        const std::lock_guard lock(m_mutex);
        Q_ASSERT(m_given - m_taken < m_capacity);
        m_waiting.push_back(std::move(page));
        m_done.emplace_back();
        ++m_given;
    }
    m_changed.notify_all();
}

QByteArray PageEncodingPool::takeNext() {
    std::unique_lock lock(m_mutex);
    Q_ASSERT(m_taken < m_given);
    m_changed.wait(lock, [&] { return m_done.front().has_value(); });
    QByteArray bytes = std::move(*m_done.front());
    m_done.pop_front();
    ++m_taken;
    return bytes;
}

void PageEncodingPool::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_stopping || !m_waiting.empty(); });
        // Stopping is checked first, so queued pages that were never started are dropped.
        if (m_stopping)
            return;
        const Page page = std::move(m_waiting.front());
        m_waiting.pop_front();
        const qsizetype index = m_takenUp++;
        lock.unlock();
        QByteArray bytes = m_encode(page);
        lock.lock();
        // Slot = position among the pages not yet taken. For example, with 2 taken, page 3 fills
        // slot 1.
        m_done[std::size_t(index - m_taken)] = std::move(bytes);
        m_changed.notify_all();
    }
}

} // namespace zimbrel
