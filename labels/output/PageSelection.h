#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace zimbrel {

enum class PageRange { All, Current, Listed };
enum class PageParity { All, Odd, Even };

// What the print dialog asks for, as it would be printed on paper.
struct PageSelection {
    PageRange range = PageRange::All;
    int currentPage = 0; // counted from 0, for PageRange::Current
    QString listedPages; // "1,3,5-12", page numbers from 1, for PageRange::Listed
    PageParity parity = PageParity::All;
    int copies = 1;       // fewer than one counts as one
    bool collate = false; // whole runs one after another, else each page's copies together
    // The sheet position the run's first label takes, from 1, counted down
    // the first column and then the next: the positions before it are
    // already used.
    int firstLabel = 1;
};

// Which pages a selection keeps, page by page, for a run whose length may not
// be known yet. Listed pages are numbers and ranges "a-b" (either way round)
// separated by commas; items that are neither are left out.
class PageFilter {
public:
    explicit PageFilter(const PageSelection& selection);

    // Whether the page of this index (from 0) is in the range asked for.
    bool inRange(int index) const;
    // In the range and of the parity asked for.
    bool keeps(int index) const;
    // The last index the range reaches; nothing when it goes to the run's end.
    std::optional<int> lastIndex() const;

private:
    QList<std::pair<int, int>> m_ranges; // first and last index; empty for the whole run
    PageParity m_parity;
    bool m_wholeRun;
};

struct SelectedPages {
    QList<int> pages; // indices from 0, in output order, copies included
    QString error;    // the text the user sees when the selection is refused
};

// The pages of a run of `pageCount` pages to output, in order. Pages beyond
// the run are left out, and each page is output once, in page order. A list
// that leaves no page is refused; odd or even pages, counted by page number,
// may leave none, and then none goes out.
SelectedPages selectPages(int pageCount, const PageSelection& selection);

// Whether a page list names at least one page, whatever the run's length: the
// print dialog's check, made before the pages are known.
bool listsAnyPage(const QString& listedPages);

} // namespace zimbrel
