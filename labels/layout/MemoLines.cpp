/*
 * Greedy line breaking: words join the current line while the measured width stays within the
 * limit, else start a new line.
 */
#include "MemoLines.h"

#include <QFontMetricsF>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

QStringList breakIntoLines(const QStringList& paragraphs, const QFontMetricsF& metrics,
                           double width) {
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        // Repeated spaces give empty words that stay in the line. An empty paragraph still yields
        // one empty line.
        const QStringList words = paragraph.split(u' ');
        QString line = words.first();
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString longer = line + u' ' + words[i];
            if (metrics.horizontalAdvance(longer) <= width) {
                line = longer;
            } else {
                lines.append(line);
                line = words[i];
            }
        }
        lines.append(line);
    }
    return lines;
}

} // namespace zimbrel
