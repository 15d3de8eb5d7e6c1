#pragma once

#include "labels/layout/Page.h"

#include <QList>

#include <optional>

namespace zimbrel {

// The pages of one run, one at a time in output order, so that a writer holds
// no more of a long run than the page it is on.
class PageStream {
public:
    virtual ~PageStream() = default;

    // The next page to go out, or nothing once the run is over.
    virtual std::optional<Page> next() = 0;

    // Whether no page follows, known before next() says so; false while the
    // stream cannot tell.
    virtual bool isFinished() const { return false; }
};

// A run whose pages already exist.
class PageListStream : public PageStream {
public:
    explicit PageListStream(QList<Page> pages)
        : m_pages(std::move(pages)) {}

    std::optional<Page> next() override {
        if (m_next >= m_pages.size())
            return std::nullopt;
        return m_pages[m_next++];
    }

private:
    QList<Page> m_pages;
    qsizetype m_next = 0;
};

} // namespace zimbrel
