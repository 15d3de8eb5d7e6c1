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

// A page in a finished temporary file beside the chosen name; neither the
// file nor a reason when the page could not be encoded.
struct WrittenPage {
    std::unique_ptr<AtomicFile> file;
    QString reason;
};

WrittenPage writeUnnamed(const QString& chosen, const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    auto file = std::make_unique<AtomicFile>(chosen);
    QString reason = file->openUnnamed();
    if (reason.isEmpty()) {
        file->device().write(bytes);
        reason = file->finish();
    }
    if (!reason.isEmpty())
        return {nullptr, reason};
    return {std::move(file), {}};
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
    // The pages are encoded and written side by side, each to its temporary
    // file; they are told out one after another, so a cancelled run keeps
    // exactly the pages told. The temporary files still unnamed go with
    // `written` and the pool whichever way the run ends.
    WrittenPages written;
    PageEncodingPool<WrittenPage> pool(
        [&](const Page& page) { return writeUnnamed(path, m_encoder(page)); });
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
        WrittenPage page = pool.takeNext();
        const int number = int(written.size()) + 1;
        if (!page.reason.isEmpty())
            return cannotWrite(path, page.reason);
        if (!page.file)
            return cannotWrite(path, u"a página %1 não pôde ser convertida."_s.arg(number));
        written.push_back(std::move(page.file));
        if (!progress(number))
            break;
    }
    return nameAll(path, written);
}

} // namespace zimbrel
