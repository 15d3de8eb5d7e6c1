/*
 * Cuts laid-out pages into the cells of a sheet. entriesOf() makes one entry per picture and one
 * per non-empty text line, and GridAxis turns edges into sorted distinct cell starts and maps a
 * position to its cell. SheetGrid takes its columns from the first page's left edges once; place()
 * then sorts each page's entries by top and left, builds the page's rows from their tops, gives
 * each entry a row and column, pushes an entry that would share the previous one's column to the
 * next, and sets how far right each text may reach.
 */
#include "SheetGrid.h"

#include <algorithm>
#include <limits>

namespace zimbrel {

namespace {

// What takes a cell, with the box it covers on the page.
struct Entry {
    Box box;
    // Index of the item in page.items, and for a text the index of its line.
    qsizetype item = 0;
    int line = 0;
};

QList<Entry> entriesOf(const Page& page) {
    QList<Entry> entries;
    for (qsizetype i = 0; i < page.items.size(); ++i) {
        const auto* text = std::get_if<TextItem>(&page.items[i]);
        if (!text) {
            entries.append({std::get<PictureItem>(page.items[i]).box, i, 0});
            continue;
        }
        for (int line = 0; line < text->lines.size(); ++line) {
            if (text->lines[line].isEmpty())
                continue;
            Box box = text->box;
            if (text->lines.size() > 1) {
                box.top += text->lineHeight * line;
                box.height = text->lineHeight;
            }
            entries.append({box, i, line});
        }
    }
    return entries;
}

Micrometres right(const Box& box) {
    return box.left + box.width;
}

Micrometres bottom(const Box& box) {
    return box.top + box.height;
}

} // namespace

GridAxis::GridAxis(QList<Micrometres> edges, Micrometres end)
    : m_end(end) {
    // Zero is added so the first cell starts at the paper's edge.
    edges.append(Micrometres());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (const Micrometres edge : std::as_const(edges)) {
        // Negative edges are dropped, and so are edges at or past the end unless nothing is kept
        // yet, so the axis always has at least one cell.
        if (edge >= Micrometres() && (edge < end || m_starts.isEmpty()))
            m_starts.append(edge);
    }
}

int GridAxis::cellAt(Micrometres position) const {
    const auto after = std::upper_bound(m_starts.cbegin(), m_starts.cend(), position);
    // upper_bound finds the first start above the position; one before it is the last start at or
    // before it, and positions before the first start go to cell 0. With starts 0, 10, 20: 15
    // gives cell 1, 20 gives cell 2.
    return std::max(0, int(after - m_starts.cbegin()) - 1);
}

SheetGrid::SheetGrid(const Page& first) {
    QList<Micrometres> lefts;
    for (const Entry& entry : entriesOf(first))
        lefts.append(entry.box.left);
    m_columns = GridAxis(std::move(lefts), first.paperWidth);
}

SheetPage SheetGrid::place(const Page& page) const {
    QList<Entry> entries = entriesOf(page);
    // Stable, so entries with the same top and left keep their item and line order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::pair(a.box.top, a.box.left) < std::pair(b.box.top, b.box.left);
    });
    QList<Micrometres> tops;
    Micrometres lowest;
    for (const Entry& entry : std::as_const(entries)) {
        tops.append(entry.box.top);
        lowest = std::max(lowest, bottom(entry.box));
    }
    // Rows end at the lowest item's bottom, but no lower than the paper.
    SheetPage placed{GridAxis(std::move(tops), std::min(lowest, page.paperHeight)), {}};

    for (const Entry& entry : std::as_const(entries)) {
        SheetCell cell;
        cell.row = placed.rows.cellAt(entry.box.top);
        cell.column = m_columns.cellAt(entry.box.left);
        // Within a row a cell never lands on or left of the previous one: two entries both in
        // column 2 become columns 2 and 3.
        if (!placed.cells.isEmpty() && placed.cells.last().row == cell.row)
            cell.column = std::max(cell.column, placed.cells.last().column + 1);
        cell.item = entry.item;
        cell.line = entry.line;
        placed.cells.append(cell);
    }
    for (qsizetype i = 0; i < placed.cells.size(); ++i) {
        SheetCell& cell = placed.cells[i];
        // entries and placed.cells are in the same order, so entries[i] is this cell's entry.
        if (!std::holds_alternative<TextItem>(page.items[cell.item])) {
            cell.lastColumn = cell.column;
            continue;
        }
        const bool neighbour = i + 1 < placed.cells.size() && placed.cells[i + 1].row == cell.row;
        const int free =
            neighbour ? placed.cells[i + 1].column - 1 : std::numeric_limits<int>::max();
        // One micrometre is taken off the right edge so a box ending exactly on a column's start
        // does not reach into that column.
        const int reach = m_columns.cellAt(right(entries[i].box) - Micrometres(1));
        // A text reaches to the column under its right edge, stopped before its right neighbour,
        // and never before its own column.
        cell.lastColumn = std::max(cell.column, std::min(reach, free));
    }
    return placed;
}

} // namespace zimbrel
