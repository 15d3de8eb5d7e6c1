#include "PageEncodingPool.h"

#include <QThread>

#include <algorithm>

namespace zimbrel {

PageEncodingPool::PageEncodingPool(const QList<Page>& pages, Encode encode)
    : m_pages(pages)
    , m_encode(std::move(encode))
    , m_bytes(std::size_t(pages.size()))
    , m_ready(std::size_t(pages.size())) {
    const int threads = int(std::min<qsizetype>(std::max(1, QThread::idealThreadCount()),
                                                std::max<qsizetype>(1, pages.size())));
    // Twice the threads ahead, so none waits while the pages in order are
    // written out.
    m_ahead = std::size_t(2 * threads);
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back(&PageEncodingPool::work, this);
}

PageEncodingPool::~PageEncodingPool() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

QByteArray PageEncodingPool::takeNext() {
    std::unique_lock lock(m_mutex);
    const auto index = std::size_t(m_taken);
    m_changed.wait(lock, [&] { return bool(m_ready[index]); });
    ++m_taken;
    QByteArray bytes = std::exchange(m_bytes[index], QByteArray());
    lock.unlock();
    m_changed.notify_all();
    return bytes;
}

void PageEncodingPool::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] {
            return m_stopping || m_next >= m_pages.size() ||
                   std::size_t(m_next - m_taken) < m_ahead;
        });
        if (m_stopping || m_next >= m_pages.size())
            return;
        const qsizetype index = m_next++;
        lock.unlock();
        QByteArray bytes = m_encode(m_pages[index]);
        lock.lock();
        m_bytes[std::size_t(index)] = std::move(bytes);
        m_ready[std::size_t(index)] = true;
        m_changed.notify_all();
    }
}

} // namespace zimbrel
