#pragma once

#include "labels/layout/Page.h"

#include <QByteArray>
#include <QList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zimbrel {

// Turns pages into file bytes on as many threads as the machine has cores,
// handed back in page order. The threads keep only a few pages ahead of the
// one taken, so a long run holds no more than those; they stop when the pool
// goes, after the pages they are on.
class PageEncodingPool {
public:
    using Encode = std::function<QByteArray(const Page&)>; // called on the threads

    PageEncodingPool(const QList<Page>& pages, Encode encode);
    ~PageEncodingPool();
    PageEncodingPool(const PageEncodingPool&) = delete;
    PageEncodingPool& operator=(const PageEncodingPool&) = delete;

    // The bytes of the next page in order, once they are ready.
    QByteArray takeNext();

private:
    void work();

    const QList<Page>& m_pages;
    const Encode m_encode;
    std::size_t m_ahead = 1;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<QByteArray> m_bytes;
    std::vector<bool> m_ready;
    qsizetype m_next = 0;  // the next page a thread takes up
    qsizetype m_taken = 0; // the pages handed back
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace zimbrel
