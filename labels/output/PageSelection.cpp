#include "PageSelection.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

std::set<int> listedIndices(int pageCount, const QString& listed) {
    static const QRegularExpression item(uR"(^\s*(\d{1,9})\s*(?:-\s*(\d{1,9})\s*)?$)"_s);
    std::set<int> indices;
    for (const QString& part : listed.split(u',')) {
        const QRegularExpressionMatch match = item.match(part);
        if (!match.hasMatch())
            continue;
        const int first = match.captured(1).toInt();
        const int last = match.hasCaptured(2) ? match.captured(2).toInt() : first;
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
