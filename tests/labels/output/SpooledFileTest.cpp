/*
 * Checks that a format which writes its head only after every page is out still behaves well in
 * three situations. A cancelled write keeps the old file, a finished write replaces it from head
 * to tail, and a failed write reports why and leaves nothing behind. Each check writes 25
 * children's pages through PageListStream and a progress callback. The directory listing includes
 * hidden files so that leftover temporary files are caught.
 */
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

// The formats whose head is written once every page is out (a Word
// document's or an Excel 97 workbook's compound file ends in its allocation
// tables).
struct SpooledFormat {
    // This is the key passed to fileFormat.
    const char* name;
    const char* start;
    // An empty end matches any file, so those formats are checked only by their start.
    const char* end;
};

class SpooledFile : public testing::TestWithParam<SpooledFormat> {
protected:
    const PageOutput& format() const { return *fileFormat(QString::fromLatin1(GetParam().name)); }
    // The extension comes from the format, so each format gets its own Report file.
    QString path() const { return m_dir.filePath(u"Report."_s + format().defaultExtension()); }
    // Hidden ones too: the temporary files are.
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

TEST_P(SpooledFile, ACancelledRunLeavesTheOldFileAndNothingElse) {
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    int told = 0;
    // 25 children make three pages at ten labels a page.
    PageListStream stream(builtInPages(numberedChildren(25)));
    EXPECT_EQ(format().write(stream, path(),
                             [&](int done) {
                                 told = done;
                                 // Returning false cancels the write; it happens when the callback
                                 // is told 2, so told stays 2.
                                 return done < 2;
                             }),
              QString());
    EXPECT_EQ(told, 2);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    EXPECT_EQ(files(), QStringList{QFileInfo(path()).fileName()});
}

TEST_P(SpooledFile, AFinishedRunReplacesTheOldFileAndLeavesNothingElse) {
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    PageListStream stream(builtInPages(numberedChildren(25)));
    EXPECT_EQ(format().write(stream, path(), [](int) { return true; }), QString());
    // Whole: from the head written last to the tail.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray written = old.readAll();
    EXPECT_TRUE(written.startsWith(GetParam().start)) << written.left(40).constData();
    EXPECT_TRUE(written.endsWith(GetParam().end)) << written.right(40).constData();
    EXPECT_EQ(files(), QStringList{QFileInfo(path()).fileName()});
}

TEST_P(SpooledFile, AFailedRunSaysWhyAndLeavesNoFile) {
    // A folder that takes the file's name makes writing fail. entryList with Files leaves that
    // folder out of the listing, so any file found afterwards is a leftover.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QFileInfo(path()).fileName()));
    PageListStream stream(builtInPages(numberedChildren(25)));
    const QString error = format().write(stream, path(), [](int) { return true; });
    EXPECT_TRUE(error.startsWith(u"Não foi possível gravar o arquivo "_s + path() + u": "_s))
        << qPrintable(error);
    EXPECT_TRUE(files().isEmpty()) << qPrintable(files().join(u' '));
}

INSTANTIATE_TEST_SUITE_P(Formats, SpooledFile,
                         testing::Values(SpooledFormat{"HTMLFile", "<!DOCTYPE html>\n",
                                                       "</html>\n"},
                                         SpooledFormat{"RTF", "{\\rtf1", "}\n"},
                                         SpooledFormat{"DOC", "\xD0\xCF\x11\xE0", ""},
                                         SpooledFormat{"DOCFORM", "\xD0\xCF\x11\xE0", ""},
                                         SpooledFormat{"XLSData", "\xD0\xCF\x11\xE0", ""},
                                         SpooledFormat{"XLSReport", "\xD0\xCF\x11\xE0", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel::test
