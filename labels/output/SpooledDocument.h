#pragma once

#include "core/AtomicFile.h"

#include <QTemporaryFile>

namespace zimbrel {

// A document whose head lists what its body turns out to use (fonts,
// colours, pictures), written as its pages come: the body waits in a
// temporary file beside the target, so a run of any length holds one page in
// memory, and the whole document replaces the target at commit(), head
// first.
class SpooledDocument {
public:
    explicit SpooledDocument(const QString& path);

    // Returns the system's reason when the target or the spool cannot be
    // written, else an empty string.
    QString open();
    QIODevice& body() { return m_body; }
    // Puts head, body and tail in place; returns the system's reason when it
    // fails (the target then stays as it was).
    QString commit(const QByteArray& head, const QByteArray& tail);

private:
    AtomicFile m_file;
    QTemporaryFile m_body;
};

} // namespace zimbrel
