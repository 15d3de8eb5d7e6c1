// Runs with FullDiskShim preloaded (see CMakeLists.txt): the data folder's
// disk fills up while the data file is written.

#include "core/DataFolder.h"
#include "register/ChildRecord.h"
#include "register/DataFile.h"
#include "register/DatabaseError.h"
#include "register/Register.h"
#include "register/XmlPacket.h"
#include "tests/core/TemporaryHome.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The shim reads its limit from the environment, so TearDown clears it before the base TearDown
// runs. Nothing after this test is then held to the limit.
class FullDisk : public TemporaryHome {
protected:
    void TearDown() override {
        qunsetenv("ZIMBREL_FULL_FOLDER");
        qunsetenv("ZIMBREL_FULL_BYTES");
        TemporaryHome::TearDown();
    }

    // Lets files in the data folder grow to `bytes` and no further.
    static void fill(qint64 bytes) {
        // The shim compares against the resolved path of each descriptor, hence the canonical
        // path. That path is empty for a folder that does not exist yet, so the folder must exist
        // before fill is called.
        qputenv("ZIMBREL_FULL_FOLDER",
                QFile::encodeName(QFileInfo(dataFolder()).canonicalFilePath()));
        qputenv("ZIMBREL_FULL_BYTES", QByteArray::number(bytes));
    }
};

TEST_F(FullDisk, ShimIsLoaded) {
    QDir().mkpath(dataFolder());
    fill(3);
    const QByteArray probe = QFile::encodeName(dataFolder() + u"/probe"_s);
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // With a limit of 3, a write of 5 bytes is cut to 3. The next write finds no room, returns -1
    // and sets ENOSPC.
    EXPECT_EQ(::write(fd, "12345", 5), 3);
    EXPECT_EQ(::write(fd, "45", 2), -1);
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);
    ::unlink(probe.constData());
}

TEST_F(FullDisk, WriteFailingHalfWayKeepsThePreviousFileWholeAndRescuesTheChildren) {
    DataPacket packet;
    for (const FieldDef& field : childFields())
        packet.fields.append({field.name, u"string"_s, field.width});
    // 200 records make the XML long enough that half its size falls inside the data.
    for (int i = 0; i < 200; ++i)
        packet.appendRecord({u"CRIANÇA %1"_s.arg(i), u"7"_s, u"IGREJA SÃO JOSÉ"_s});
    const QByteArray previous = writeXmlPacket(packet);
    writeFile(dataPath(), previous);

    Register data;
    DataFile file(dataPath());
    file.open(data);
    data.append();
    data.setValue(0, u"NOVA CRIANÇA"_s);
    data.post();
    // Set only after the previous file is written and opened, so only the close's write meets the
    // limit.
    fill(previous.size() / 2);
    QString message;
    try {
        file.close(data);
    } catch (const DatabaseError& error) {
        message = error.message();
    }

    EXPECT_EQ(
        message.section(u'\n', 0, 0).toStdString(),
        u"Cannot create file \"%1\". No space left on device"_s.arg(dataPath()).toStdString());
    // The previous file must still be whole even though the write failed halfway.
    EXPECT_EQ(readFile(dataPath()), previous);
    EXPECT_EQ(filesIn(dataFolder()), u"Dados.xml"_s) << "a temporary file was left behind";
    const QString documents = home() + u"/Documents"_s;
    // Documents is expected to hold exactly one file: the rescue copy.
    const QString rescue = documents + u'/' + filesIn(documents);
    EXPECT_EQ(message.section(u'\n', 1).toStdString(),
              u"The register was saved to \"%1\" instead."_s.arg(rescue).toStdString());
    Register rescued;
    DataFile(rescue).open(rescued);
    // The 200 previous records plus the new one.
    ASSERT_EQ(rescued.recordCount(), 201);
    EXPECT_EQ(rescued.record(199).value(0), u"CRIANÇA 199"_s);
    EXPECT_EQ(rescued.record(200).value(0), u"NOVA CRIANÇA"_s);
}

} // namespace
} // namespace zimbrel::test
