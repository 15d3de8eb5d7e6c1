#include "DataFileLock.h"

#include "core/AtomicWrite.h"
#include "core/ResolvedPath.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// Beside the file the links lead to, so that every way of naming it meets
// the same lock.
QString lockPathFor(const QString& resolvedDataPath) {
    const QFileInfo file(resolvedDataPath);
    return file.absolutePath() + u"/."_s + file.fileName() + u".lock"_s;
}

} // namespace

DataFileLock::DataFileLock(const QString& dataPath)
    : m_dataPath(resolvedFilePath(dataPath))
    , m_lock(lockPathFor(m_dataPath)) {
    // A run lasts for hours: only a lock whose process has ended is stale.
    m_lock.setStaleLockTime(0);
}

DataFileLock::Outcome DataFileLock::acquire() {
    QDir().mkpath(QFileInfo(m_dataPath).absolutePath());
    if (m_lock.tryLock(0)) {
        removeLeftoverTemporaries(m_dataPath);
        return Outcome::Held;
    }
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere
                                                        : Outcome::Unavailable;
}

std::optional<qint64> DataFileLock::holder() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_lock.getLockInfo(&pid, &host, &application) || pid <= 0 ||
        host != QSysInfo::machineHostName())
        return std::nullopt;
    return pid;
}

} // namespace zimbrel
