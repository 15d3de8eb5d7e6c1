#include "SpooledDocument.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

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
    Q_ASSERT(joins.size() == qsizetype(m_spools.size()) + 1);
    QIODevice& file = m_file.device();
    file.write(joins.first());
    for (size_t i = 0; i < m_spools.size(); ++i) {
        QTemporaryFile& spool = *m_spools[i];
        if (!spool.flush() || spool.error() != QFileDevice::NoError || !spool.seek(0))
            return spool.errorString();
        constexpr qint64 chunk = 1 << 20;
        while (!spool.atEnd()) {
            const QByteArray bytes = spool.read(chunk);
            if (bytes.isEmpty())
                return spool.errorString();
            file.write(bytes);
        }
        file.write(joins[qsizetype(i) + 1]);
    }
    return m_file.commit();
}

} // namespace zimbrel
