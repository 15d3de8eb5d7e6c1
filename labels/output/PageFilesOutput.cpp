#include "PageFilesOutput.h"

#include "OutputError.h"
#include "PageEncodingPool.h"
#include "PageStream.h"
#include "PictureFileNames.h"
#include "core/AtomicFile.h"

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

using WrittenPages = std::vector<std::unique_ptr<AtomicFile>>;

// The page's bytes in a finished temporary file beside the chosen name.
QString writeUnnamed(const QString& chosen, const QByteArray& bytes, WrittenPages& written) {
    auto file = std::make_unique<AtomicFile>(chosen);
    QString reason = file->openUnnamed();
    if (reason.isEmpty()) {
        file->device().write(bytes);
        reason = file->finish();
    }
    if (reason.isEmpty())
        written.push_back(std::move(file));
    return reason;
}

QString nameAll(const QString& chosen, WrittenPages& written) {
    const int count = int(written.size());
    QString error;
    for (int i = 0; i < count && error.isEmpty(); ++i) {
        const QString file = pictureFileName(chosen, count, i);
        if (const QString reason = written[std::size_t(i)]->commitAs(file); !reason.isEmpty())
            error = cannotWrite(file, reason);
    }
    if (count > 0)
        written.front()->syncFolder(); // all the renames at once
    return error;
}

} // namespace

PageFilesOutput::PageFilesOutput(FormatName format, PageEncoder encoder)
    : NamedOutput(std::move(format))
    , m_encoder(std::move(encoder)) {}

QString PageFilesOutput::write(PageStream& stream, const QString& path,
                               const OutputProgress& progress) const {
    // The pages are encoded side by side; the files go out one after another,
    // so a cancelled run keeps exactly the pages told. The temporary files
    // still unnamed go with `written` whichever way the run ends.
    PageEncodingPool pool(m_encoder);
    WrittenPages written;
    qsizetype given = 0;
    bool more = true;
    for (;;) {
        while (more && given - qsizetype(written.size()) < pool.capacity()) {
            std::optional<Page> page = stream.next();
            more = page.has_value();
            if (more) {
                pool.add(std::move(*page));
                ++given;
            }
        }
        if (given == qsizetype(written.size()))
            break;
        const QByteArray bytes = pool.takeNext();
        const int number = int(written.size()) + 1;
        if (bytes.isEmpty())
            return cannotWrite(path, u"a página %1 não pôde ser convertida."_s.arg(number));
        const QString reason = writeUnnamed(path, bytes, written);
        if (!reason.isEmpty())
            return cannotWrite(path, reason);
        if (!progress(number))
            break;
    }
    return nameAll(path, written);
}

} // namespace zimbrel
