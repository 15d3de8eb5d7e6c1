/*
 * Checks the binary template stream reader and writer. It covers single values of each tag, object
 * flags and child positions, and malformed streams that must be refused with a message naming the
 * byte offset. It also round-trips templates from the text reader through the writer and back.
 * Most cases wrap a value in the smallest object stream through streamWithValue, so the offsets in
 * expected messages count from that fixed prefix. A sweep over every prefix of the sample's stream
 * checks that a cut is always detected.
 */
#include "SampleTemplate.h"
#include "TemplatePrinters.h"
#include "labels/template/TemplateBinaryReader.h"
#include "labels/template/TemplateBinaryWriter.h"
#include "labels/template/TemplateCollectionItem.h"
#include "labels/template/TemplateError.h"
#include "labels/template/TemplateTextReader.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {
namespace {

using Float = TemplateValue::FloatType;

// "TPF0", object A of class TB, one property P holding the given value bytes.
QByteArray streamWithValue(const char* valueHex) {
    // The prefix is eleven bytes, so a value's tag sits at offset 11 and its payload starts at 12,
    // which is why most fault messages below name position 11 or 12. The two closing zero bytes
    // end the property list and then the child list, as the NoPropertyEnd and NoChildrenEnd faults
    // show.
    return "TPF0\x02TB\x01"
           "A\x01P" +
           QByteArray::fromHex(valueHex) + QByteArray(2, '\0');
}

struct StreamValueCase {
    const char* name;
    const char* hex;
    TemplateValue expected;
};

// Each hex string starts with the tag byte, as UnknownTag's message of 22 for byte 16 shows,
// followed by its payload. The expected values show how each stored kind maps onto TemplateValue;
// for example, Nil and Null come back as identifiers, and a collection item may carry an index or
// none.
const StreamValueCase streamValueCases[] = {
    {"Int8", "02FF", TemplateValue::integer(-1)},
    {"Int16", "0318FC", TemplateValue::integer(-1000)},
    {"Int32", "041F380300", TemplateValue::integer(210975)},
    {"Int64", "130000000001000000", TemplateValue::integer(4294967296)},
    {"ExtendedOne", "050000000000000080FF3F", TemplateValue::floating(1.0)},
    {"ExtendedNegative", "0500000000000000A000C0", TemplateValue::floating(-2.5)},
    {"ExtendedZero", "0500000000000000000000", TemplateValue::floating(0)},
    {"Single", "0F0000C03F", TemplateValue::floating(1.5, Float::Single)},
    {"Double", "15000000000000E03F", TemplateValue::floating(0.5, Float::Double)},
    {"Date", "11000000000000F03F", TemplateValue::floating(1.0, Float::Date)},
    {"Currency", "103930000000000000", TemplateValue::currency(12345)},
    {"ShortStringIsWindows1252", "0603E7809C", TemplateValue::string(u"ç€œ"_s)},
    {"LongString", "0C0200000041E3", TemplateValue::string(u"Aã"_s)},
    {"WideString", "1202000000E7004100", TemplateValue::string(u"çA"_s)},
    {"Utf8String", "1402000000C3A7", TemplateValue::string(u"ç"_s)},
    {"Identifier", "07076273436C656172", TemplateValue::identifier(u"bsClear"_s)},
    {"False", "08", TemplateValue::boolean(false)},
    {"True", "09", TemplateValue::boolean(true)},
    {"Nil", "0D", TemplateValue::identifier(u"nil"_s)},
    {"Null", "00", TemplateValue::identifier(u"Null"_s)},
    {"Binary", "0A03000000010203", TemplateValue::binary(QByteArray::fromHex("010203"))},
    {"Set", "0B066673426F6C6400", TemplateValue::set({u"fsBold"_s})},
    {"EmptySet", "0B00", TemplateValue::set({})},
    {"List", "01060161020700",
     TemplateValue::list({TemplateValue::string(u"a"_s), TemplateValue::integer(7)})},
    {"Collection", "0E01014E0205000203010000",
     TemplateValue::collection(
         {{std::nullopt, {{u"N"_s, TemplateValue::integer(5), 0}}, 0}, {3, {}, 0}})},
};

class StreamValue : public testing::TestWithParam<StreamValueCase> {};

TEST_P(StreamValue, ReadsAsTheValueOfItsKind) {
    // readTemplateBinary throws TemplateError on a malformed stream, and gtest reports that as a
    // failure of this case.
    const TemplateObject object = readTemplateBinary(streamWithValue(GetParam().hex));
    ASSERT_EQ(object.properties.size(), 1);
    EXPECT_EQ(object.properties[0].value, GetParam().expected);
}

// The lambda turns each case's name into the test-name suffix, so names must stay unique and
// consist only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Values, StreamValue, testing::ValuesIn(streamValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StreamObject, ReadsFlagsNamesAndChildren) {
    // Root TB "A" with an inherited child at position 5 and an inline child.
    const TemplateObject root = readTemplateBinary(QByteArray::fromHex("54504630"
                                                                       "0254420141"
                                                                       "00"
                                                                       "F302050254430143"
                                                                       "00"
                                                                       "00"
                                                                       "F4025444014400"
                                                                       "00"
                                                                       "00"));
    EXPECT_EQ(root.className, u"TB"_s);
    EXPECT_EQ(root.name, u"A"_s);
    ASSERT_EQ(root.children.size(), 2);
    // Only the inherited child gets a child position; the inline child is checked below to have
    // none.
    EXPECT_EQ(root.children[0].kind, TemplateObject::Kind::Inherited);
    EXPECT_EQ(root.children[0].childPosition, 5);
    EXPECT_EQ(root.children[0].name, u"C"_s);
    EXPECT_EQ(root.children[1].kind, TemplateObject::Kind::Inline);
    EXPECT_EQ(root.children[1].childPosition, std::nullopt);
}

struct StreamFaultCase {
    const char* name;
    QByteArray bytes;
    QString message;
};

// Repeats one object header depth times and then closes every level with depth zero bytes, giving
// a stream nested depth levels deep.
QByteArray deepStream(int depth) {
    QByteArray bytes("TPF0");
    for (int i = 0; i < depth; ++i)
        bytes += QByteArray::fromHex("025442014100");
    return bytes + QByteArray(depth, '\0');
}

// Each case must throw a TemplateError whose message matches exactly. Chopping two bytes from
// streamWithValue drops the list terminators, so the reader runs out inside the value instead of
// taking the zeros as payload. TooDeep's position 388 is 4 + 6 × 64, the offset where deepStream's
// sixty-fifth header begins, so this expectation changes with maxTemplateDepth.
const StreamFaultCase streamFaultCases[] = {
    {"NoSignature",
     QByteArray("TPF1\x02TB\x01"
                "A\0\0",
                10),
     u"Formato de matriz inválido"_s},
    {"Empty", QByteArray(), u"Formato de matriz inválido"_s},
    {"EndsAfterSignature", QByteArray("TPF0"), u"Fluxo binário truncado na posição 4"_s},
    {"ClassNameCut", QByteArray("TPF0\x05TB"), u"Comprimento inválido (5) na posição 4"_s},
    {"NoPropertyEnd",
     QByteArray("TPF0\x02TB\x01"
                "A"),
     u"Fluxo binário truncado na posição 9"_s},
    {"NoChildrenEnd",
     QByteArray("TPF0\x02TB\x01"
                "A\0",
                10),
     u"Fluxo binário truncado na posição 10"_s},
    {"Int32Cut", streamWithValue("0401").chopped(2), u"Fluxo binário truncado na posição 12"_s},
    {"ExtendedCut", streamWithValue("05000000").chopped(2),
     u"Fluxo binário truncado na posição 12"_s},
    {"NegativeLength", streamWithValue("0CFFFFFFFF"), u"Comprimento inválido (-1) na posição 12"_s},
    {"AbsurdLength", streamWithValue("0AFFFFFF7F00"),
     u"Comprimento inválido (2147483647) na posição 12"_s},
    {"AbsurdWideLength", streamWithValue("12FFFFFF3F"),
     u"Comprimento inválido (2147483646) na posição 12"_s},
    {"UnknownTag", streamWithValue("16"), u"Tipo de valor desconhecido (22) na posição 11"_s},
    {"ChildPositionWithoutInteger", QByteArray("TPF0\xF2\x06\x00", 7),
     u"Posição de componente inválida na posição 5"_s},
    {"CollectionItemNotList", streamWithValue("0E0202"),
     u"Item de coleção inválido na posição 14"_s},
    {"UnterminatedList", streamWithValue("01020102").chopped(2),
     u"Fluxo binário truncado na posição 15"_s},
    {"TooDeep", deepStream(maxTemplateDepth + 1), u"Aninhamento profundo demais na posição 388"_s},
};

class StreamFault : public testing::TestWithParam<StreamFaultCase> {};

TEST_P(StreamFault, IsRefusedNamingItsPosition) {
    // FAIL inside the try records a missing exception, and an exception of any other type escapes
    // and fails the test as well.
    try {
        readTemplateBinary(GetParam().bytes);
        FAIL() << "no error";
    } catch (const TemplateError& error) {
        EXPECT_EQ(error.message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, StreamFault, testing::ValuesIn(streamFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StreamObject, NestingUpToTheLimitIsRead) {
    // The deepest stream that must be accepted, one level short of the TooDeep fault.
    EXPECT_NO_THROW(readTemplateBinary(deepStream(maxTemplateDepth)));
}

TEST(StreamObject, EveryCutOfAStreamIsRefused) {
    // Converts the sample text to a stream, then feeds each proper prefix from empty up to one
    // byte short and expects a TemplateError every time. The size is printed when a prefix is
    // wrongly accepted.
    const QByteArray whole = templateTextToBinary(sampleTemplateText());
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_THROW(readTemplateBinary(whole.first(size)), TemplateError) << size;
}

struct RoundTripCase {
    const char* name;
    QString text;
};

// Covers a 300-character string, integers on each side of the 8-, 16-, 32- and 64-bit boundaries,
// and floats including negative zero, a subnormal and a single-suffixed value beyond single range.
// It also covers the smallest currency value, unnamed and positioned objects, and collections
// nested inside collection items.
const RoundTripCase roundTripCases[] = {
    {"Sample", sampleTemplateText()},
    {"LongAsciiString", u"object A: TB\n X = '"_s + QString(300, u'x') + u"'\nend"_s},
    {"LoneSurrogateCode", u"object A: TB\n X = #55357'a'\nend"_s},
    {"ControlCharacters", u"object A: TB\n X = #0#13#10#255\nend"_s},
    {"OtherSpellingsOfBooleans", u"object A: TB\n X = (true FALSE Nil NULL Null nil)\nend"_s},
    {"ClassNameReadingAsFlags", u"object A: "_s + QString(245, u'T') + u"\nend"_s},
    {"IntegerBoundaries",
     u"object A: TB\n X = (-128 127 -129 128 -32768 32767 -32769 32768 -2147483648 2147483647 "
     "-2147483649 2147483648 -9223372036854775807 $8000000000000000)\nend"_s},
    {"FloatKinds",
     u"object A: TB\n X = (0.1 -0.0 1e-310 1.7976931348623157e308 3.4e38s 1e39s 0.1d -922337203685477.5808c)\nend"_s},
    {"UnnamedAndPositioned", u"inline TB [-3]\n object TC [70000]\n end\nend"_s},
    {"NestedCollections",
     u"object A: TB\n X = <item [-1] Y = <item Z = {00FF} end> end item [4294967296] end>\nend"_s},
};

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

// A tree read from text must survive writing and reading unchanged. Writing the reread tree must
// also give the same bytes, so the writer's encoding choices depend only on the tree.
TEST_P(RoundTrip, BinaryFormReadsToTheSameTree) {
    const TemplateObject fromText = readTemplateText(GetParam().text);
    const QByteArray binary = writeTemplateBinary(fromText);
    const TemplateObject fromBinary = readTemplateBinary(binary);
    EXPECT_EQ(fromBinary, fromText);
    EXPECT_EQ(writeTemplateBinary(fromBinary), binary);
}

INSTANTIATE_TEST_SUITE_P(Templates, RoundTrip, testing::ValuesIn(roundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StreamWriter, RefusesNamesTheStreamCannotHold) {
    // The first tree has a 256-character property name and the second a 128-character identifier
    // value made of a non-ASCII letter; writing must throw for both.
    TemplateObject object;
    object.className = u"TB"_s;
    object.properties.append({QString(256, u'N'), TemplateValue::integer(1), 1});
    EXPECT_THROW(writeTemplateBinary(object), TemplateError);
    object.properties = {{u"X"_s, TemplateValue::identifier(QString(128, u'ç')), 1}};
    EXPECT_THROW(writeTemplateBinary(object), TemplateError);
}

TEST(StreamWriter, ChildWithoutClassNameIsNotTakenForTheEndOfTheList) {
    TemplateObject root;
    root.className = u"TB"_s;
    // Two children with empty class name and name must read back as two children rather than
    // ending the child list early.
    root.children.append(TemplateObject{});
    root.children.append(TemplateObject{});
    EXPECT_EQ(readTemplateBinary(writeTemplateBinary(root)), root);
}

TEST(StreamWriter, KeepsNotANumber) {
    TemplateObject object;
    // NaN never equals itself, so the result is checked with isnan rather than by comparing trees.
    object.properties.append({u"X"_s, TemplateValue::floating(std::nan("")), 0});
    const TemplateObject back = readTemplateBinary(writeTemplateBinary(object));
    EXPECT_TRUE(std::isnan(back.properties[0].value.toFloat()));
}

} // namespace
} // namespace zimbrel
