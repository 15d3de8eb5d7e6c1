/*
 * Checks parseCsvChildren, which turns a CSV file's bytes into register records. Each record keeps
 * eight fields, and the header decides which field each column fills. Valid files are listed in
 * one table and must read without cuts. Faulty files must throw a UserError whose message begins
 * with the file name and the line. A last case turns on truncation, so a value that is too long is
 * cut and the cut is reported instead.
 */
#include "register/CsvChildren.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

struct CsvCase {
    const char* name;
    QByteArray file;
    QList<QStringList> records; // nome, idade, igreja: the rest stays empty
};

// The header sets the field of each column whatever its order or case. The 0xC3 byte alone is not
// UTF-8, so it is read as Windows-1252 Ã. In the decomposed case the expected name has the A and
// its mark joined into one Ã: 4 + 46 = 50 characters.
const CsvCase csvCases[] = {
    {"HeaderInAnyOrderAndCase", "IDADE,nome\r\n7,ANA\r\n", {{u"ANA"_s, u"7"_s, {}}}},
    {"QuotedSeparatorQuoteAndLineBreak",
     "nome,igreja\n\"SILVA, ANA\",\"A \"\"NOVA\"\"\nIGREJA\"\n",
     {{u"SILVA, ANA"_s, {}, u"A \"NOVA\" IGREJA"_s}}},
    {"SemicolonsAsSpreadsheetsWriteForPortuguese",
     "nome;idade;igreja\nJOÃO, O MOÇO;8;SÉ\n",
     {{u"JOÃO, O MOÇO"_s, u"8"_s, u"SÉ"_s}}},
    {"ByteOrderMarkAndNoFinalLineEnd", "\xEF\xBB\xBFnome\nÍCARO", {{u"ÍCARO"_s, {}, {}}}},
    {"Windows1252WhenNotUtf8", "nome\nJO\xC3O\n", {{u"JOÃO"_s, {}, {}}}},
    {"BlankLinesSkipped", "nome\n\nANA\n\n", {{u"ANA"_s, {}, {}}}},
    {"DecomposedLettersCountOnce",
     "nome\nJOA\xCC\x83O" + QByteArray(46, 'X') + "\n",
     {{u"JOÃO"_s + QString(46, u'X'), {}, {}}}},
};

class CsvFile : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvFile, ReadsAsTheRegisterKeepsTypedText) {
    // false asks for an error on an over-long value rather than a cut.
    const CsvChildren children = parseCsvChildren(GetParam().file, u"children.csv"_s, false);
    ASSERT_EQ(children.records.size(), GetParam().records.size());
    for (qsizetype i = 0; i < children.records.size(); ++i) {
        const Record& record = children.records[i];
        // Each record has eight fields: the three columns checked here, then five that these files
        // leave empty.
        ASSERT_EQ(record.size(), 8);
        EXPECT_EQ(record.mid(0, 3), GetParam().records[i]);
        EXPECT_EQ(record.mid(3), QStringList(5));
    }
    // No cuts, since nothing was cut.
    EXPECT_EQ(children.cuts, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvFile, testing::ValuesIn(csvCases),
                         [](const auto& info) { return info.param.name; });

struct CsvFaultCase {
    const char* name;
    QByteArray file;
    QString error; // after the file's path
};

const CsvFaultCase csvFaultCases[] = {
    {"Empty", "", u" está vazio: falta a linha de cabeçalho"_s},
    {"UnknownField", "nome,apelido\n", u", linha 1: \"apelido\" não é um campo do cadastro"_s},
    {"FieldTwice", "nome,NOME\n", u", linha 1: o campo NOME aparece duas vezes."_s},
    {"ValuesMissing", "nome,idade\n\"A\nB\",7\nC\n", u", linha 4: 1 valores, mas o cabeçalho"_s},
    {"QuoteNeverClosed", "nome\nANA\n\"BIA\n", u", linha 3: as aspas abertas não se fecham."_s},
    {"TooLong", "nome,idade\nANA,7\nBIA,107\n",
     u", linha 3, campo idade: o valor tem 3 caracteres e o campo guarda 2."_s},
};

class CsvFault : public testing::TestWithParam<CsvFaultCase> {};

TEST_P(CsvFault, IsAnErrorNamingTheFileAndLine) {
    try {
        parseCsvChildren(GetParam().file, u"children.csv"_s, false);
        // Reaching this line means no UserError was thrown, which the test counts as a failure.
        FAIL() << "read";
    } catch (const UserError& error) {
        EXPECT_TRUE(error.message().startsWith(u"O arquivo children.csv"_s + GetParam().error))
            << error.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvFault, testing::ValuesIn(csvFaultCases),
                         [](const auto& info) { return info.param.name; });

TEST(CsvTruncate, CutsAtTheFieldWidthAndSaysWhere) {
    // With truncation on, "107" keeps the first 2 characters, "10". Columns still go by field, so
    // index 1 is idade although the header lists it first.
    const CsvChildren children = parseCsvChildren("idade,nome\n107,ANA\n", u"c.csv"_s, true);
    ASSERT_EQ(children.records.size(), 1);
    EXPECT_EQ(children.records[0][1], u"10"_s);
    ASSERT_EQ(children.cuts.size(), 1);
    EXPECT_TRUE(children.cuts[0].endsWith(u"linha 2, campo idade: o valor tem 3 caracteres e o "
                                          u"campo guarda 2; ficou \"10\"."_s))
        << children.cuts[0].toStdString();
}

} // namespace
} // namespace zimbrel::test
