/*
 * Checks firstInvalidUtf8, which returns the index of the first byte that breaks UTF-8, or -1 when
 * every byte is valid. In "12345678\xC3\xA9abcdef\xC0\xAF", the answer is 16, where the overlong
 * \xC0 begins. A sequence cut short at the end, as in TruncatedAtEnd, is reported where it starts.
 */
#include "core/Utf8.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace zimbrel {
namespace {

struct Utf8Case {
    const char* name;
    QByteArray bytes;
    qsizetype firstInvalid;
};

// Long ASCII runs put the faults on and around eight-byte boundaries.
const Utf8Case utf8Cases[] = {
    {"Empty", "", -1},
    {"Ascii", "0123456789abcdefXYZ", -1},
    {"TwoByteAcrossWordEnd", "1234567\xC3\xA9xyz", -1},
    {"FourByteAfterWords", "0123456789abcdef\xF0\x9F\x98\x80", -1},
    {"BadByteLastInWord",
     "1234567\x80"
     "abcdefgh",
     7},
    {"BadByteFirstInWord",
     "12345678\xFF"
     "abcdefg",
     8},
    {"BadByteAfterValidLetter",
     "12345678\xC3\xA9"
     "abcdef\xC0\xAF",
     16},
    {"TruncatedAtEnd", "0123456789abcdef\xE2\x82", 16},
    {"SurrogateAfterWord", "12345678\xED\xA0\x80", 8},
    {"TooHighAfterWord", "12345678\xF4\x90\x80\x80", 8},
    {"OverlongAfterWord", "12345678\xE0\x80\xAF", 8},
};

class Utf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, FirstInvalidByteIsFound) {
    EXPECT_EQ(firstInvalidUtf8(GetParam().bytes), GetParam().firstInvalid);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Utf8, testing::ValuesIn(utf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel
