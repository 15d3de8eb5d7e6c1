/*
 * Finds a text in the laid-out pages and turns each occurrence into a box on the paper. findText
 * walks the drawn lines of every text item and filters them by the case and whole-word options.
 * matchBox measures each match with the item's font metrics and alignment and converts the dots
 * back to micrometres.
 */
#include "TextMatches.h"

#include "labels/layout/MeasuringDevice.h"
#include "labels/layout/ReportFont.h"

#include <QFontMetricsF>

#include <cmath>

namespace zimbrel {

namespace {

Micrometres fromDots(double dots) {
    // One inch is 25400 micrometres, so a run of dotsPerInch dots maps to 25400.
    return Micrometres(int(std::lround(dots * 25400.0 / MeasuringDevice::dotsPerInch)));
}

bool isWordCharacter(QChar character) {
    return character.isLetterOrNumber() || character == u'_';
}

bool standsAlone(const QString& line, qsizetype start, qsizetype length) {
    // A match stands alone when each neighbouring character, if there is one, is not a letter,
    // digit or underscore. "cat" stands alone in "a cat," but not in "cat_s".
    const bool before = start == 0 || !isWordCharacter(line[start - 1]);
    const qsizetype end = start + length;
    return before && (end == line.size() || !isWordCharacter(line[end]));
}

// Where the characters stand in the line's box, measured as they are drawn.
Box matchBox(const TextItem& text, qsizetype lineIndex, qsizetype start, qsizetype length) {
    const QString& line = text.lines[lineIndex];
    const QFontMetricsF metrics(measuredFont(text.font));
    const double lineWidth = metrics.horizontalAdvance(line);
    const double boxWidth = text.box.width.value() * MeasuringDevice::dotsPerInch / 25400.0;
    double indent = 0;
    // Right-justified and centred lines start after the unused width or half of it. A 100-dot line
    // in a 300-dot box starts at 200 or at 100.
    if (text.alignment == TextAlignment::RightJustified)
        indent = boxWidth - lineWidth;
    else if (text.alignment == TextAlignment::Centered)
        indent = (boxWidth - lineWidth) / 2;
    const double left = indent + metrics.horizontalAdvance(line.left(start));
    const double width = metrics.horizontalAdvance(line.mid(start, length));
    const bool multiLine = text.lineHeight != Micrometres();
    Box box = text.box;
    box.left += fromDots(left);
    box.width = fromDots(width);
    // A single-line item keeps its whole box height, while a multi-line item gets only the band of
    // its own line.
    if (multiLine) {
        box.top += int(lineIndex) * text.lineHeight;
        box.height = text.lineHeight;
    }
    return box;
}

} // namespace

QList<TextMatch> findText(const QList<Page>& pages, const QString& text,
                          TextSearchOptions options) {
    QList<TextMatch> matches;
    if (text.isEmpty())
        return matches;
    const Qt::CaseSensitivity sensitivity =
        options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        for (const PageItem& item : pages[page].items) {
            const auto* drawn = std::get_if<TextItem>(&item);
            if (!drawn)
                continue;
            // A single-line item draws its first line only.
            const qsizetype lines = drawn->lineHeight == Micrometres() ? 1 : drawn->lines.size();
            // The minimum guards items that hold fewer lines than the count computed above.
            for (qsizetype line = 0; line < std::min(lines, drawn->lines.size()); ++line) {
                const QString& shown = drawn->lines[line];
                // The search restarts one character on, so matches can overlap: "aa" is found
                // twice in "aaa".
                for (qsizetype at = shown.indexOf(text, 0, sensitivity); at >= 0;
                     at = shown.indexOf(text, at + 1, sensitivity)) {
                    if (!options.wholeWord || standsAlone(shown, at, text.size()))
                        matches.append({int(page), matchBox(*drawn, line, at, text.size())});
                }
            }
        }
    }
    return matches;
}

} // namespace zimbrel
