#include "core/AtomicWrite.h"

#include "TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

class AtomicWrite : public TemporaryHome {
protected:
    QString path() const { return root() + u"/Dados.xml"_s; }
};

// The rename would replace either of them, whatever their rights; as root
// too, the owner's own bits are what count.
TEST_F(AtomicWrite, LeavesAReadOnlyFileOrAnotherUsersFileAsItIs) {
    const struct {
        const char* name;
        mode_t mode;
        bool otherOwner;
    } cases[] = {{"read-only", 0444, false}, {"another user's", 0666, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(), "old");
        ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), c.mode), 0);
        if (c.otherOwner && ::chown(QFile::encodeName(path()).constData(), 65534, 65534) != 0) {
            QFile::remove(path());
            continue; // only root can give a file away
        }
        EXPECT_EQ(writeFileAtomically(path(), "new").toStdString(), "Permission denied");
        EXPECT_EQ(readFile(path()), "old");
        EXPECT_EQ(filesIn(root()).toStdString(), "Dados.xml") << "a temporary file was left";
        QFile::remove(path());
    }
}

// Replacing the link itself would cut the file off from where the user keeps
// it; the file it leads to is the one replaced.
TEST_F(AtomicWrite, WritesThroughALinkAndKeepsIt) {
    QDir(root()).mkdir(u"real"_s);
    const QString target = root() + u"/real/Report.pdf"_s;
    writeFile(target, "old");
    ASSERT_TRUE(QFile::link(u"real/Report.pdf"_s, path()));

    EXPECT_EQ(writeFileAtomically(path(), "new"), QString());
    EXPECT_EQ(QFileInfo(path()).symLinkTarget(), target);
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(filesIn(root() + u"/real"_s).toStdString(), "Report.pdf");
}

TEST_F(AtomicWrite, LeftoverTemporariesGoAndNothingElse) {
    const QStringList leftovers = {u".Dados.xml.a1B2c3"_s, u".Dados.xml.ZZZZZZ"_s};
    const QStringList kept = {u"Dados.xml"_s,          u".Dados.xml.abc"_s,
                              u".Dados.xml.abcdefg"_s, u".Dados.xml.ab-cd!"_s,
                              u".Outro.xml.a1B2c3"_s,  u"Dados.xml.a1B2c3"_s};
    for (const QString& name : leftovers + kept)
        writeFile(root() + u'/' + name, "x");
    QDir(root()).mkdir(u".Dados.xml.folder"_s);

    removeLeftoverTemporaries(path());

    QStringList left =
        QDir(root()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList expected = kept + QStringList{u".Dados.xml.folder"_s, u"home"_s, u"tmp"_s};
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

} // namespace
} // namespace zimbrel::test
