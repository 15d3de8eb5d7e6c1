#include "ReportTextOutput.h"

#include "OutputError.h"
#include "PageStream.h"
#include "core/AtomicFile.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// A line printer's condensed pitch: 18 characters and 6 lines to the inch.
constexpr double cellWidth = 25400.0 / 18;
constexpr double cellHeight = 25400.0 / 6;

int cellsIn(Micrometres length, double cell) {
    return int(length.value() / cell);
}

class CharacterGrid {
public:
    CharacterGrid(Micrometres width, Micrometres height)
        : m_columns(std::max(1, cellsIn(width, cellWidth)))
        , m_rows(std::max(1, cellsIn(height, cellHeight)))
        , m_cells(qsizetype(m_columns) * m_rows, U' ') {}

    // A line of `text` on the row, within the box's columns as the alignment
    // places it; what does not fit the box is cut, as the box clips it on
    // paper.
    void place(const QString& text, const Box& box, TextAlignment alignment, int row) {
        const int first = int(std::lround(box.left.value() / cellWidth));
        const int room = std::max(0, cellsIn(box.width, cellWidth));
        if (row < 0 || row >= m_rows)
            return;
        const QList<uint> characters = text.toUcs4();
        const int length = std::min(int(characters.size()), room);
        int column = first;
        if (alignment == TextAlignment::RightJustified)
            column += room - length;
        else if (alignment == TextAlignment::Centered)
            column += (room - length) / 2;
        for (int i = 0; i < length; ++i) {
            if (column + i >= 0 && column + i < m_columns)
                m_cells[qsizetype(row) * m_columns + column + i] = char32_t(characters[i]);
        }
    }

    QStringList lines() const {
        QStringList lines;
        for (int row = 0; row < m_rows; ++row) {
            const char32_t* start = m_cells.data() + qsizetype(row) * m_columns;
            const char32_t* end = start + m_columns;
            while (end > start && end[-1] == U' ')
                --end;
            lines.append(QString::fromUcs4(start, end - start));
        }
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private:
    int m_columns;
    int m_rows;
    std::vector<char32_t> m_cells;
};

// Where a line's middle stands: lines of a memo at their line height, a
// single line as its box's vertical alignment puts it.
double lineMiddle(const TextItem& text, int line) {
    if (text.lineHeight != Micrometres())
        return text.box.top.value() + (line + 0.5) * text.lineHeight.value();
    switch (text.verticalAlignment) {
    case VerticalAlignment::Top:
        return text.box.top.value() + std::min(cellHeight, double(text.box.height.value())) / 2;
    case VerticalAlignment::Center:
        return text.box.top.value() + text.box.height.value() / 2.0;
    case VerticalAlignment::Bottom:
        break;
    }
    return text.box.top.value() + text.box.height.value() -
           std::min(cellHeight, double(text.box.height.value())) / 2;
}

// The page's lines on the grid, without blanks at their ends or blank lines
// after the last text.
QStringList pageAsText(const Page& page) {
    CharacterGrid grid(page.paperWidth, page.paperHeight);
    for (const PageItem& item : page.items) {
        const auto* text = std::get_if<TextItem>(&item);
        if (!text)
            continue;
        // Lines closer than the grid's go on the rows below, not over
        // each other.
        int row = -1;
        for (int line = 0; line < text->lines.size(); ++line) {
            row = std::max(row + 1, int(lineMiddle(*text, line) / cellHeight));
            grid.place(text->lines[line], text->box, text->alignment, row);
        }
    }
    return grid.lines();
}

} // namespace

QString ReportTextOutput::write(PageStream& pages, const QString& path,
                                const OutputProgress& progress) const {
    AtomicFile file(path);
    if (const QString reason = file.open(); !reason.isEmpty())
        return cannotWrite(path, reason);
    int done = 0;
    while (const std::optional<Page> page = pages.next()) {
        if (done > 0)
            file.device().write("\f");
        for (const QString& line : pageAsText(*page))
            file.device().write(line.toUtf8() + '\n');
        if (!progress(++done))
            return {};
    }
    const QString reason = file.commit();
    return reason.isEmpty() ? QString() : cannotWrite(path, reason);
}

} // namespace zimbrel
