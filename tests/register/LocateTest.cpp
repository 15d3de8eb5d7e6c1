#include "RegisterScript.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

struct LocateCase {
    const char* name;
    QStringList names;
    QString setup; // run before the search
    QString key;
    bool found;
    int recNo; // current record afterwards
};

const QStringList anaNames{u"ANA"_s, u"ANA MARIA"_s, u"MARIANA"_s};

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

TEST(LocateEdit, PostsAChangedEditEvenWhenNothingIsFound) {
    Register data;
    openWithNames(data, anaNames);
    runScript(data, u"next edit nome=BEATRIZ find=ZZZ"_s);
    EXPECT_EQ(snapshot(data), (Snapshot{DatasetState::Browsing, 2, false, false, true,
                                        u"ANA,BEATRIZ,MARIANA"_s, u"BEATRIZ"_s}));
}

TEST(LocateEdit, DropsAnUntouchedNewRecordThenSearches) {
    Register data;
    openWithNames(data, anaNames);
    runScript(data, u"last insert find=ANA_M"_s);
    EXPECT_EQ(snapshot(data), (Snapshot{DatasetState::Browsing, 2, false, false, false,
                                        u"ANA,ANA MARIA,MARIANA"_s, u"ANA MARIA"_s}));
}

TEST(LocateEdit, DecomposedKeyMatchesComposedName) {
    Register data;
    openWithNames(data, {u"ANA"_s, u"JOSÉ"_s});
    EXPECT_TRUE(data.locate(u"nome", u"JOSE\u0301"_s));
    EXPECT_EQ(data.recNo(), 2);
}

} // namespace
} // namespace zimbrel::test
