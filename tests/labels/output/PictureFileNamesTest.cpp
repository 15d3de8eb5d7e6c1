/*
 * Checks pictureFileName, which gives the file for one page of a run from the name the user chose.
 * A single page keeps the name. Otherwise a one-based number goes before the last extension,
 * padded with zeros to as many digits as the page count.
 */
#include "labels/output/PictureFileNames.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

struct NameCase {
    const char* name;
    QString chosen;
    int pageCount;
    int position;
    QString file;
};

// With 100 pages, position 8 is the ninth page: padded to three digits it gives Report-009.gif.
// Only a dot in the file name itself counts, so a folder's dots stay put, and "Report." keeps its
// dot before the number.
const NameCase nameCases[] = {
    {"OnePageKeepsTheName", u"/d/Report.png"_s, 1, 0, u"/d/Report.png"_s},
    {"NumberedFromOne", u"/d/Report.png"_s, 3, 0, u"/d/Report-1.png"_s},
    {"LastOfThree", u"/d/Report.png"_s, 3, 2, u"/d/Report-3.png"_s},
    {"PaddedToTheLastNumber", u"/d/Report.png"_s, 12, 0, u"/d/Report-01.png"_s},
    {"LastNeedsNoPadding", u"/d/Report.png"_s, 12, 11, u"/d/Report-12.png"_s},
    {"HundredsPadded", u"/d/Report.gif"_s, 100, 8, u"/d/Report-009.gif"_s},
    {"NoExtension", u"/d/Report"_s, 2, 1, u"/d/Report-2"_s},
    {"DotsInTheFolderStay", u"/d.v/Report"_s, 2, 0, u"/d.v/Report-1"_s},
    {"OnlyTheLastExtension", u"/d/a.b.jpg"_s, 2, 0, u"/d/a.b-1.jpg"_s},
    {"BareDot", u"/d/Report."_s, 2, 0, u"/d/Report.-1"_s},
};

class PictureName : public testing::TestWithParam<NameCase> {};

TEST_P(PictureName, NumbersPagesAfterTheChosenName) {
    const NameCase& c = GetParam();
    EXPECT_EQ(pictureFileName(c.chosen, c.pageCount, c.position), c.file);
}

INSTANTIATE_TEST_SUITE_P(Files, PictureName, testing::ValuesIn(nameCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zimbrel::test
