#include "OutputFileName.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// Where the extension's dot is, -1 when the last part of the name has none.
qsizetype extensionDot(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > name.lastIndexOf(u'/') ? dot : -1;
}

} // namespace

QString withExtension(const QString& name, const QString& extension) {
    const qsizetype dot = extensionDot(name);
    return (dot < 0 ? name : name.left(dot)) + u'.' + extension;
}

FileTarget checkFileTarget(const QString& typedName, const QString& extension) {
    if (typedName.trimmed().isEmpty())
        return {typedName, FileTargetProblem::NoName};
    QString name = typedName;
    if (extensionDot(name) < 0)
        name += u'.' + extension;
    else if (name.endsWith(u'.'))
        name += extension;
    const QFileInfo file(name);
    // A folder by the name cannot be written as a file either.
    if (!file.absoluteDir().exists() || file.isDir())
        return {name, FileTargetProblem::BadFolder};
    if (file.exists())
        return {name, FileTargetProblem::Exists};
    return {name, FileTargetProblem::None};
}

} // namespace zimbrel
