/*
 * Turns the print dialog's page choice into the page indices a run outputs. PageFilter parses the
 * choice once into 0-based inclusive ranges, or marks the whole run, and then answers page by
 * page. selectPages scans the run only up to the filter's last reachable index, collects the kept
 * pages and repeats them for copies. listsAnyPage uses the same parsing, so the dialog's check and
 * the run agree.
 */
#include "PageSelection.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// Each comma-separated item is one number or two joined by a hyphen, at most nine digits so toInt
// cannot overflow: "5-2" gives {1,4}, "0-3" gives {0,2}, and "0" alone is dropped because its
// range ends before page 1.
QList<std::pair<int, int>> listedRanges(const QString& listed) {
    static const QRegularExpression item(uR"(^\s*(\d{1,9})\s*(?:-\s*(\d{1,9})\s*)?$)"_s);
    QList<std::pair<int, int>> ranges;
    for (const QString& part : listed.split(u',')) {
        const QRegularExpressionMatch match = item.match(part);
        if (!match.hasMatch())
            continue;
        const int first = match.captured(1).toInt();
        const int last = match.hasCaptured(2) ? match.captured(2).toInt() : first;
        const int from = std::max(1, std::min(first, last));
        const int to = std::max(first, last);
        if (from <= to)
            ranges.append({from - 1, to - 1});
    }
    return ranges;
}

} // namespace

PageFilter::PageFilter(const PageSelection& selection)
    : m_parity(selection.parity)
    , m_wholeRun(selection.range == PageRange::All) {
    if (selection.range == PageRange::Current && selection.currentPage >= 0)
        m_ranges.append({selection.currentPage, selection.currentPage});
    else if (selection.range == PageRange::Listed)
        m_ranges = listedRanges(selection.listedPages);
}

bool PageFilter::inRange(int index) const {
    return m_wholeRun || std::any_of(m_ranges.begin(), m_ranges.end(), [index](const auto& range) {
               return range.first <= index && index <= range.second;
           });
}

bool PageFilter::keeps(int index) const {
    const bool odd = index % 2 == 0; // page numbers start at 1
    return inRange(index) && (m_parity == PageParity::All || (m_parity == PageParity::Odd) == odd);
}

std::optional<int> PageFilter::lastIndex() const {
    if (m_wholeRun)
        return std::nullopt;
    int last = -1;
    for (const auto& range : m_ranges)
        last = std::max(last, range.second);
    return last;
}

bool listsAnyPage(const QString& listedPages) {
    return !listedRanges(listedPages).isEmpty();
}

SelectedPages selectPages(int pageCount, const PageSelection& selection) {
    const PageFilter filter(selection);
    // A filter with no range reports -1, so end is 0 and nothing is kept; a listed "2-4" on a run
    // of 10 pages stops the scan at index 4.
    const int end = std::min(pageCount, filter.lastIndex().value_or(pageCount - 1) + 1);
    bool anyInRange = false;
    QList<int> run;
    for (int index = 0; index < end; ++index) {
        anyInRange = anyInRange || filter.inRange(index);
        if (filter.keeps(index))
            run.append(index);
    }
    // Only a list none of whose pages exist in the run is refused; a parity that leaves no page
    // gives an empty list with no error.
    if (selection.range == PageRange::Listed && !anyInRange)
        return {{}, u"Nenhuma página informada."_s};
    const int copies = std::max(1, selection.copies);
    QList<int> pages;
    // With kept pages 0,1,2 and two copies, collating gives 0,1,2,0,1,2 and not collating gives
    // 0,0,1,1,2,2.
    if (selection.collate) {
        for (int copy = 0; copy < copies; ++copy)
            pages.append(run);
    } else {
        for (const int index : run)
            pages.append(QList<int>(copies, index));
    }
    return {pages, {}};
}

} // namespace zimbrel
