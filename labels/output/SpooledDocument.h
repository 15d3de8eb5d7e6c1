#pragma once

#include "core/AtomicFile.h"

#include <QList>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace zimbrel {

// A document whose head lists what its body turns out to use (fonts,
// colours, pictures), written as its pages come: the body waits in a
// temporary file beside the target, so a run of any length holds one page in
// memory, and the whole document replaces the target at commit(), head
// first. A document of several parts that grow together has a spool for
// each.
class SpooledDocument {
public:
    explicit SpooledDocument(const QString& path, int spools = 1);

    // Returns the system's reason when the target or a spool cannot be
    // written, else an empty string.
    QString open();
    QIODevice& body(int spool = 0) { return *m_spools[size_t(spool)]; }
    // Appends the bytes of spool `from` to spool `to` and empties `from`, for
    // a part that is finished while another of its kind begins; returns the
    // system's reason when that fails.
    QString moveSpool(int from, int to);
    // Puts head, body and tail in place; returns the system's reason when it
    // fails (the target then stays as it was).
    QString commit(const QByteArray& head, const QByteArray& tail) { return commit({head, tail}); }
    // The same with a spool between each two of the joins.
    QString commit(const QList<QByteArray>& joins);

private:
    AtomicFile m_file;
    std::vector<std::unique_ptr<QTemporaryFile>> m_spools;
};

} // namespace zimbrel
