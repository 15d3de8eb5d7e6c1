/*
 * Checks that dataFolder and dataFilePath follow XDG_DATA_HOME. An absolute value gets
 * Vantoro/Zimbrel appended, and a trailing slash is not doubled. An unset, empty or relative value
 * falls back to the home folder's .local/share. TemporaryHome sets HOME to the root's "home"
 * folder, and the fallback paths rely on that.
 */
#include "core/DataFolder.h"

#include "TemporaryHome.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

struct FolderCase {
    const char* name;
    const char* dataHome; // nullptr: unset; "@" stands for the test's root folder
    const char* folder;   // likewise
};

const FolderCase folderCases[] = {
    {"DataHomeSet", "@/data", "@/data/Vantoro/Zimbrel"},
    {"DataHomeUnset", nullptr, "@/home/.local/share/Vantoro/Zimbrel"},
    {"DataHomeEmpty", "", "@/home/.local/share/Vantoro/Zimbrel"},
    // A relative XDG_DATA_HOME is invalid and ignored.
    {"DataHomeRelative", "data", "@/home/.local/share/Vantoro/Zimbrel"},
    {"TrailingSlash", "@/data/", "@/data/Vantoro/Zimbrel"},
};

class DataFolder : public TemporaryHome, public testing::WithParamInterface<FolderCase> {};

TEST_P(DataFolder, FollowsXdgDataHome) {
    // Replaces "@" with the test's root, so "@/data" becomes the root followed by "/data".
    const auto rooted = [this](const char* text) {
        return QString::fromUtf8(text).replace(u"@"_s, root());
    };
    // Unsetting the variable instead of setting it empty is what tells DataHomeUnset apart from
    // DataHomeEmpty; TearDown restores the previous value.
    if (GetParam().dataHome == nullptr)
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", rooted(GetParam().dataHome).toUtf8());
    EXPECT_EQ(dataFolder().toStdString(), rooted(GetParam().folder).toStdString());
    EXPECT_EQ(dataFilePath().toStdString(),
              (rooted(GetParam().folder) + u"/Dados.xml"_s).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Environments, DataFolder, testing::ValuesIn(folderCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel::test
