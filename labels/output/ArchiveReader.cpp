/*
 * Reads a report archive back as a stream of pages. The constructor checks the signature and
 * version at once; next() then reads chunk after chunk, verifying length and CRC, keeps picture
 * chunks in m_pictures for later pages, returns at each page chunk, and on the end chunk checks
 * the totals and that nothing follows. Every fault becomes a UserError naming the file and the
 * byte offset.
 */
#include "ArchiveReader.h"

#include "ArchiveCodec.h"
#include "ArchiveFormat.h"
#include "core/UserError.h"

#include <QFile>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

using namespace archive;

namespace {

std::unique_ptr<QIODevice> openedFile(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw UserError(u"Não foi possível abrir o arquivo de relatório %1: %2"_s.arg(
            path, file->errorString()));
    return file;
}

} // namespace

ArchiveReader::ArchiveReader(const QString& path)
    : ArchiveReader(openedFile(path), path) {}

ArchiveReader::ArchiveReader(std::unique_ptr<QIODevice> device, const QString& name)
    : m_device(std::move(device))
    , m_name(name) {
    readHeader();
}

ArchiveReader::~ArchiveReader() = default;

void ArchiveReader::readHeader() {
    const QByteArray header = m_device->read(sizeof signature + 4);
    if (header.size() < qsizetype(sizeof signature) ||
        QByteArrayView(header).first(sizeof signature) !=
            QByteArrayView(signature, sizeof signature))
        throw UserError(u"O arquivo %1 não é um arquivo de relatório."_s.arg(m_name));
    // A valid signature with a truncated version is damage, not a foreign file; version 0 is
    // damage at byte 8.
    if (header.size() < qsizetype(sizeof signature + 4))
        damaged(header.size());
    const quint32 written = qFromLittleEndian<quint32>(header.constData() + sizeof signature);
    if (written > version)
        throw UserError(
            u"O arquivo de relatório %1 foi gravado por uma versão mais nova do programa."_s.arg(
                m_name));
    if (written == 0)
        damaged(sizeof signature);
}

std::optional<Page> ArchiveReader::next() {
    while (!m_ended) {
        const qint64 at = m_device->pos();
        const QByteArray header = m_device->read(chunkHeaderLength);
        if (header.size() < chunkHeaderLength)
            damaged(at + header.size());
        const auto kind = ChunkKind(header[0]);
        const quint32 length = qFromLittleEndian<quint32>(header.constData() + 1);
        // The 256 MiB cap holds for any device; a seekable one must also still hold the payload
        // and its four CRC bytes, so a bad length is reported at byte at + 1 before read
        // allocates.
        if (length > maxChunkLength ||
            (!m_device->isSequential() && qint64(length) + 4 > m_device->bytesAvailable()))
            damaged(at + 1);
        const QByteArray payload = m_device->read(length);
        const QByteArray crc = m_device->read(4);
        if (payload.size() != qsizetype(length) || crc.size() != 4)
            damaged(m_device->pos());
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
        // Builds that define FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION skip this comparison.
        if (qFromLittleEndian<quint32>(crc.constData()) != crc32(payload, crc32(header)))
            damaged(at);
#endif
        const qint64 payloadAt = at + chunkHeaderLength;
        try {
            switch (kind) {
            case ChunkKind::Picture:
                m_pictures.append(decodePicture(payload));
                break;
            case ChunkKind::Page:
                // Counted before decoding, for the end chunk's check.
                ++m_pagesRead;
                return decodePage(payload, m_pictures);
            case ChunkKind::End: {
                const ArchiveTotals totals = decodeTotals(payload);
                // Totals that disagree with what was read point at the end payload's first byte.
                if (totals.pages != m_pagesRead || totals.pictures != quint32(m_pictures.size()))
                    damaged(payloadAt);
                // Any byte after the end chunk is damage.
                if (!m_device->read(1).isEmpty())
                    damaged(m_device->pos() - 1);
                m_ended = true;
                break;
            }
            default:
                damaged(at);
            }
        } catch (const DamagedPayload& fault) {
            damaged(payloadAt + fault.offset);
        }
    }
    // Reached once the end chunk has set m_ended, and on every later call.
    return std::nullopt;
}

void ArchiveReader::damaged(qint64 offset) const {
    throw UserError(
        u"O arquivo de relatório %1 está danificado (byte %2)."_s.arg(m_name).arg(offset));
}

} // namespace zimbrel
