#include "AtomicFile.h"

#include "ResolvedPath.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace zimbrel {

namespace {

QString reasonOf(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// The mode a newly created file would get, so that a file does not become
// private to its owner just because it went through a temporary file.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// The refusal of a file about to be replaced, 0 when none, and the mode the
// new file takes: the old one's, or a new file's. The rename would replace a
// file whatever its own rights say; a file its owner made read-only, or
// another user's, is left as it is.
int refusalOf(const QByteArray& target, mode_t& mode) {
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing && (old.st_uid != ::geteuid() || !(old.st_mode & S_IWUSR)))
        return EACCES;
    mode = replacing ? old.st_mode & 07777 : newFileMode();
    return 0;
}

} // namespace

// Writes to the temporary file through a buffer of its own, as a document
// writer sends many small pieces, and keeps the system's reason for the first
// write that failed.
class AtomicFile::Device : public QIODevice {
public:
    explicit Device(int fd)
        : m_fd(fd) {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // The reason the bytes did not all reach the file, 0 when they did.
    int flush() {
        if (m_error == 0 && !writeAll(m_fd, m_buffer.constData(), m_buffer.size()))
            m_error = errno;
        m_buffer.clear();
        return m_error;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override {
        if (m_buffer.size() + size > capacity && flush() != 0)
            return -1;
        if (size >= capacity) {
            if (!writeAll(m_fd, data, size)) {
                m_error = errno;
                return -1;
            }
        } else {
            m_buffer.append(data, size);
        }
        return size;
    }

private:
    static constexpr qint64 capacity = 64 * 1024;

    int m_fd;
    int m_error = 0;
    QByteArray m_buffer;
};

AtomicFile::AtomicFile(const QString& path) {
    const QFileInfo info(resolvedFilePath(path));
    m_target = QFile::encodeName(info.absoluteFilePath());
    m_folder = QFile::encodeName(info.absolutePath());
    m_temporary = m_folder + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
}

AtomicFile::~AtomicFile() {
    if (m_fd >= 0)
        discard(0);
    else if (m_finished)
        ::unlink(m_temporary.constData());
}

QString AtomicFile::open() {
    if (const QString reason = makeTemporary(); !reason.isEmpty())
        return reason;
    mode_t mode = 0;
    if (const int refused = refusalOf(m_target, mode); refused != 0)
        return discard(refused);
    if (::fchmod(m_fd, mode) != 0)
        return discard(errno);
    return {};
}

QString AtomicFile::openUnnamed() {
    return makeTemporary();
}

QString AtomicFile::finish() {
    if (m_fd < 0)
        return reasonOf(EBADF);
    if (const int error = m_device->flush(); error != 0)
        return discard(error);
    if (::fsync(m_fd) != 0)
        return discard(errno);
    if (::close(std::exchange(m_fd, -1)) != 0) {
        const int error = errno;
        ::unlink(m_temporary.constData());
        return reasonOf(error);
    }
    m_finished = true;
    return {};
}

QString AtomicFile::commit() {
    if (const QString reason = finish(); !reason.isEmpty())
        return reason;
    return place(m_target, true);
}

QString AtomicFile::commitAs(const QString& path) {
    if (m_fd >= 0) {
        if (const QString reason = finish(); !reason.isEmpty())
            return reason;
    }
    if (!m_finished)
        return reasonOf(EBADF);
    const QByteArray target =
        QFile::encodeName(QFileInfo(resolvedFilePath(path)).absoluteFilePath());
    mode_t mode = 0;
    int error = refusalOf(target, mode);
    if (error == 0 && ::chmod(m_temporary.constData(), mode) != 0)
        error = errno;
    if (error != 0) {
        m_finished = false;
        ::unlink(m_temporary.constData());
        return reasonOf(error);
    }
    return place(target, false);
}

QString AtomicFile::makeTemporary() {
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(m_folder.toStdString()), made);
    if (made)
        return QString::fromStdString(made.message());
    m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_fd < 0)
        return reasonOf(errno);
    m_device = std::make_unique<Device>(m_fd);
    return {};
}

QString AtomicFile::place(const QByteArray& target, bool syncingFolder) {
    m_finished = false;
    if (::rename(m_temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(m_temporary.constData());
        return reasonOf(error);
    }
    if (syncingFolder)
        syncFolder();
    return {};
}

// The rename itself reaches the disk only with the folder; the new file is in
// place already, so a failure here is not worth failing the write.
void AtomicFile::syncFolder() const {
    const int folderFd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

QIODevice& AtomicFile::device() {
    return *m_device;
}

QString AtomicFile::discard(int error) {
    ::close(std::exchange(m_fd, -1));
    ::unlink(m_temporary.constData());
    return reasonOf(error);
}

} // namespace zimbrel
