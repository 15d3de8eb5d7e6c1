/*
 * Numbers a page's file name when the run has several pages: 12 pages at position 0 turn
 * "Report.png" into "Report-01.png", and a name without an extension only gets "-01" appended.
 */
#include "PictureFileNames.h"

#include <QFileInfo>

namespace zimbrel {

QString pictureFileName(const QString& chosen, int pageCount, int position) {
    if (pageCount <= 1)
        return chosen;
    const QFileInfo info(chosen);
    const QString suffix = info.suffix();
    const qsizetype stemLength =
        chosen.size() - (suffix.isEmpty() ? 0 : suffix.size() + 1); // the dot goes too
    const QString number =
        QString::number(position + 1).rightJustified(QString::number(pageCount).size(), u'0');
    QString name = chosen.left(stemLength) + u'-' + number;
    if (!suffix.isEmpty())
        name += u'.' + suffix;
    return name;
}

} // namespace zimbrel
