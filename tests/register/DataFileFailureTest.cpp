/*
 * Checks what a data file does when it cannot be written or read. Each close-failure case breaks
 * the file system, or the binary form, in one way. Then a register with one new child is closed.
 * The test expects a DatabaseError whose first line names the path and the reason, the previous
 * file left byte for byte and no temporary file beside it. It also expects either a rescue copy
 * whose path fills the second line, or a second line saying none could be written. A last test
 * makes the file unreadable and expects the opening to fail without activating the register.
 */
#include "core/DataFolder.h"
#include "register/BinaryPacket.h"
#include "register/ChildRecord.h"
#include "register/DataFile.h"
#include "register/DatabaseError.h"
#include "register/Register.h"
#include "tests/core/TemporaryHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Sets an environment variable to a path in the file system's own encoding, so a case can move
// HOME, XDG_DATA_HOME or TMPDIR under a regular file.
void pointInto(const char* variable, const QString& path) {
    qputenv(variable, QFile::encodeName(path));
}

struct FailureCase {
    const char* name;
    // Name of the data file inside the data folder; the .dat case is the one written in binary
    // form.
    QString fileName;
    // Whether a data file exists before the run.
    bool previous;
    // Breaks what the case is about, given the test's root folder.
    void (*breakIt)(const QString& root);
    // Value put in the first field of the one record appended before closing.
    QString child;
    // Text expected after the quoted path on the message's first line.
    QString reason;
    // Where the rescue copy must go, under the root; empty when nowhere.
    QString rescueFolder;
};

// Reason for every path that runs through a regular file, also used for the second line when no
// rescue copy can be written.
const QString notADirectory = u"Not a directory"_s;

// A path under root/file fails because file is a regular file. Each later case breaks one more
// place, so the expected rescue moves from home/Documents to home to tmp, and finally to nowhere.
// Only the read-only and binary cases start with a data file. In the binary case the file system
// is sound and the name is what fails.
const FailureCase failureCases[] = {
    {"FolderWhereTheFileShouldBe", u"Dados.xml"_s, false,
     [](const QString&) { QDir().mkpath(dataFilePath()); }, u"JOÃO"_s, u"Is a directory"_s,
     u"home/Documents"_s},
    {"DataFolderRunsThroughAFile", u"Dados.xml"_s, false,
     [](const QString& root) {
         // A plain file, so any path beneath it cannot be created.
         TemporaryHome::writeFile(root + u"/file"_s, "x");
         pointInto("XDG_DATA_HOME", root + u"/file/share"_s);
     },
     u"JOÃO"_s, notADirectory, u"home/Documents"_s},
    {"DocumentsIsAFile", u"Dados.xml"_s, false,
     [](const QString& root) {
         TemporaryHome::writeFile(root + u"/file"_s, "x");
         // Documents as a file turns the rescue away from it, so the copy is expected in home
         // instead.
         TemporaryHome::writeFile(root + u"/home/Documents"_s, "x");
         pointInto("XDG_DATA_HOME", root + u"/file/share"_s);
     },
     u"JOÃO"_s, notADirectory, u"home"_s},
    {"HomeRunsThroughAFile", u"Dados.xml"_s, false,
     [](const QString& root) {
         TemporaryHome::writeFile(root + u"/file"_s, "x");
         // With HOME under the file as well, neither Documents nor home can take the copy, which
         // leaves tmp under the root.
         pointInto("HOME", root + u"/file/home"_s);
         pointInto("XDG_DATA_HOME", root + u"/file/share"_s);
     },
     u"JOÃO"_s, notADirectory, u"tmp"_s},
    {"NowhereToWrite", u"Dados.xml"_s, false,
     [](const QString& root) {
         TemporaryHome::writeFile(root + u"/file"_s, "x");
         pointInto("HOME", root + u"/file/home"_s);
         pointInto("XDG_DATA_HOME", root + u"/file/share"_s);
         // The last fallback is broken too, so the second line must say no copy was written.
         pointInto("TMPDIR", root + u"/file/tmp"_s);
     },
     u"JOÃO"_s, notADirectory, u""_s},
    // Its owner made it read-only: the rename would replace it all the same.
    {"ReadOnlyFile", u"Dados.xml"_s, true,
     [](const QString&) { QFile::setPermissions(dataFilePath(), QFileDevice::ReadOwner); },
     u"JOÃO"_s, u"Permission denied"_s, u"home/Documents"_s},
    {"BinaryFormCannotHoldTheName", u"Dados.dat"_s, true, [](const QString&) {}, u"ΩMEGA"_s,
     u"The binary data packet cannot hold a value of field 'nome': it has a character outside "
     "Windows-1252"_s,
     u"home/Documents"_s},
};

class CloseFailure : public TemporaryHome, public testing::WithParamInterface<FailureCase> {};

TEST_P(CloseFailure, KeepsThePreviousFileAndRescuesTheChildren) {
    const FailureCase& c = GetParam();
    // Where the previous file is written, taken before breakIt can redirect the data folder.
    const QString previousPath = dataFolder() + u'/' + c.fileName;
    // The previous file has an extra field whose name XML cannot take as an
    // attribute name: the rescue copy must keep it all the same.
    DataPacket packet;
    for (const FieldDef& field : childFields())
        packet.fields.append({field.name, u"string"_s, field.width});
    packet.fields.append({u"1º contato"_s, u"string"_s, 10});
    // Nine values: ANA first, seven empty ones, then sim in the extra field at index 8, which the
    // rescue check reads back.
    packet.appendRecord({u"ANA"_s, {}, {}, {}, {}, {}, {}, {}, u"sim"_s});
    // Binary bytes are used for every case, the .xml-named ones included.
    const QByteArray previous = writeBinaryPacket(packet);
    if (c.previous)
        writeFile(previousPath, previous);
    // Runs after the previous file exists, since the read-only case changes that file's
    // permissions.
    c.breakIt(root());
    // Worked out again after breakIt, so the cases that redirect XDG_DATA_HOME hand the DataFile a
    // path through the regular file.
    const QString path = dataFolder() + u'/' + c.fileName;

    Register data;
    DataFile file(path);
    file.open(data);
    // One posted record makes the register changed, so the close has to write and so meets the
    // failure.
    data.append();
    data.setValue(0, c.child);
    data.post();
    QString message;
    // If the close does not throw, message stays empty and the first-line check below fails.
    try {
        file.close(data);
    } catch (const DatabaseError& error) {
        message = error.message();
    }

    const QString firstLine = u"Cannot create file \"%1\". %2"_s.arg(path, c.reason);
    ASSERT_EQ(message.section(u'\n', 0, 0).toStdString(), firstLine.toStdString());
    if (c.previous) {
        EXPECT_EQ(readFile(previousPath), previous) << "the previous file was changed";
    }
    // filesIn joins the names it finds: only the previous file may be left, or nothing when none
    // existed.
    EXPECT_EQ(filesIn(dataFolder()), c.previous ? c.fileName : QString())
        << "a temporary file was left behind";
    if (c.rescueFolder.isEmpty()) {
        EXPECT_EQ(message.section(u'\n', 1).toStdString(),
                  u"No rescue copy could be written either: %1"_s.arg(notADirectory).toStdString());
        return;
    }
    const QString folder = root() + u'/' + c.rescueFolder;
    // The rescue copy is matched as XML even in the .dat case, so the name the binary form could
    // not hold can still reach it.
    const QStringList rescues = QDir(folder).entryList({u"Dados-resgate-*.xml"_s}, QDir::Files);
    ASSERT_EQ(rescues.size(), 1);
    const QString rescue = folder + u'/' + rescues[0];
    EXPECT_EQ(message.section(u'\n', 1).toStdString(),
              u"The register was saved to \"%1\" instead."_s.arg(rescue).toStdString());
    Register rescued;
    DataFile(rescue).open(rescued);
    // The previous record plus the new one, or the new one alone.
    ASSERT_EQ(rescued.recordCount(), c.previous ? 2 : 1);
    EXPECT_EQ(rescued.record(rescued.recordCount() - 1).value(0), c.child);
    if (c.previous) {
        // The ninth field and its value must come through the XML rescue.
        EXPECT_EQ(rescued.fields().last().name, u"1º contato"_s);
        EXPECT_EQ(rescued.record(0).value(8), u"sim"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseFailure, testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

class UnreadableFile : public TemporaryHome {};

// Root reads any file whatever its permission bits, so as root the opening
// runs in a child process that has become the unprivileged user "nobody".
TEST_F(UnreadableFile, StopsTheOpeningNamingThePathAndTheReason) {
    const QByteArray content = "<DATAPACKET/>";
    writeFile(dataPath(), content);
    // Walks from the data folder up to the root itself, letting others read and enter each folder,
    // so only the data file's own mode keeps an unprivileged user out.
    for (QString folder = dataFolder(); folder.startsWith(root());
         folder = folder.section(u'/', 0, -2))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    // Owner-only read and write: a process that is not the owner gets Permission denied.
    ASSERT_TRUE(QFile::setPermissions(dataPath(), QFile::ReadOwner | QFile::WriteOwner));
    const QString expected = u"Cannot open file \"%1\". Permission denied"_s.arg(dataPath());

    // True only when the opening throws the expected message and the register stays inactive. Any
    // other message is printed to stderr to show what came instead.
    const auto openAndCheck = [&] {
        Register data;
        try {
            DataFile(dataPath()).open(data);
            return false;
        } catch (const DatabaseError& error) {
            if (error.message() != expected)
                fprintf(stderr, "%s\n", qPrintable(error.message()));
            return error.message() == expected && !data.isActive();
        }
    };
    if (geteuid() != 0) {
        EXPECT_TRUE(openAndCheck());
    } else {
        // _exit in the child leaves the copied test state alone. The group is dropped before the
        // user, since after setuid the process may no longer change its group.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            constexpr uid_t nobody = 65534;
            if (setgid(nobody) != 0 || setuid(nobody) != 0)
                _exit(2);
            _exit(openAndCheck() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Exit codes: 0 right outcome, 1 wrong outcome, 2 could not drop privileges.
        EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not become nobody; 1: wrong outcome";
    }
    // A failed opening must not alter the file.
    EXPECT_EQ(readFile(dataPath()), content);
}

} // namespace
} // namespace zimbrel::test
