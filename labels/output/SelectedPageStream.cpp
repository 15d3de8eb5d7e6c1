/*
 * Hands out the selected pages of a run, copies included, each taken from a walk that a fresh
 * PageStream makes and kept or dropped by its index in that walk. next() first gives out the held
 * page of an uncollated copy, then asks nextSelected(), which skips the pages the filter drops.
 * nextOfWalk() lays pages out lazily, stops once the walk passes the filter's last listed index,
 * and settles the page count the first time a walk ends. Collated copies clear the walk and its
 * index and start it again.
 */
#include "SelectedPageStream.h"

#include "core/UserError.h"
#include "labels/layout/LayoutEngine.h"

#include <algorithm>

namespace zimbrel {

namespace {

// A walk that lays pages out from the records with a layout engine, leaving the first positions
// empty.
class LaidOutPages : public PageStream {
public:
    LaidOutPages(const LabelDefinition& definition, RecordSource& records, int emptyPositions)
        : m_engine(definition, records, emptyPositions) {}

    std::optional<Page> next() override { return m_engine.nextPage(); }
    bool isFinished() const override { return m_engine.isFinished(); }

private:
    LayoutEngine m_engine;
};

} // namespace

SelectedPageStream::SelectedPageStream(PageWalks walks, const PageSelection& selection)
    : m_walks(std::move(walks))
    , m_selection(selection)
    , m_filter(selection)
    , m_copies(std::max(1, selection.copies)) {}

// The first label counts from 1, so firstLabel 3 leaves 2 empty positions before the first record.
SelectedPageStream::SelectedPageStream(const LabelDefinition& definition, RecordSource& records,
                                       const PageSelection& selection)
    : SelectedPageStream(
          [definition, &records, emptyPositions = selection.firstLabel - 1] {
              return std::make_unique<LaidOutPages>(definition, records, emptyPositions);
          },
          selection) {}

SelectedPageStream::~SelectedPageStream() = default;

std::optional<Page> SelectedPageStream::next() {
    if (m_repeatsLeft > 0) {
        --m_repeatsLeft;
        ++m_pagesOut;
        return m_repeated;
    }
    std::optional<Page> page = nextSelected();
    // Only a collated run walks again, and only while copies remain and a page has gone out: with
    // 3 copies m_collatedCopy goes to 1, then 2, and 3 stops it; a selection that kept nothing
    // never rewalks.
    while (!page && m_selection.collate && ++m_collatedCopy < m_copies && m_pagesOut > 0) {
        m_walk.reset();
        m_walkIndex = 0;
        page = nextSelected();
    }
    if (!page)
        return std::nullopt;
    // Uncollated, the page is held and handed out copies - 1 more times before the walk moves on:
    // with 3 copies, the page and then two repeats.
    if (!m_selection.collate && m_copies > 1) {
        m_repeated = page;
        m_repeatsLeft = m_copies - 1;
    }
    ++m_pagesOut;
    return page;
}

// The next page of the walk that the selection keeps.
std::optional<Page> SelectedPageStream::nextSelected() {
    while (std::optional<Page> page = nextOfWalk()) {
        // nextOfWalk() has already moved the index past the page it returned, so that page's index
        // is one less.
        if (m_filter.keeps(m_walkIndex - 1))
            return page;
    }
    return std::nullopt;
}

std::optional<Page> SelectedPageStream::nextOfWalk() {
    const std::optional<int> last = m_filter.lastIndex();
    std::optional<Page> page;
    // Past the last listed index no page is laid out, so a listed range ends the walk early.
    if (!last || m_walkIndex <= *last) {
        if (!m_walk)
            m_walk = m_walks();
        page = m_walk->next();
        if (page)
            ++m_walkIndex;
    }
    const bool walkEnded = !page || m_walk->isFinished() || (last && m_walkIndex > *last);
    // The count is taken once, from the first walk's end; selectPages() turns the walk's page
    // total and the selection into the pages kept, and a selection it refuses is raised as a
    // UserError.
    if (!m_pageCount && walkEnded) {
        const SelectedPages selected = selectPages(m_walkIndex, m_selection);
        if (!selected.error.isEmpty())
            throw UserError(selected.error);
        m_pageCount = int(selected.pages.size());
    }
    return page;
}

} // namespace zimbrel
