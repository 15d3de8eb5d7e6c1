/*
 * Checks resolvedFilePath, which follows links in the folders and in the file itself until it
 * reaches the name finally meant, even when that file or folder does not exist. Each case builds a
 * small tree of folders, files and links under a fresh temporary root. It then compares the
 * resolved path with the expected path relative to that root.
 */
#include "core/ResolvedPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// A tree under the test's root: "name" a folder, "name=text" a file,
// "name->target" a link (the target as written, relative or "@/absolute").
struct TreeCase {
    const char* name;
    QStringList tree;
    QString path;
    QString resolved;
};

// When the links form a loop, as Dados.xml and other.xml do, the path comes back as given. A
// missing file behind a link yields the place the link points to, such as a/new.xml.
const TreeCase treeCases[] = {
    {"PlainFile", {u"d"_s, u"d/Dados.xml=x"_s}, u"d/Dados.xml"_s, u"d/Dados.xml"_s},
    {"ChainOfLinks",
     {u"d"_s, u"d/real.xml=x"_s, u"d/link2.xml->real.xml"_s, u"d/Dados.xml->link2.xml"_s},
     u"d/Dados.xml"_s,
     u"d/real.xml"_s},
    {"AbsoluteLink",
     {u"d"_s, u"e"_s, u"e/real.xml=x"_s, u"d/Dados.xml->@/e/real.xml"_s},
     u"d/Dados.xml"_s,
     u"e/real.xml"_s},
    // ".." after a linked folder climbs from where the folder really is.
    {"RelativeLinkInLinkedFolder",
     {u"a/b/store"_s, u"a/b/real.xml=x"_s, u"data->a/b/store"_s,
      u"a/b/store/Dados.xml->../real.xml"_s},
     u"data/Dados.xml"_s,
     u"a/b/real.xml"_s},
    {"MissingFileInLinkedFolder",
     {u"a/store"_s, u"data->a/store"_s},
     u"data/Dados.xml"_s,
     u"a/store/Dados.xml"_s},
    {"LinkToMissingFile",
     {u"a/store"_s, u"data->a/store"_s, u"a/store/Dados.xml->../new.xml"_s},
     u"data/Dados.xml"_s,
     u"a/new.xml"_s},
    {"MissingFolder", {}, u"none/Dados.xml"_s, u"none/Dados.xml"_s},
    {"LinksInALoop",
     {u"d"_s, u"d/Dados.xml->other.xml"_s, u"d/other.xml->Dados.xml"_s},
     u"d/Dados.xml"_s,
     u"d/Dados.xml"_s},
};

class ResolvedPath : public testing::TestWithParam<TreeCase> {
protected:
    // Entries are built in order, so a folder must come before the files and links placed in it.
    void build(const QString& root, const QStringList& tree) {
        for (const QString& entry : tree) {
            if (entry.contains(u"->"_s)) {
                // Splits at the arrow: "d/Dados.xml->link2.xml" gives the link "d/Dados.xml" and
                // the target "link2.xml", and "@" in a target becomes the absolute root.
                QString target = entry.section(u"->"_s, 1);
                target.replace(u"@"_s, root);
                const QByteArray link =
                    QFile::encodeName(root + u'/' + entry.section(u"->"_s, 0, 0));
                // The target is written exactly as given, so a relative target resolves from the
                // link's own folder.
                ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), link.constData()), 0);
            } else if (entry.contains(u'=')) {
                QFile file(root + u'/' + entry.section(u'=', 0, 0));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                // Only the text after "=" becomes the file's content, written as UTF-8.
                file.write(entry.section(u'=', 1).toUtf8());
            } else {
                ASSERT_TRUE(QDir(root).mkpath(entry));
            }
        }
    }
};

TEST_P(ResolvedPath, LeadsToTheFileItFinallyNames) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The canonical path is used so that a link in the temporary folder's own path cannot make the
    // resolved path differ from the expected string.
    const QString root = QDir(folder.path()).canonicalPath();
    build(root, GetParam().tree);
    EXPECT_EQ(resolvedFilePath(root + u'/' + GetParam().path).toStdString(),
              (root + u'/' + GetParam().resolved).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Trees, ResolvedPath, testing::ValuesIn(treeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel::test
