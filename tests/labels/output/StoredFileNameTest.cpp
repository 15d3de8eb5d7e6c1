/*
 * Checks resolveStoredFileName on a table of stored names. The first ($MyDocuments) in a stored
 * name becomes the given documents folder, and the backslashes of the stored part become slashes.
 */
#include "labels/output/StoredFileName.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

struct NameCase {
    const char* name;
    QString stored;
    QString documents;
    QString expected;
};

// Cases that matter: a trailing slash on the folder is dropped, the variable matches in any case,
// and a backslash inside the folder itself is kept. With the root folder "/", the name gives
// "/a.pdf".
const NameCase nameCases[] = {
    {"ReportInDocuments", u"($MyDocuments)\\Report.pdf"_s, u"/home/ana/Documentos"_s,
     u"/home/ana/Documentos/Report.pdf"_s},
    {"TrailingSeparatorDropped", u"($MyDocuments)\\Report.pdf"_s, u"/home/ana/Docs/"_s,
     u"/home/ana/Docs/Report.pdf"_s},
    {"AnyCase", u"($mydocuments)\\sub\\ReportArchive.raf"_s, u"/d"_s,
     u"/d/sub/ReportArchive.raf"_s},
    // Only the first is the folder; the second stays as written.
    {"FirstOccurrenceOnly", u"($MyDocuments)\\($MyDocuments).pdf"_s, u"/d"_s,
     u"/d/($MyDocuments).pdf"_s},
    {"NoVariable", u"C:\\Temp\\Report.pdf"_s, u"/d"_s, u"C:/Temp/Report.pdf"_s},
    {"BackslashInTheFolderKept", u"($MyDocuments)\\a.pdf"_s, u"/home/a\\b"_s,
     u"/home/a\\b/a.pdf"_s},
    {"RootFolder", u"($MyDocuments)\\a.pdf"_s, u"/"_s, u"/a.pdf"_s},
};

class StoredFileNameCase : public testing::TestWithParam<NameCase> {};

TEST_P(StoredFileNameCase, PutsTheDocumentsFolderInPlace) {
    EXPECT_EQ(resolveStoredFileName(GetParam().stored, GetParam().documents), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(StoredFileName, StoredFileNameCase, testing::ValuesIn(nameCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel::test
