#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

namespace zimbrel {

// A file written as a stream that replaces its target only once it is whole:
// the bytes go to a temporary file in the target's folder, which commit()
// syncs and renames over the target. The target is the file the path finally
// names, links resolved, so the links stay. Missing folders are created. A
// file that its owner made read-only, or that belongs to another user, is
// refused at open(), before anything is written. Until committed, destroying
// it removes the temporary file and leaves the target as it was.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Returns the system's reason when the temporary file cannot be made,
    // else an empty string.
    QString open();
    // Where the bytes go, once open() succeeded.
    QIODevice& device();
    // Puts the whole file in place; returns the system's reason when it or
    // any write before it failed (the target then stays as it was).
    QString commit();

    // For bytes whose name is known only once they are all written, as the
    // files of a run named by how many pages it has: openUnnamed() makes the
    // temporary file beside the path given and refuses nothing yet; finish()
    // completes it and lets its descriptor go, so that many can wait;
    // commitAs() puts it in place under the name then known, refused as
    // open() refuses its target. Its rename reaches the disk with the folder:
    // syncFolder() once after the last of a run's names, not a sync each.
    QString openUnnamed();
    QString finish();
    QString commitAs(const QString& path);
    void syncFolder() const;

private:
    class Device;

    QString makeTemporary();
    QString place(const QByteArray& target, bool syncingFolder);
    QString discard(int error);

    QByteArray m_target;
    QByteArray m_folder;
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_finished = false; // the temporary file is whole and closed, not yet in place
    std::unique_ptr<Device> m_device;
};

} // namespace zimbrel
