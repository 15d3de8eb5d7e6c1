#include "labels/template/TemplateTextReader.h"

#include "TemplatePrinters.h"
#include "labels/template/TemplateCollectionItem.h"
#include "labels/template/TemplateError.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {
namespace {

using Float = TemplateValue::FloatType;

TemplateValue valueOf(const QString& text) {
    const TemplateObject object = readTemplateText(u"object A: TB\n  P = "_s + text + u"\nend\n"_s);
    EXPECT_EQ(object.properties.size(), 1);
    // QList::value returns a default-constructed property when the list is empty, so a failed size
    // check does not also crash the test.
    return object.properties.value(0).value;
}

TemplateCollectionItem item(std::optional<qint64> index, QList<TemplateProperty> properties) {
    return {index, properties, 0};
}

struct ValueCase {
    const char* name;
    QString text;
    TemplateValue expected;
};

// Hexadecimal fills all 64 bits, so $FFFFFFFFFFFFFFFF wraps to -1, while a decimal one past
// INT64_MAX is refused below. An exponent makes a float, the s suffix rounds to single precision,
// c stores an exact count of ten-thousandths (1.2345 gives 12345) and d marks a date. Strings join
// quoted runs, '#' codes in decimal or $hex with surrogate pairs combined, and plus-joined pieces
// across lines.
const ValueCase valueCases[] = {
    {"Integer", u"210079"_s, TemplateValue::integer(210079)},
    {"NegativeInteger", u"-42"_s, TemplateValue::integer(-42)},
    {"HexInteger", u"$FF"_s, TemplateValue::integer(255)},
    {"NegativeHex", u"-$10"_s, TemplateValue::integer(-16)},
    {"HexFillsSixtyFourBits", u"$FFFFFFFFFFFFFFFF"_s, TemplateValue::integer(-1)},
    {"LargestInteger", u"9223372036854775807"_s, TemplateValue::integer(INT64_MAX)},
    {"Float", u"12.5"_s, TemplateValue::floating(12.5)},
    {"FloatExponent", u"-1.5E+003"_s, TemplateValue::floating(-1500)},
    {"IntegerWithExponentIsFloat", u"2e3"_s, TemplateValue::floating(2000)},
    {"SingleSuffix", u"0.1s"_s, TemplateValue::floating(double(0.1f), Float::Single)},
    {"CurrencySuffixIsExact", u"1.2345c"_s, TemplateValue::currency(12345)},
    {"DateSuffix", u"45000.5d"_s, TemplateValue::floating(45000.5, Float::Date)},
    {"String", u"'Nome:'"_s, TemplateValue::string(u"Nome:"_s)},
    {"EmptyString", u"''"_s, TemplateValue::string(u""_s)},
    {"DoubledQuote", u"'d''agua'"_s, TemplateValue::string(u"d'agua"_s)},
    {"CharacterCodes", u"'Cal'#231'a:'"_s, TemplateValue::string(u"Calça:"_s)},
    {"HexCharacterCode", u"#$41#66"_s, TemplateValue::string(u"AB"_s)},
    {"WideCharacterCode", u"#8220'x'#8221"_s, TemplateValue::string(u"“x”"_s)},
    {"SurrogatePairCodesJoin", u"#55357#56832"_s, TemplateValue::string(u"\U0001F600"_s)},
    {"CodeAboveSixteenBits", u"#128512"_s, TemplateValue::string(u"\U0001F600"_s)},
    {"RawUtf8Letters", u"'Provérbios'"_s, TemplateValue::string(u"Provérbios"_s)},
    {"PlusJoinsOverLines", u"'Ensina a '+\n    'criança'"_s,
     TemplateValue::string(u"Ensina a criança"_s)},
    {"Identifier", u"bsClear"_s, TemplateValue::identifier(u"bsClear"_s)},
    {"DottedIdentifier", u"Form2.ppDBPipeline1"_s,
     TemplateValue::identifier(u"Form2.ppDBPipeline1"_s)},
    {"True", u"True"_s, TemplateValue::boolean(true)},
    {"Set", u"[fsBold, fsItalic]"_s, TemplateValue::set({u"fsBold"_s, u"fsItalic"_s})},
    {"EmptySet", u"[]"_s, TemplateValue::set({})},
    {"StringList", u"(\n  '4572'\n  '106172')"_s,
     TemplateValue::list({TemplateValue::string(u"4572"_s), TemplateValue::string(u"106172"_s)})},
    {"ListOfMixedValues", u"(1 'a' (b))"_s,
     TemplateValue::list({TemplateValue::integer(1), TemplateValue::string(u"a"_s),
                          TemplateValue::list({TemplateValue::identifier(u"b"_s)})})},
    {"EmptyList", u"()"_s, TemplateValue::list({})},
    {"BinaryOverLines", u"{\n  89504E47\n  0d0A}"_s,
     TemplateValue::binary(QByteArray::fromHex("89504E470D0A"))},
    {"EmptyBinary", u"{}"_s, TemplateValue::binary({})},
    {"Collection",
     u"<\n  item\n    FieldName = 'nome'\n    FieldLength = 50\n  end\n  item [7]\n  end>"_s,
     TemplateValue::collection(
         {item(std::nullopt, {{u"FieldName"_s, TemplateValue::string(u"nome"_s), 0},
                              {u"FieldLength"_s, TemplateValue::integer(50), 0}}),
          item(7, {})})},
    {"EmptyCollection", u"<>"_s, TemplateValue::collection({})},
};

class TextValue : public testing::TestWithParam<ValueCase> {};

TEST_P(TextValue, ReadsAsTheValueOfItsKind) {
    EXPECT_EQ(valueOf(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, TextValue, testing::ValuesIn(valueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The input mixes END and end, has an inherited child with position 3 and an inline child with no
// name.
TEST(TextTree, HoldsNestedObjectsDottedPathsAndLines) {
    const TemplateObject report = readTemplateText(u"object ppReport1: TppReport\n"
                                                   "  PrinterSetup.mmPaperWidth = 210079\n"
                                                   "  Columns = 2\n"
                                                   "  object ppDetailBand1: TppDetailBand\n"
                                                   "    mmHeight = 56896\n"
                                                   "    inherited ppLabel1: TppLabel [3]\n"
                                                   "    end\n"
                                                   "    inline TppMemo\n"
                                                   "    END\n"
                                                   "  end\n"
                                                   "END\n"_s);
    EXPECT_EQ(report.name, u"ppReport1"_s);
    EXPECT_EQ(report.className, u"TppReport"_s);
    ASSERT_EQ(report.properties.size(), 2);
    EXPECT_EQ(report.properties[0].name, u"PrinterSetup.mmPaperWidth"_s);
    EXPECT_EQ(report.properties[0].line, 2);
    EXPECT_EQ(report.property(u"Columns")->value, TemplateValue::integer(2));
    ASSERT_EQ(report.children.size(), 1);
    const TemplateObject& band = report.children[0];
    EXPECT_EQ(band.line, 4);
    EXPECT_EQ(band.properties[0].line, 5);
    ASSERT_EQ(band.children.size(), 2);
    EXPECT_EQ(band.children[0].kind, TemplateObject::Kind::Inherited);
    EXPECT_EQ(band.children[0].childPosition, 3);
    EXPECT_EQ(band.children[1].kind, TemplateObject::Kind::Inline);
    EXPECT_EQ(band.children[1].name, u""_s);
    EXPECT_EQ(band.children[1].className, u"TppMemo"_s);
    // child() ignores case and returns a pointer into children, so it equals the address of band.
    EXPECT_EQ(report.child(u"PPDETAILBAND1"), &band);
}

TEST(TextTree, LaterValueOfARepeatedPropertyWins) {
    const TemplateObject object = readTemplateText(u"object A: TB\n  X = 1\n  X = 2\nend"_s);
    // property() gives the later X's value and a null pointer for a name that is absent.
    EXPECT_EQ(object.property(u"X")->value, TemplateValue::integer(2));
    EXPECT_EQ(object.property(u"Y"), nullptr);
}

// Opens depth objects, one per line, then closes them all. Object n sits on line n, so
// nested(maxTemplateDepth + 1) fails on the line of the first object past the limit.
QString nested(int depth) {
    QString text;
    for (int i = 0; i < depth; ++i)
        text += u"object A: TB\n"_s;
    for (int i = 0; i < depth; ++i)
        text += u"end\n"_s;
    return text;
}

struct FaultCase {
    const char* name;
    QString text;
    QString message;
};

const FaultCase faultCases[] = {
    {"Empty", u""_s, u"'object' esperado na linha 1"_s},
    {"OtherFirstWord", u"objeto A: TB\nend"_s, u"'object' esperado na linha 1"_s},
    {"UnterminatedString", u"object A: TB\n  Caption = 'Nome:\nend"_s,
     u"Texto sem aspas de fechamento na linha 2"_s},
    {"StringAtEndOfFile", u"object A: TB\n  Caption = 'Nome"_s,
     u"Texto sem aspas de fechamento na linha 2"_s},
    {"MissingEnd", u"object A: TB\n  object C: TD\n  end\n"_s, u"'end' esperado na linha 4"_s},
    {"ExtraEnd", u"object A: TB\nend\nend\n"_s, u"Texto após o fim do objeto na linha 3"_s},
    {"MissingEquals", u"object A: TB\n  Columns 2\nend"_s, u"'=' esperado na linha 2"_s},
    // "end" is a fine identifier value; the object then lacks its own.
    {"MissingValue", u"object A: TB\n  Columns =\nend"_s, u"'end' esperado na linha 3"_s},
    {"ValueAtEndOfFile", u"object A: TB\n  Columns ="_s, u"Valor esperado na linha 2"_s},
    {"MissingClass", u"object A: 12\nend"_s, u"Identificador esperado na linha 1"_s},
    {"IntegerTooLarge", u"object A: TB\n  X = 9223372036854775808\nend"_s,
     u"Número inválido na linha 2"_s},
    {"HexTooLong", u"object A: TB\n  X = $1FFFFFFFFFFFFFFFF\nend"_s,
     u"Número inválido na linha 2"_s},
    {"FloatOverflows", u"object A: TB\n  X = 1e999\nend"_s, u"Número inválido na linha 2"_s},
    {"LettersInNumber", u"object A: TB\n  X = 12ab\nend"_s, u"Número inválido na linha 2"_s},
    {"CharacterCodeTooLarge", u"object A: TB\n  X = #1114112\nend"_s,
     u"Código de caractere inválido na linha 2"_s},
    {"CharacterCodeWithoutDigits", u"object A: TB\n  X = #\nend"_s,
     u"Código de caractere inválido na linha 2"_s},
    {"PlusWithoutString", u"object A: TB\n  X = 'a' +\n  1\nend"_s, u"Texto esperado na linha 3"_s},
    {"BinaryOddDigits", u"object A: TB\n  X = {ABC}\nend"_s,
     u"Dados binários com número ímpar de dígitos na linha 2"_s},
    {"BinaryBadDigit", u"object A: TB\n  X = {\n AG}\nend"_s,
     u"Dados binários inválidos na linha 3"_s},
    {"BinaryUnterminated", u"object A: TB\n  X = {AB\n"_s, u"Dados binários sem '}' na linha 2"_s},
    {"SetWithoutComma", u"object A: TB\n  X = [a b]\nend"_s, u"',' esperado na linha 2"_s},
    {"SetUnterminated", u"object A: TB\n  X = [a,\nend"_s, u"',' esperado na linha 3"_s},
    {"ListUnterminated", u"object A: TB\n  X = ('a'\n"_s, u"')' esperado na linha 3"_s},
    {"CollectionWithoutItem", u"object A: TB\n  X = < Y = 1 >\nend"_s,
     u"'item' ou '>' esperado na linha 2"_s},
    {"CollectionItemUnterminated", u"object A: TB\n  X = <\n item\n"_s,
     u"'end' esperado na linha 4"_s},
    {"NameTooLong", u"object A: TB\n  "_s + QString(256, u'N') + u" = 1\nend"_s,
     u"Nome longo demais na linha 2"_s},
    {"TooDeep", nested(maxTemplateDepth + 1), u"Aninhamento profundo demais na linha 65"_s},
    {"ListsTooDeep", u"object A: TB\n X = "_s + QString(100, u'(') + u"\nend"_s,
     u"Aninhamento profundo demais na linha 2"_s},
    {"StrayCharacter", u"object A: TB\n  X = 1\n  ;\nend"_s,
     u"Identificador esperado na linha 3"_s},
};

class TextFault : public testing::TestWithParam<FaultCase> {};

TEST_P(TextFault, IsRefusedNamingItsLine) {
    // A missing exception fails through FAIL, and an exception of another type escapes and fails
    // the test as well.
    try {
        readTemplateText(GetParam().text);
        FAIL() << "no error";
    } catch (const TemplateError& error) {
        // The message must match exactly, wording and line number included.
        EXPECT_EQ(error.message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, TextFault, testing::ValuesIn(faultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextTree, NestingUpToTheLimitIsRead) {
    // The deepest text that must be accepted, one object short of the TooDeep fault.
    EXPECT_NO_THROW(readTemplateText(nested(maxTemplateDepth)));
}

} // namespace
} // namespace zimbrel
