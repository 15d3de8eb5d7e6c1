/*
 * Tests Register::locate on the nome field. It must move to the first record whose name begins
 * with the key, under Qt's case-insensitive comparison, always counting from the first record. It
 * returns whether a match was found and otherwise leaves the current record where it was. Cases
 * cover wildcard-looking characters taken literally, empty keys and registers, every Latin-1
 * character, and characters whose case folding crosses into Latin-1. Further tests cover a
 * decomposed key and what happens to a pending edit or an untouched insert.
 */
#include "RegisterScript.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

struct LocateCase {
    const char* name;
    // Names of the records opened through openWithNames, in record order.
    QStringList names;
    QString setup; // run before the search
    // '_' here stands for a space, so a trailing space stays visible in the table.
    QString key;
    bool found;
    int recNo; // current record afterwards
};

const QStringList anaNames{u"ANA"_s, u"ANA MARIA"_s, u"MARIANA"_s};

// ANA_ finds ANA MARIA and not ANA, since the space must match too. An empty key finds no ordinary
// name, but it does find a name that is just '*'. An empty register leaves recNo at -1.
const LocateCase locateCases[] = {
    {"WholeNameFindsFirst", anaNames, u""_s, u"ANA"_s, true, 1},
    {"LongerPrefix", anaNames, u""_s, u"ANA M"_s, true, 2},
    {"BeginningOnlyNotMiddle", anaNames, u""_s, u"MARIA"_s, true, 3},
    {"LowerCaseKey", anaNames, u""_s, u"ana m"_s, true, 2},
    {"ScanStartsAtFirstWhateverIsCurrent", anaNames, u"last"_s, u"A"_s, true, 1},
    {"TrailingSpaceKept", anaNames, u""_s, u"ANA_"_s, true, 2},
    {"NoMatchKeepsCurrent", anaNames, u"next"_s, u"JOSE"_s, false, 2},
    {"KeyLongerThanAnyName", anaNames, u"next"_s, u"ANA MARIA DA SILVA"_s, false, 2},
    {"EmptyKeyWithoutStarName", anaNames, u"last"_s, u""_s, false, 3},
    {"EmptyKeyFindsStarName", {u"ANA"_s, u"*"_s}, u""_s, u""_s, true, 2},
    {"StarIsLiteral", {u"ANA"_s, u"*X"_s}, u""_s, u"*"_s, true, 2},
    {"QuestionMarkIsLiteral", {u"ANA"_s, u"?NA"_s}, u""_s, u"?"_s, true, 2},
    {"PercentAndApostropheLiteral", {u"D'ARC"_s, u"D%ARC"_s}, u""_s, u"D%"_s, true, 2},
    {"CedillaWithoutRegardToCase", {u"ANA"_s, u"CONCEIÇÃO"_s}, u""_s, u"conceição"_s, true, 2},
    {"EmptyRegister", {}, u""_s, u"A"_s, false, -1},
    // Characters outside Latin-1 whose case folding is inside it, on either side.
    {"LongSKeyFindsS", {u"ANA"_s, u"SILVA"_s}, u""_s, u"\u017F"_s, true, 2},
    {"SKeyFindsLongSName", {u"ANA"_s, u"\u017FILVA"_s}, u""_s, u"si"_s, true, 2},
    {"GreekMuKeyFindsMicroSign", {u"ANA"_s, u"\u00B5G"_s}, u""_s, u"\u039C"_s, true, 2},
};

class Locate : public testing::TestWithParam<LocateCase> {};

TEST_P(Locate, MovesToFirstMatchOrStays) {
    Register data;
    openWithNames(data, GetParam().names);
    runScript(data, GetParam().setup);
    const QString key = QString(GetParam().key).replace(u'_', u' ');
    EXPECT_EQ(data.locate(u"nome", key), GetParam().found);
    EXPECT_EQ(data.recNo(), GetParam().recNo);
}

INSTANTIATE_TEST_SUITE_P(Names, Locate, testing::ValuesIn(locateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Names and keys beginning with every Latin-1 character: the search finds the
// first name that Qt's case-insensitive comparison says begins with the key,
// so no shortcut tells apart two characters that Qt folds alike (a letter and
// its other case, accented ones too).
TEST(LocateLatin1, FindsWhatQtCaseFoldingMatches) {
    // Name i is that Latin-1 character followed by X, so it sits at record i + 1.
    QStringList names;
    for (char16_t c = 0; c < 256; ++c)
        names.append(QString(QChar(c)) + u"X"_s);
    Register data;
    openWithNames(data, names);
    for (char16_t k = 0; k < 256; ++k) {
        const QString key{QChar(k)};
        // The first name Qt says starts with the key. For example, key 'a' (0x61) first matches
        // 'A' followed by X at index 0x41, so record 66 is expected.
        const auto expected = std::find_if(names.begin(), names.end(), [&key](const QString& name) {
            return name.startsWith(key, Qt::CaseInsensitive);
        });
        // Every key matches at least the name built from its own character.
        ASSERT_NE(expected, names.end());
        EXPECT_TRUE(data.locate(u"nome", key)) << int(k);
        EXPECT_EQ(data.recNo(), expected - names.begin() + 1) << int(k);
    }
}

TEST(LocateEdit, PostsAChangedEditEvenWhenNothingIsFound) {
    Register data;
    openWithNames(data, anaNames);
    // The edit to BEATRIZ on record 2 is pending when the search for ZZZ fails.
    runScript(data, u"next edit nome=BEATRIZ find=ZZZ"_s);
    EXPECT_EQ(snapshot(data), (Snapshot{DatasetState::Browsing, 2, false, false, true,
                                        u"ANA,BEATRIZ,MARIANA"_s, u"BEATRIZ"_s}));
}

TEST(LocateEdit, DropsAnUntouchedNewRecordThenSearches) {
    Register data;
    openWithNames(data, anaNames);
    // An insert after the last record, left untouched, is dropped before the search for ANA M,
    // which finds record 2.
    runScript(data, u"last insert find=ANA_M"_s);
    EXPECT_EQ(snapshot(data), (Snapshot{DatasetState::Browsing, 2, false, false, false,
                                        u"ANA,ANA MARIA,MARIANA"_s, u"ANA MARIA"_s}));
}

TEST(LocateEdit, DecomposedKeyMatchesComposedName) {
    Register data;
    openWithNames(data, {u"ANA"_s, u"JOSÉ"_s});
    // E followed by a combining acute accent must match the composed É in JOSÉ.
    EXPECT_TRUE(data.locate(u"nome", u"JOSE\u0301"_s));
    EXPECT_EQ(data.recNo(), 2);
}

} // namespace
} // namespace zimbrel::test
