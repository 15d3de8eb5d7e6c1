#pragma once

#include "PageStream.h"

#include <QIODevice>
#include <QImage>

#include <memory>

namespace zimbrel {

// A report archive's pages, read one at a time in the order the run that
// wrote them handed them out. What is not an archive is refused when it is
// opened; damage further in is raised by next() before any page it touches
// is handed out. Errors are UserErrors in the user's words.
class ArchiveReader : public PageStream {
public:
    explicit ArchiveReader(const QString& path);
    // Reads `device`, open for reading; errors call it `name`.
    ArchiveReader(std::unique_ptr<QIODevice> device, const QString& name);
    ~ArchiveReader() override;

    std::optional<Page> next() override;

private:
    void readHeader();
    [[noreturn]] void damaged(qint64 offset) const;

    std::unique_ptr<QIODevice> m_device;
    QString m_name;
    QList<QImage> m_pictures;
    quint32 m_pagesRead = 0;
    bool m_ended = false;
};

} // namespace zimbrel
