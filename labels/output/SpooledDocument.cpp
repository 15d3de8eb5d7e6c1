#include "SpooledDocument.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

SpooledDocument::SpooledDocument(const QString& path)
    : m_file(path)
    // Beside the target, where the whole file is going to be anyway: the
    // system's temporary folder may be memory.
    , m_body(QFileInfo(path).absoluteDir().filePath(
          u".%1.body-XXXXXX"_s.arg(QFileInfo(path).fileName()))) {}

QString SpooledDocument::open() {
    if (QString reason = m_file.open(); !reason.isEmpty())
        return reason;
    return m_body.open() ? QString() : m_body.errorString();
}

QString SpooledDocument::commit(const QByteArray& head, const QByteArray& tail) {
    if (!m_body.flush() || m_body.error() != QFileDevice::NoError || !m_body.seek(0))
        return m_body.errorString();
    QIODevice& file = m_file.device();
    file.write(head);
    constexpr qint64 chunk = 1 << 20;
    while (!m_body.atEnd()) {
        const QByteArray bytes = m_body.read(chunk);
        if (bytes.isEmpty())
            return m_body.errorString();
        file.write(bytes);
    }
    file.write(tail);
    return m_file.commit();
}

} // namespace zimbrel
