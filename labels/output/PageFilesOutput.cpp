#include "PageFilesOutput.h"

#include "OutputError.h"
#include "PageEncodingPool.h"
#include "PageStream.h"
#include "PictureFileNames.h"
#include "core/AtomicWrite.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

PageFilesOutput::PageFilesOutput(FormatName format, PageEncoder encoder)
    : NamedOutput(std::move(format))
    , m_encoder(std::move(encoder)) {}

QString PageFilesOutput::write(PageStream& stream, const QString& path,
                               const OutputProgress& progress) const {
    // A file's name depends on how many pages the run has.
    QList<Page> pages;
    while (std::optional<Page> page = stream.next())
        pages.append(std::move(*page));
    const int count = int(pages.size());
    // The pages are encoded side by side; the files go out one after another,
    // so a cancelled run keeps exactly the pages told.
    PageEncodingPool pool(pages, m_encoder);
    for (int i = 0; i < count; ++i) {
        const QString file = pictureFileName(path, count, i);
        const QByteArray bytes = pool.takeNext();
        if (bytes.isEmpty())
            return cannotWrite(file, u"a página %1 não pôde ser convertida."_s.arg(i + 1));
        const QString reason = writeFileAtomically(file, bytes);
        if (!reason.isEmpty())
            return cannotWrite(file, reason);
        if (!progress(i + 1))
            return {};
    }
    return {};
}

} // namespace zimbrel
