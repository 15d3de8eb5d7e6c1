/*
 * Checks a text column's edits, lookups and equality. Columns are built from string lists with
 * columnOf and read back as plain strings with valuesOf. Each edit case starts from the same three
 * names and compares the whole resulting list, so a shifted or altered neighbour fails as well as
 * a wrong edited value.
 */
#include "register/TextColumn.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {
namespace {

// Appends in order, so index i holds values[i].
TextColumn columnOf(const QStringList& values) {
    TextColumn column;
    for (const QString& value : values)
        column.append(value);
    return column;
}

// Reads each entry through at(i).toString(), so tests compare text only, not how it is stored.
QStringList valuesOf(const TextColumn& column) {
    QStringList values;
    for (qsizetype i = 0; i < column.size(); ++i)
        values.append(column.at(i).toString());
    return values;
}

// The name also becomes the gtest test name through the generator at the INSTANTIATE line, so it
// must stay a valid identifier.
struct EditCase {
    const char* name;
    std::function<void(TextColumn&)> edit;
    QStringList expected;
};

// Every edit starts from ANA, BIA, CAIO.
const EditCase editCases[] = {
    {"InsertAtFront",
     [](TextColumn& c) { c.insert(0, u"ZOE"); },
     {u"ZOE"_s, u"ANA"_s, u"BIA"_s, u"CAIO"_s}},
    {"InsertInMiddle",
     [](TextColumn& c) { c.insert(2, u"BETO"); },
     {u"ANA"_s, u"BIA"_s, u"BETO"_s, u"CAIO"_s}},
    {"InsertAtEnd",
     [](TextColumn& c) { c.insert(3, u"DORA"); },
     {u"ANA"_s, u"BIA"_s, u"CAIO"_s, u"DORA"_s}},
    {"ReplaceWithLonger",
     [](TextColumn& c) { c.replace(1, u"BEATRIZ"); },
     {u"ANA"_s, u"BEATRIZ"_s, u"CAIO"_s}},
    {"ReplaceWithEmpty", [](TextColumn& c) { c.replace(0, u""); }, {u""_s, u"BIA"_s, u"CAIO"_s}},
    {"RemoveFirst", [](TextColumn& c) { c.removeAt(0); }, {u"BIA"_s, u"CAIO"_s}},
    {"RemoveLast", [](TextColumn& c) { c.removeAt(2); }, {u"ANA"_s, u"BIA"_s}},
    // A copy shares the characters but not the place: replacing either
    // leaves the other as it was.
    {"CopyKeepsItsValueWhenTheOriginalIsReplaced",
     [](TextColumn& c) {
         // The copy lands at index 3; replacing index 0 afterwards must still leave index 3 as
         // ANA.
         c.appendCopyOf(0);
         c.replace(0, u"ALICE");
     },
     {u"ALICE"_s, u"BIA"_s, u"CAIO"_s, u"ANA"_s}},
    {"ValueTakenFromTheColumnItself",
     [](TextColumn& c) { c.insert(0, c.at(2)); },
     {u"CAIO"_s, u"ANA"_s, u"BIA"_s, u"CAIO"_s}},
};

class TextColumnEdit : public testing::TestWithParam<EditCase> {};

TEST_P(TextColumnEdit, LeavesTheOtherValuesInPlace) {
    TextColumn column = columnOf({u"ANA"_s, u"BIA"_s, u"CAIO"_s});
    GetParam().edit(column);
    EXPECT_EQ(valuesOf(column), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextColumnEdit, testing::ValuesIn(editCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The block moves as it grows while the value being stored still lies in it.
TEST(TextColumn, StoresItsOwnValueWhileTheBlockGrows) {
    // Each append reads the entry at i from the same column, so after 1000 rounds the size is 1 +
    // 1000 = 1001.
    TextColumn column = columnOf({u"CONCEIÇÃO"_s});
    for (int i = 0; i < 1000; ++i)
        column.append(column.at(i));
    ASSERT_EQ(column.size(), 1001);
    EXPECT_EQ(column.at(1000), u"CONCEIÇÃO");
}

TEST(TextColumn, FindsTheFirstEqualValue) {
    const TextColumn column = columnOf({u"ANA"_s, u"*"_s, u"ANA"_s});
    // Two entries equal ANA and the first, index 0, wins; the prefix AN matches nothing whole,
    // giving -1.
    EXPECT_EQ(column.indexOf(u"ANA"), 0);
    EXPECT_EQ(column.indexOf(u"*"), 1);
    EXPECT_EQ(column.indexOf(u"AN"), -1);
}

TEST(TextColumn, EqualByValuesHoweverStored) {
    TextColumn edited = columnOf({u"ANA"_s, u"X"_s});
    edited.replace(1, u"BIA");
    edited.appendCopyOf(0);
    const TextColumn fresh = columnOf({u"ANA"_s, u"BIA"_s, u"ANA"_s});
    // One column is built through replace and appendCopyOf and the other by plain appends, yet
    // they must compare equal; a different last value or a shorter length must not.
    EXPECT_TRUE(edited == fresh);
    EXPECT_FALSE(edited == columnOf({u"ANA"_s, u"BIA"_s, u"AN"_s}));
    EXPECT_FALSE(edited == columnOf({u"ANA"_s, u"BIA"_s}));
}

} // namespace
} // namespace zimbrel
