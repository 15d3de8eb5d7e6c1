#include "labels/definition/BuiltInDefinition.h"
#include "labels/output/FileFormats.h"
#include "labels/output/PageStream.h"
#include "tests/labels/LabelTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The formats whose head is written once every page is out.
class SpooledFile : public testing::TestWithParam<const char*> {
protected:
    static QList<Page> pages() {
        Register data;
        openWith(data, numberedChildren(25));
        return layOutAll(builtInDefinition(), data);
    }

    const PageOutput& format() const { return *fileFormat(QString::fromLatin1(GetParam())); }
    QString path() const { return m_dir.filePath(u"Report."_s + format().defaultExtension()); }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

TEST_P(SpooledFile, ACancelledRunLeavesTheOldFileAndNothingElse) {
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    int told = 0;
    PageListStream stream(pages());
    EXPECT_EQ(format().write(stream, path(),
                             [&](int done) {
                                 told = done;
                                 return done < 2;
                             }),
              QString());
    EXPECT_EQ(told, 2);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    EXPECT_EQ(files(), QStringList{QFileInfo(path()).fileName()});
}

TEST_P(SpooledFile, AFailedRunSaysWhyAndLeavesNoFile) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QFileInfo(path()).fileName()));
    PageListStream stream(pages());
    const QString error = format().write(stream, path(), [](int) { return true; });
    EXPECT_TRUE(error.startsWith(u"Não foi possível gravar o arquivo "_s + path() + u": "_s))
        << qPrintable(error);
    EXPECT_TRUE(files().isEmpty()) << qPrintable(files().join(u' '));
}

INSTANTIATE_TEST_SUITE_P(Formats, SpooledFile, testing::Values("HTMLFile", "RTF"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace zimbrel::test
