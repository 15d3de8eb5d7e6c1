/*
 * Takes the data folder from XDG_DATA_HOME, falling back to the home folder, and puts the data
 * file's fixed name inside it.
 */
#include "DataFolder.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

QString dataFolder() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + u"/.local/share"_s;
    return QDir::cleanPath(base + u"/Vantoro/Zimbrel"_s);
}

QString dataFilePath() {
    return dataFolder() + u"/Dados.xml"_s;
}

} // namespace zimbrel
