#include "ResolvedPath.h"

#include <QDir>
#include <QFile>

#include <climits>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace zimbrel {

namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int linkLimit = 40;

// The system resolves ".." after a link physically; Qt's path cleaning would
// do it by the letters, so these work on the raw bytes.
QByteArray realPath(const QByteArray& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr),
                                                           &std::free);
    return real ? QByteArray(real.get()) : QByteArray();
}

QByteArray linkTarget(const QByteArray& path) {
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = ::readlink(path.constData(), target.data(), size_t(target.size()));
    return size < 0 ? QByteArray() : target.first(size);
}

} // namespace

QString resolvedFilePath(const QString& path) {
    const QByteArray absolute = QFile::encodeName(QDir::current().absoluteFilePath(path));
    QByteArray current = absolute;
    for (int links = 0; links <= linkLimit; ++links) {
        const QByteArray whole = realPath(current);
        if (!whole.isEmpty())
            return QFile::decodeName(whole);
        // The file is missing, or a link to a missing file: resolve the folder
        // and see whether the name itself is a link to follow.
        const qsizetype slash = current.lastIndexOf('/');
        const QByteArray folder = realPath(slash > 0 ? current.first(slash) : QByteArray("/"));
        if (folder.isEmpty())
            break;
        const QByteArray placed = (folder == "/" ? QByteArray() : folder) + current.sliced(slash);
        const QByteArray target = linkTarget(placed);
        if (target.isEmpty())
            return QFile::decodeName(placed);
        current = target.startsWith('/') ? target : folder + '/' + target;
    }
    return QFile::decodeName(absolute);
}

} // namespace zimbrel
