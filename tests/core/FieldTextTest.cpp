/*
 * Checks fieldText, which composes a value and cuts it to a width counted in characters rather
 * than UTF-16 units. isFieldText must be true exactly when fieldText would return the value
 * unchanged. A second table checks oneLineText, which turns each line break into a space and drops
 * control characters and non-characters.
 */
#include "core/FieldText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {
namespace {

struct FieldTextCase {
    const char* name;
    QString value;
    int width;
    QString stored;
};

// Width counts characters: "Pré Escola e mais" has 17 and is cut to the first 10, "Pré Escola". In
// "A\U0001F600B" at width 2, the emoji counts as one character although it takes two UTF-16 units.
const FieldTextCase fieldTextCases[] = {
    {"ShortKept", u"1º Ano"_s, 10, u"1º Ano"_s},
    {"ExactWidthKept", u"Escolinha!"_s, 10, u"Escolinha!"_s},
    {"LongCut", u"Pré Escola e mais"_s, 10, u"Pré Escola"_s},
    {"SpacesKept", u" AB "_s, 4, u" AB "_s},
    {"DecomposedAccentIsOneCharacter", u"Pre\u0301 Escola"_s, 10, u"Pré Escola"_s},
    {"FirstCombiningMarkComposes", u"e\u0300"_s, 1, u"\u00E8"_s},
    {"LastCharacterBeforeMarksKept", u"\u02FF\u02FF"_s, 1, u"\u02FF"_s},
    {"ComposedLettersBeyondMarksKept", u"€ Ωμ"_s, 4, u"€ Ωμ"_s},
    {"SurrogatePairNotSplit", u"A\U0001F600B"_s, 2, u"A\U0001F600"_s},
    {"ZeroWidth", u"AB"_s, 0, u""_s},
};

class FieldText : public testing::TestWithParam<FieldTextCase> {};

TEST_P(FieldText, IsComposedAndCutToWidthInCharacters) {
    EXPECT_EQ(fieldText(GetParam().value, GetParam().width), GetParam().stored);
}

TEST_P(FieldText, KnownKeptWhenStoredAsItIs) {
    const FieldTextCase& c = GetParam();
    EXPECT_EQ(isFieldText(c.value, c.width), c.stored == c.value);
}

INSTANTIATE_TEST_SUITE_P(Values, FieldText, testing::ValuesIn(fieldTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct OneLineCase {
    const char* name;
    QString text;
    QString line;
};

// "\r\n" becomes a single space, but two "\n" become two spaces, as "a  b" shows.
const OneLineCase oneLineCases[] = {
    {"TextKept", u"Pré Escola \U0001F600"_s, u"Pré Escola \U0001F600"_s},
    {"CrLfIsOneBreak", u"a\r\nb"_s, u"a b"_s},
    {"EachBreakOneSpace", u"a\n\nb\rc\u000Bd\u000Ce\u0085f\u2028g\u2029h"_s, u"a  b c d e f g h"_s},
    {"ControlCharactersLeftOut", u"\ta\u0000b\u001Fc\u007Fd\u009F"_s, u"abcd"_s},
    {"NoCharactersLeftOut", u"a"_s + QChar(0xD800) + u"b"_s + QChar(0xDC00) + u"c\uFFFEd\uFFFF"_s,
     u"abcd"_s},
};

class OneLineText : public testing::TestWithParam<OneLineCase> {};

TEST_P(OneLineText, KeepsTextOnOneLineWithoutControlCharacters) {
    EXPECT_EQ(oneLineText(GetParam().text), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Texts, OneLineText, testing::ValuesIn(oneLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel
