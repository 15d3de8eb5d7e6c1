#include "AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

QString reasonOf(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// The mode a newly created file would get, so that the data file does not
// become private to its owner just because it went through a temporary file.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The characters mkostemp puts in place of XXXXXX.
bool isTemporaryNameCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

QString writeFileAtomically(const QString& path, QByteArrayView bytes) {
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdString()), made);
    if (made)
        return QString::fromStdString(made.message());

    QByteArray temporary = folder + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return reasonOf(errno);
    const auto giveUp = [&temporary](int error, int openFd) {
        if (openFd >= 0)
            ::close(openFd);
        ::unlink(temporary.constData());
        return reasonOf(error);
    };

    struct stat old {};
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const bool replacing = ::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    // The rename would replace a file whatever its own rights say; a file its
    // owner made read-only, or another user's, is left as it is.
    if (replacing && (old.st_uid != ::geteuid() || !(old.st_mode & S_IWUSR)))
        return giveUp(EACCES, fd);
    const mode_t mode = replacing ? old.st_mode & 07777 : newFileMode();
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0)
        return giveUp(errno, fd);
    if (::close(fd) != 0)
        return giveUp(errno, -1);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return giveUp(errno, -1);

    // The rename itself reaches the disk only with the folder; the new file is
    // in place already, so a failure here is not worth failing the write.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

void removeLeftoverTemporaries(const QString& path) {
    const QFileInfo info(path);
    const QString prefix = u'.' + info.fileName() + u'.';
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList({prefix + u"??????"_s},
                                                QDir::Files | QDir::Hidden | QDir::CaseSensitive)) {
        const QStringView suffix = QStringView(name).sliced(prefix.size());
        if (std::all_of(suffix.begin(), suffix.end(), isTemporaryNameCharacter))
            QFile::remove(folder.filePath(name));
    }
}

} // namespace zimbrel
