// The report archive reader on the fuzzer's bytes; pages it reads must
// write to an archive that reads back to the same pages.

#include "core/UserError.h"
#include "labels/output/ArchiveReader.h"
#include "labels/output/FileFormats.h"
#include "labels/output/PageStream.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

// Calls next() until it returns no page and keeps the pages in the order they were read.
QList<zimbrel::Page> readAll(zimbrel::ArchiveReader& reader) {
    QList<zimbrel::Page> pages;
    while (std::optional<zimbrel::Page> page = reader.next())
        pages.append(std::move(*page));
    return pages;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer->open(QIODevice::ReadOnly);
    QList<zimbrel::Page> pages;
    try {
        // When the reader refuses the input, the run ends here. Only input the reader accepts goes
        // on to the round trip.
        zimbrel::ArchiveReader reader(std::move(buffer), u"fuzz.raf"_s);
        pages = readAll(reader);
    } catch (const zimbrel::UserError&) {
        return 0;
    }
    // It is static, so one temporary folder serves every run, and each run overwrites the same
    // "again.raf".
    static const QTemporaryDir folder;
    const QString path = folder.filePath(u"again.raf"_s);
    zimbrel::PageListStream stream(pages);
    // The callback accepts every int it is given by returning true. An empty result means the
    // write succeeded, and anything else traps.
    if (!zimbrel::fileFormat(u"ArchiveFile"_s)
             ->write(stream, path, [](int) { return true; })
             .isEmpty())
        __builtin_trap();
    zimbrel::ArchiveReader again(path);
    // The pages read back must equal the first ones, so any loss or change across writing and
    // reading again traps.
    if (readAll(again) != pages)
        __builtin_trap();
    return 0;
}
