/*
 * Writes pages into the report archive and reads them back with ArchiveReader. The pages read back
 * must match in records, fields, text items and rendering, and writing them again must give the
 * same bytes. Other tests check that a repeated picture is stored once. They also check that input
 * which is no archive, comes from a newer program or is damaged is refused with a UserError naming
 * the problem.
 */
#include "core/UserError.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/output/ArchiveCodec.h"
#include "labels/output/ArchiveReader.h"
#include "labels/output/FileFormats.h"
#include "labels/output/PageStream.h"
#include "tests/labels/LabelTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

const auto always = [](int) {
    return true;
};

// Takes the reader as an rvalue so a temporary can be drained. next gives an empty optional at the
// end, and a UserError from it reaches the caller.
QList<Page> readAll(ArchiveReader&& reader) {
    QList<Page> pages;
    while (std::optional<Page> page = reader.next())
        pages.append(std::move(*page));
    return pages;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

class ReportArchive : public testing::Test {
protected:
    QString write(const QList<Page>& pages, const QString& name = u"Report.raf"_s) {
        const QString path = m_dir.filePath(name);
        PageListStream stream(pages);
        EXPECT_EQ(fileFormat(u"ArchiveFile"_s)->write(stream, path, always), QString());
        return path;
    }

    // The error reading the whole archive raises, or an empty text.
    static QString readingError(const QByteArray& bytes) {
        // Reads from memory, so cut or altered bytes can be fed in; "x.raf" is only the name the
        // messages show.
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        try {
            readAll(ArchiveReader(std::move(buffer), u"x.raf"_s));
        } catch (const UserError& error) {
            return error.message();
        }
        return {};
    }

    QTemporaryDir m_dir;
};

TEST_F(ReportArchive, ReadsBackTheRunItWasWrittenFromAndWritesItAgainByteForByte) {
    const QList<Page> pages = formatPages();
    ASSERT_EQ(pages.size(), 3);
    const QString first = write(pages);
    const QList<Page> read = readAll(ArchiveReader(first));
    ASSERT_EQ(read.size(), pages.size());
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(read[p].records, pages[p].records);
        EXPECT_EQ(read[p].dataFields, pages[p].dataFields);
        ASSERT_EQ(read[p].items.size(), pages[p].items.size());
        for (int i = 0; i < pages[p].items.size(); ++i) {
            // Only text items are compared field by field; the other items are covered by
            // comparing the renderings below.
            if (const auto* text = std::get_if<TextItem>(&pages[p].items[i])) {
                EXPECT_EQ(std::get<TextItem>(read[p].items[i]), *text);
            }
        }
        EXPECT_EQ(renderToImage(read[p], 150), renderToImage(pages[p], 150));
    }
    // The pages read back write out to the very same bytes, so the round trip loses and reorders
    // nothing.
    EXPECT_EQ(contentsOf(write(read, u"Again.raf"_s)), contentsOf(first));
}

// Ten labels a page share one emblem: the archive holds its pixels once.
TEST_F(ReportArchive, HoldsEachDistinctPictureOnce) {
    const QList<Page> pages = formatPages();
    const auto emblem =
        std::find_if(pages[0].items.begin(), pages[0].items.end(), [](const PageItem& item) {
            return std::holds_alternative<PictureItem>(item);
        });
    ASSERT_NE(emblem, pages[0].items.end());
    // encodePicture gives the bytes the archive stores for a picture, so counting them in the file
    // counts the copies kept.
    const QByteArray pixels = archive::encodePicture(std::get<PictureItem>(*emblem).picture);
    EXPECT_EQ(contentsOf(write(pages)).count(pixels), 1);
}

TEST_F(ReportArchive, RefusesWhatIsNotAnArchiveOrComesFromANewerProgram) {
    // A comma-separated text and empty input are both refused as not being an archive.
    EXPECT_EQ(readingError("Nome,Idade\r\nANA,7\r\n"),
              u"O arquivo x.raf não é um arquivo de relatório."_s);
    EXPECT_EQ(readingError({}), u"O arquivo x.raf não é um arquivo de relatório."_s);
    QByteArray newer = contentsOf(write(formatPages()));
    // With byte 8 set to 2, the reader must report a newer program rather than damage.
    newer[8] = 2;
    EXPECT_EQ(readingError(newer),
              u"O arquivo de relatório x.raf foi gravado por uma versão mais nova do programa."_s);
    try {
        // A missing file already throws in the constructor, before any page is asked for.
        ArchiveReader(m_dir.filePath(u"missing.raf"_s));
        ADD_FAILURE() << "a missing archive was opened";
    } catch (const UserError& error) {
        EXPECT_TRUE(error.message().startsWith(u"Não foi possível abrir o arquivo de relatório "_s))
            << qPrintable(error.message());
    }
}

// Damage anywhere is refused before a page it touches is handed out: cut
// short, a byte changed, bytes added after the end.
TEST_F(ReportArchive, RefusesDamageWherePagesOrPicturesWouldComeOutWrong) {
    const QByteArray whole = contentsOf(write(formatPages()));
    ASSERT_EQ(readingError(whole), QString());
    const QString damage = u"O arquivo de relatório x.raf está danificado (byte "_s;
    const auto damaged = [&](qsizetype at) {
        return damage + u"%1)."_s.arg(at);
    };
    // Cuts at 10 and 12 bytes are reported at exactly those offsets, where the data ends. Longer
    // cuts need only the damage prefix.
    EXPECT_EQ(readingError(whole.first(10)), damaged(10));
    EXPECT_EQ(readingError(whole.first(12)), damaged(12));
    for (const qsizetype cut : {qsizetype(13), whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_TRUE(readingError(whole.first(cut)).startsWith(damage));
    }
    for (const qsizetype at : {qsizetype(20), whole.size() / 3, whole.size() - 10}) {
        SCOPED_TRACE(at);
        QByteArray changed = whole;
        // XOR with 0x40 flips one bit, so the byte changes whatever it held.
        changed[at] = char(changed[at] ^ 0x40);
        EXPECT_TRUE(readingError(changed).startsWith(damage));
    }
    // One extra byte is reported at the offset where the archive should have ended.
    EXPECT_EQ(readingError(whole + "x"), damaged(whole.size()));
}

} // namespace
} // namespace zimbrel::test
