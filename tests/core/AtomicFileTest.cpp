/*
 * Tests an AtomicFile whose target name is given only after its bytes are written: openUnnamed,
 * write, finish, then commitAs with the final name. One test checks that the later name is
 * replaced and keeps its mode, while the name chosen at the start is left untouched. The other
 * checks that a refused commit, or a file never named, leaves no temporary file behind.
 */
#include "core/AtomicFile.h"

#include "TemporaryHome.h"

#include <QFile>

#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Bytes written before their name is known: the page files of a run.
class AtomicFileNamedLater : public TemporaryHome {
protected:
    QString chosen() const { return root() + u"/Report.png"_s; }
    QString later() const { return root() + u"/Report-1.png"_s; }

    // Runs every step except commitAs, each of which returns an empty string on success; the file
    // returned is still uncommitted.
    std::unique_ptr<AtomicFile> finished(const QByteArray& bytes) const {
        auto file = std::make_unique<AtomicFile>(chosen());
        EXPECT_EQ(file->openUnnamed(), QString());
        file->device().write(bytes);
        EXPECT_EQ(file->finish(), QString());
        return file;
    }

    // Masks the mode to the permission, set-id and sticky bits, dropping the file type. A failed
    // stat leaves the zeroed struct, which gives 0.
    static mode_t modeOf(const QString& path) {
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return status.st_mode & 07777;
    }
};

// Nothing is refused at the start: the chosen name is not the one replaced.
TEST_F(AtomicFileNamedLater, ReplacesTheFileNamedAtTheEndKeepingItsMode) {
    writeFile(chosen(), "chosen");
    // The chosen name is made read-only, yet the commit still succeeds because it never writes to
    // that name.
    ASSERT_EQ(::chmod(QFile::encodeName(chosen()).constData(), 0444), 0);
    writeFile(later(), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(later()).constData(), 0640), 0);
    const auto file = finished("new");
    EXPECT_EQ(readFile(later()), "old");
    EXPECT_EQ(file->commitAs(later()), QString());
    EXPECT_EQ(readFile(later()), "new");
    EXPECT_EQ(modeOf(later()), mode_t(0640));
    EXPECT_EQ(readFile(chosen()), "chosen");
    EXPECT_EQ(filesIn(root()).toStdString(), "Report-1.png,Report.png");
}

TEST_F(AtomicFileNamedLater, LeavesNoTemporaryFileWhenRefusedOrNeverNamed) {
    writeFile(later(), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(later()).constData(), 0444), 0);
    // The read-only later name refuses the commit, and the error text is the system's message.
    EXPECT_EQ(finished("new")->commitAs(later()).toStdString(), "Permission denied");
    EXPECT_EQ(readFile(later()), "old");
    // The returned file is destroyed at once without commitAs. Its temporary file must go as well,
    // leaving only Report-1.png.
    finished("never named");
    EXPECT_EQ(filesIn(root()).toStdString(), "Report-1.png");
}

} // namespace
} // namespace zimbrel::test
