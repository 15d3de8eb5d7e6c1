#pragma once

#include "labels/layout/Page.h"

#include <QList>

namespace zimbrel {

// One direction of a sheet cut into cells: a cell starts at 0 and at every
// distinct edge given, and reaches the next cell's start, the last `end`.
class GridAxis {
public:
    GridAxis() = default;
    GridAxis(QList<Micrometres> edges, Micrometres end);

    int count() const { return int(m_starts.size()); }
    Micrometres start(int cell) const { return m_starts[cell]; }
    Micrometres end(int cell) const { return cell + 1 < count() ? m_starts[cell + 1] : m_end; }
    // The last cell that starts at or before the position.
    int cellAt(Micrometres position) const;

private:
    QList<Micrometres> m_starts;
    Micrometres m_end;
};

// A line of a text, or a picture, in a cell of a report sheet.
struct SheetCell {
    int row = 0; // among the page's rows
    int column = 0;
    // The last column of the text's box before another cell of its row: the
    // range a line centred or to the right is aligned in. The cell's own for
    // a picture.
    int lastColumn = 0;
    qsizetype item = 0; // in the page's items
    int line = 0;       // of the text
};

// A page's rows, from the paper's top, and its cells in row order.
struct SheetPage {
    GridAxis rows;
    QList<SheetCell> cells; // by row, then column
};

// The cells of a sheet that shows pages as they are laid out, a page below
// the other: columns start at the distinct left edges of the items and rows
// at their distinct top edges, so that every item begins where its cell
// begins and no two share one. Each line of a text gets a row of its own, so
// lines break where the page breaks them, not where the reader's fonts would,
// and no cell spans rows (which a sheet written row after row cannot merge).
class SheetGrid {
public:
    // Every page of a run is laid out from one definition, so the first
    // page's items give the columns of all; an item of a later page whose
    // left edge starts no column goes in the column that holds it, or the
    // next free one of its row.
    explicit SheetGrid(const Page& first);

    const GridAxis& columns() const { return m_columns; }
    SheetPage place(const Page& page) const;

private:
    GridAxis m_columns;
};

} // namespace zimbrel
