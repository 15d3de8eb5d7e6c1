/*
 * Tests the converters that turn raw template values into definition fields: pictures, colours,
 * character sets, font heights and integers. Each table row gives an input and the result
 * expected, where nullopt means the converter throws InvalidTemplateValue because the value is of
 * the wrong kind.
 */
#include "labels/load/TemplateValues.h"

#include "labels/definition/ReportElement.h"
#include "tests/labels/LabelTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

using namespace templateValue;

// The eight-byte PNG signature followed by four filler bytes; the length is given explicitly.
const QByteArray png("\x89PNG\r\n\x1a\n....", 12);

struct PictureCase {
    const char* name;
    TemplateValue value;
    std::optional<QByteArray> expected; // nothing: a value of the wrong kind
};

// In NamedPng, the first byte 0x09 is the length of the class name "TPngImage", which is stripped.
// In BitmapWithItsSize, 1 + 7 name bytes are followed by a four-byte little-endian size of 6 and
// then the 6 bytes kept, 18 in all. In NameLongerThanTheData, the length 0x40 exceeds the data, so
// the bytes come back whole.
const PictureCase pictureCases[] = {
    {"NamedPng", TemplateValue::binary("\x09TPngImage" + png), png},
    {"BarePng", TemplateValue::binary(png), png},
    {"BareJpeg", TemplateValue::binary("\xFF\xD8\xFF\xE0rest"), QByteArray("\xFF\xD8\xFF\xE0rest")},
    {"BitmapWithItsSize", TemplateValue::binary(QByteArray("\x07TBitmap\x06\0\0\0BMdata", 18)),
     QByteArray("BMdata")},
    {"BitmapCutShort", TemplateValue::binary("\x07TBitmap\x06"), std::nullopt},
    {"NameLongerThanTheData", TemplateValue::binary("\x40TPng"), QByteArray("\x40TPng")},
    {"Empty", TemplateValue::binary({}), QByteArray()},
    {"NotBinary", TemplateValue::string(u"emblem.png"_s), std::nullopt},
};

class Picture : public testing::TestWithParam<PictureCase> {};

TEST_P(Picture, IsTheImageFilesBytes) {
    std::optional<QByteArray> actual;
    try {
        actual = toPicture(GetParam().value);
    } catch (const InvalidTemplateValue&) {
    }
    EXPECT_EQ(actual, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, Picture, testing::ValuesIn(pictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    int (*convert)(const TemplateValue&);
    TemplateValue value;
    std::optional<qint64> expected;
};

// Adapts toColor to the int-returning signature the table's function pointer needs.
int color(const TemplateValue& v) {
    return int(toColor(v));
}

const NumberCase numberCases[] = {
    {"ColorName", color, TemplateValue::identifier(u"clwindowtext"_s), int(clWindowText)},
    {"ColorNumber", color, TemplateValue::integer(0x00FF00FF), 0x00FF00FF},
    {"ColorUnknown", color, TemplateValue::identifier(u"clSunset"_s), std::nullopt},
    {"CharsetName", toCharset, TemplateValue::identifier(u"DEFAULT_CHARSET"_s), 1},
    {"CharsetNumber", toCharset, TemplateValue::integer(238), 238},
    {"CharsetOutOfRange", toCharset, TemplateValue::integer(256), std::nullopt},
    // Pixels at 96 dots per inch to points, as the font's size.
    {"HeightThirteen", heightToPoints, TemplateValue::integer(-13), 10},
    {"HeightSixteen", heightToPoints, TemplateValue::integer(-16), 12},
    {"IntegerFromFloat", toInt, TemplateValue::floating(2.0), std::nullopt},
    {"IntegerTooBig", toInt, TemplateValue::integer(qint64(1) << 31), std::nullopt},
    {"IntegerSmallest", toInt, TemplateValue::integer(-(qint64(1) << 31)), -(qint64(1) << 31)},
};

class Number : public testing::TestWithParam<NumberCase> {};

TEST_P(Number, ConvertsOrIsOfTheWrongKind) {
    std::optional<qint64> actual;
    try {
        actual = GetParam().convert(GetParam().value);
    } catch (const InvalidTemplateValue&) {
    }
    EXPECT_EQ(actual, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, Number, testing::ValuesIn(numberCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel::test
