/*
 * Writes a document whose head is known only at the end: the body is written to temporary spool
 * files beside the target, and commit() writes the first join, then each spool followed by the
 * next join, and commits the atomic file. copySpool() streams a spool into any device in 1 MiB
 * chunks; moveSpool() uses it to append one spool to another and empty the source. open() opens
 * the target and every spool before anything is written.
 */
#include "SpooledDocument.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// The system's reason when the spool's bytes cannot all be appended to the
// target, else empty.
QString copySpool(QTemporaryFile& spool, QIODevice& target) {
    // Flushing first makes the buffered writes part of the file before it is read back from its
    // start.
    if (!spool.flush() || spool.error() != QFileDevice::NoError || !spool.seek(0))
        return spool.errorString();
    constexpr qint64 chunk = 1 << 20;
    while (!spool.atEnd()) {
        const QByteArray bytes = spool.read(chunk);
        // A read that brings nothing before the end is a read failure.
        if (bytes.isEmpty())
            return spool.errorString();
        if (target.write(bytes) != bytes.size())
            return target.errorString();
    }
    return {};
}

} // namespace

SpooledDocument::SpooledDocument(const QString& path, int spools)
    : m_file(path) {
    // Beside the target, where the whole file is going to be anyway: the
    // system's temporary folder may be memory.
    const QFileInfo target(path);
    for (int i = 0; i < spools; ++i)
        m_spools.push_back(std::make_unique<QTemporaryFile>(
            target.absoluteDir().filePath(u".%1.body-XXXXXX"_s.arg(target.fileName()))));
}

QString SpooledDocument::open() {
    if (QString reason = m_file.open(); !reason.isEmpty())
        return reason;
    for (const auto& spool : m_spools) {
        if (!spool->open())
            return spool->errorString();
    }
    return {};
}

QString SpooledDocument::commit(const QList<QByteArray>& joins) {
    // One join before the first spool, one after the last, and one between each two.
    Q_ASSERT(joins.size() == qsizetype(m_spools.size()) + 1);
    QIODevice& file = m_file.device();
    file.write(joins.first());
    for (size_t i = 0; i < m_spools.size(); ++i) {
        if (QString reason = copySpool(*m_spools[i], file); !reason.isEmpty())
            return reason;
        file.write(joins[qsizetype(i) + 1]);
    }
    return m_file.commit();
}

QString SpooledDocument::moveSpool(int from, int to) {
    QTemporaryFile& source = *m_spools[size_t(from)];
    if (QString reason = copySpool(source, *m_spools[size_t(to)]); !reason.isEmpty())
        return reason;
    // Rewound and truncated, the source spool is written again from empty.
    if (!source.seek(0) || !source.resize(0))
        return source.errorString();
    return {};
}

} // namespace zimbrel
