/*
 * Writes a run's pages to a report archive through an AtomicFile: signature and version, then one
 * chunk per page with each new picture in its own chunk just before it, then an end chunk holding
 * the counts. writeChunk frames every payload with kind, length and a CRC, and PictureTable
 * numbers pictures in the order their chunks are written, which is the order a reader collects
 * them.
 */
#include "ArchiveOutput.h"

#include "ArchiveCodec.h"
#include "ArchiveFormat.h"
#include "OutputError.h"
#include "PageStream.h"
#include "core/AtomicFile.h"

#include <QHash>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

using namespace archive;

void writeChunk(QIODevice& device, ChunkKind kind, const QByteArray& payload) {
    char header[chunkHeaderLength];
    header[0] = char(kind);
    qToLittleEndian(quint32(payload.size()), header + 1);
    char crc[4];
    // The CRC runs over the five header bytes and then the payload, the same order the reader
    // checks.
    qToLittleEndian(archive::crc32(payload, archive::crc32({header, chunkHeaderLength})), crc);
    device.write(header, chunkHeaderLength);
    device.write(payload);
    device.write(crc, 4);
}

// Numbers each distinct picture and writes it before the first page that
// shows it. The labels of a run share one picture, so most lookups end at
// the first map, without looking at a single pixel.
class PictureTable {
public:
    explicit PictureTable(QIODevice& device)
        : m_device(device) {}

    quint32 numberOf(const QImage& picture) {
        if (const auto known = m_byImage.constFind(picture.cacheKey()); known != m_byImage.cend())
            return *known;
        // A picture object not seen before is encoded and compared by content, so equal pixels in
        // separate images share one chunk and number.
        const QByteArray payload = encodePicture(picture);
        auto stored = m_byContent.constFind(payload);
        if (stored == m_byContent.cend()) {
            writeChunk(m_device, ChunkKind::Picture, payload);
            // The number is the count before insertion, giving 0, 1, 2 in chunk order.
            stored = m_byContent.insert(payload, quint32(m_byContent.size()));
        }
        m_byImage.insert(picture.cacheKey(), *stored);
        return *stored;
    }

    quint32 count() const { return quint32(m_byContent.size()); }

private:
    QIODevice& m_device;
    QHash<qint64, quint32> m_byImage;
    QHash<QByteArray, quint32> m_byContent;
};

} // namespace

QString ArchiveOutput::write(PageStream& pages, const QString& path,
                             const OutputProgress& progress) const {
    AtomicFile file(path);
    if (const QString reason = file.open(); !reason.isEmpty())
        return cannotWrite(path, reason);
    QIODevice& device = file.device();
    char versionBytes[4];
    qToLittleEndian(archive::version, versionBytes);
    device.write(signature, sizeof signature);
    device.write(versionBytes, 4);
    PictureTable pictures(device);
    quint32 done = 0;
    while (const std::optional<Page> page = pages.next()) {
        // numberOf runs while the page is encoded, so any new picture chunk lands ahead of this
        // page's chunk.
        const QByteArray payload =
            encodePage(*page, [&](const QImage& picture) { return pictures.numberOf(picture); });
        writeChunk(device, ChunkKind::Page, payload);
        // When progress returns false, writing stops before the end chunk and the commit, and no
        // error is returned.
        if (!progress(int(++done)))
            return {};
    }
    writeChunk(device, ChunkKind::End, encodeTotals({done, pictures.count()}));
    const QString reason = file.commit();
    return reason.isEmpty() ? QString() : cannotWrite(path, reason);
}

} // namespace zimbrel
