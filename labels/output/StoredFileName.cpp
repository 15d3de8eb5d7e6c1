#include "StoredFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

QString resolveStoredFileName(const QString& stored, const QString& documentsFolder) {
    QString folder = documentsFolder;
    while (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        folder.chop(1);
    static const QString variable = u"($MyDocuments)"_s;
    // The separators are turned first, so a backslash in the folder's own
    // name is kept.
    QString name = stored;
    name.replace(u'\\', u'/');
    const qsizetype at = name.indexOf(variable, 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.replace(at, variable.size(), folder);
    return name;
}

// A desktop without a documents folder keeps the user's files at home, which
// always exists, so the default name is one the print dialog takes.
QString resolveStoredFileName(const QString& stored) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return resolveStoredFileName(stored,
                                 QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

} // namespace zimbrel
