#include "PageSelection.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

struct ListedItem {
    int first = 0;
    int last = 0;
};

// The listed numbers and ranges, as written, leaving out what is neither.
QList<ListedItem> listedItems(const QString& listed) {
    static const QRegularExpression item(uR"(^\s*(\d{1,9})\s*(?:-\s*(\d{1,9})\s*)?$)"_s);
    QList<ListedItem> items;
    for (const QString& part : listed.split(u',')) {
        const QRegularExpressionMatch match = item.match(part);
        if (!match.hasMatch())
            continue;
        const int first = match.captured(1).toInt();
        items.append({first, match.hasCaptured(2) ? match.captured(2).toInt() : first});
    }
    return items;
}

std::set<int> listedIndices(int pageCount, const QString& listed) {
    std::set<int> indices;
    for (const auto& [first, last] : listedItems(listed)) {
        for (int number = std::max(1, std::min(first, last));
             number <= std::min(pageCount, std::max(first, last)); ++number)
            indices.insert(number - 1);
    }
    return indices;
}

std::set<int> rangeIndices(int pageCount, const PageSelection& selection) {
    switch (selection.range) {
    case PageRange::Current:
        if (selection.currentPage >= 0 && selection.currentPage < pageCount)
            return {selection.currentPage};
        return {};
    case PageRange::Listed:
        return listedIndices(pageCount, selection.listedPages);
    case PageRange::All:
        break;
    }
    std::set<int> all;
    for (int index = 0; index < pageCount; ++index)
        all.insert(all.end(), index);
    return all;
}

bool keeps(PageParity parity, int index) {
    const bool odd = index % 2 == 0; // page numbers start at 1
    return parity == PageParity::All || (parity == PageParity::Odd) == odd;
}

} // namespace

bool listsAnyPage(const QString& listedPages) {
    return std::ranges::any_of(listedItems(listedPages), [](const ListedItem& item) {
        return std::max(item.first, item.last) >= 1;
    });
}

SelectedPages selectPages(int pageCount, const PageSelection& selection) {
    const std::set<int> inRange = rangeIndices(pageCount, selection);
    if (selection.range == PageRange::Listed && inRange.empty())
        return {{}, u"Nenhuma página informada."_s};
    QList<int> run;
    for (const int index : inRange) {
        if (keeps(selection.parity, index))
            run.append(index);
    }
    const int copies = std::max(1, selection.copies);
    QList<int> pages;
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
