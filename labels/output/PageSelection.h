#pragma once

#include <QList>
#include <QString>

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
};

struct SelectedPages {
    QList<int> pages; // indices from 0, in output order, copies included
    QString error;    // the text the user sees when the selection is refused
};

// The pages of a run of `pageCount` pages to output, in order. Listed pages
// are numbers and ranges "a-b" (either way round) separated by commas; items
// that are neither and pages beyond the run are left out, and each page is
// output once, in page order. A list that leaves no page is refused; odd or
// even pages, counted by page number, may leave none, and then none goes out.
SelectedPages selectPages(int pageCount, const PageSelection& selection);

// Whether a page list names at least one page, whatever the run's length: the
// print dialog's check, made before the pages are known.
bool listsAnyPage(const QString& listedPages);

} // namespace zimbrel
