#pragma once

#include "PageSelection.h"
#include "PageStream.h"
#include "labels/definition/LabelDefinition.h"

#include <functional>
#include <memory>
#include <optional>

namespace zimbrel {

class RecordSource;

// Starts a walk through all the pages of a run, from its first.
using PageWalks = std::function<std::unique_ptr<PageStream>()>;

// The selected pages of a run, copies included, taken from a walk as they go
// out: no more of the run is held than the page going out. Collated copies
// walk the run again; a listed range ends the walk after its last page. How
// many pages go out is known once a walk has ended.
class SelectedPageStream : public PageStream {
public:
    SelectedPageStream(PageWalks walks, const PageSelection& selection);
    // Pages laid out anew from the records on every walk.
    SelectedPageStream(const LabelDefinition& definition, RecordSource& records,
                       const PageSelection& selection);
    ~SelectedPageStream() override;
    SelectedPageStream(const SelectedPageStream&) = delete;
    SelectedPageStream& operator=(const SelectedPageStream&) = delete;

    // Raises the walk's errors; a listed range that reaches no page of the
    // run is refused as the print dialog refuses an empty one.
    std::optional<Page> next() override;

    // Pages handed out so far, and how many the run hands out once known.
    int pagesOut() const { return m_pagesOut; }
    std::optional<int> pageCount() const { return m_pageCount; }

private:
    std::optional<Page> nextOfWalk();
    std::optional<Page> nextSelected();

    PageWalks m_walks;
    PageSelection m_selection;
    PageFilter m_filter;
    int m_copies;
    std::unique_ptr<PageStream> m_walk;
    int m_walkIndex = 0;            // index of the next page of the walk
    std::optional<int> m_pageCount; // known once the first walk has ended
    int m_collatedCopy = 0;
    std::optional<Page> m_repeated; // a page whose uncollated copies are going out
    int m_repeatsLeft = 0;
    int m_pagesOut = 0;
};

} // namespace zimbrel
