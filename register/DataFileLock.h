#pragma once

#include <QLockFile>
#include <QString>

#include <optional>

namespace zimbrel {

// One copy of the program per data file: a hidden lock file beside the file
// (".Dados.xml.lock"), held for the whole run. A copy that crashed does not
// leave it stuck: a lock whose process has ended is taken over.
class DataFileLock {
public:
    explicit DataFileLock(const QString& dataPath);

    enum class Outcome {
        Held,
        // Another copy holds it.
        HeldElsewhere,
        // No lock can be made there; the data file cannot be written there
        // either, so the close ends in a rescue copy and nothing is lost.
        Unavailable,
    };
    // Takes the lock; the folder is made if it is missing. Once held, the
    // temporary files of a save cut short by a kill are removed.
    Outcome acquire();

    // The process of this machine that holds the lock, when it is known.
    std::optional<qint64> holder() const;

private:
    QString m_dataPath;
    QLockFile m_lock;
};

} // namespace zimbrel
