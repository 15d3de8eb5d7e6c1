/*
 * Checks how template file bytes are located and read. locateTemplateDefinition reports the form
 * (text, UTF-16 text or binary) and the byte where the definition starts, either at the beginning
 * or after a 32-bit little-endian offset. readTemplateFile must turn every supported form of the
 * sample into the same tree as reading its text directly. Refused inputs must give the user-facing
 * message, and loadTemplateFile adds the cases of a missing path, a folder and an unreadable file.
 */
#include "labels/template/TemplateFile.h"

#include "SampleTemplate.h"
#include "TemplatePrinters.h"
#include "labels/template/TemplateBinaryWriter.h"
#include "labels/template/TemplateError.h"
#include "labels/template/TemplateTextReader.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {
namespace {

using Form = TemplateLocation::Form;

const QByteArray utf8Mark("\xEF\xBB\xBF");
const QByteArray utf16Mark("\xFF\xFE");

// Encodes without a byte-order mark, which is the form the locator accepts; marked UTF-16 is
// refused in the cases below.
QByteArray utf16(const QString& text) {
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    return encoder(text);
}

QByteArray sampleText() {
    return sampleTemplateText().toUtf8();
}

QByteArray sampleBinary() {
    return templateTextToBinary(sampleTemplateText());
}

// A 32-bit little-endian offset, filler up to it, then the definition.
QByteArray withOffset(qint32 offset, const QByteArray& definition) {
    // For example, withOffset(16, "object") is the 4 offset bytes, 12 filler bytes and then the
    // word, so the word starts at 16. For offsets below 4, as in the zero and negative cases, no
    // filler is added and the definition sits right after the offset.
    QByteArray bytes(4, '\0');
    qToLittleEndian(offset, bytes.data());
    return bytes + QByteArray(std::max(0, offset - 4), 'x') + definition;
}

struct LocateCase {
    const char* name;
    QByteArray bytes;
    std::optional<TemplateLocation> expected;
};

// The expected results set the rules. An offset counts only when it is positive and points to a
// known start inside the data, and the word must be lowercase object. UTF-16 must come without a
// mark, and data too short for a signature or an offset matches nothing. In OffsetPastEnd the
// first byte becomes 9 on an 8-byte buffer.
const LocateCase locateCases[] = {
    {"TextAtStart", "object A: TB end", TemplateLocation{Form::Text, 0}},
    {"Utf8MarkAtStart", utf8Mark + "object", TemplateLocation{Form::Text, 0}},
    {"Utf16AtStart", utf16(u"object A"_s), TemplateLocation{Form::Utf16Text, 0}},
    {"BinaryAtStart", "TPF0", TemplateLocation{Form::Binary, 0}},
    {"OffsetToText", withOffset(16, "object"), TemplateLocation{Form::Text, 16}},
    {"OffsetToMarkedText", withOffset(9, utf8Mark + "object"), TemplateLocation{Form::Text, 9}},
    {"OffsetToUtf16", withOffset(6, utf16(u"object"_s)), TemplateLocation{Form::Utf16Text, 6}},
    {"OffsetToBinary", withOffset(4, "TPF0"), TemplateLocation{Form::Binary, 4}},
    {"OffsetZero", withOffset(0, "object"), std::nullopt},
    {"OffsetNegative", withOffset(-4, "object"), std::nullopt},
    {"OffsetPastEnd", withOffset(4, "TPF0").replace(0, 1, "\x09"), std::nullopt},
    {"OffsetToNothing", withOffset(8, "nothing"), std::nullopt},
    {"OffsetToCutSignature", withOffset(8, "TPF"), std::nullopt},
    {"Utf16WithMark", utf16Mark + utf16(u"object A"_s), std::nullopt},
    {"OtherFirstWord", "inherited A: TB", std::nullopt},
    {"UppercaseWord", "OBJECT A: TB", std::nullopt},
    {"ShorterThanText", "objec", std::nullopt},
    {"ShorterThanBinary", "TPF", std::nullopt},
    {"ShorterThanOffset", "\x01\x00", std::nullopt},
    {"Empty", "", std::nullopt},
};

class Locate : public testing::TestWithParam<LocateCase> {};

TEST_P(Locate, FindsFormAndStartInDetectionOrder) {
    EXPECT_EQ(locateTemplateDefinition(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Files, Locate, testing::ValuesIn(locateCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
    const char* name;
    QByteArray bytes;
};

// Each form wraps the same sample; bytes after a binary stream are ignored.
const ReadCase sampleForms[] = {
    {"Text", sampleText()},
    {"TextWithUtf8Mark", utf8Mark + sampleText()},
    {"Utf16Text", utf16(sampleTemplateText())},
    {"Binary", sampleBinary()},
    {"TextAtOffset", withOffset(64, sampleText())},
    {"Utf16AtOffset", withOffset(7, utf16(sampleTemplateText()))},
    {"BinaryAtOffset", withOffset(4, sampleBinary())},
    {"BinaryWithTrailingBytes", sampleBinary() + "rest"},
};

class SampleForm : public testing::TestWithParam<ReadCase> {};

TEST_P(SampleForm, ReadsToTheSameTree) {
    EXPECT_EQ(readTemplateFile(GetParam().bytes), readTemplateText(sampleTemplateText()));
}

INSTANTIATE_TEST_SUITE_P(Files, SampleForm, testing::ValuesIn(sampleForms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TemplateFileText, SingleByteTextIsReadAsWindows1252) {
    // Single-byte text is decoded as Windows-1252, so bytes E7 and 80 come out as ç and €.
    const TemplateObject object = readTemplateFile(QByteArray("object A: TB\n X = 'Cal\xE7"
                                                              "a \x80'\nend"));
    EXPECT_EQ(object.properties[0].value, TemplateValue::string(u"Calça €"_s));
}

struct RefusedCase {
    const char* name;
    QByteArray bytes;
    QString message;
};

// Setting the second byte to 7F turns the offset into 32516, and one extra byte gives UTF-16 text
// an odd length; both get the generic format message. Faults inside a located definition keep the
// text or binary reader's own message.
const RefusedCase refusedCases[] = {
    {"Empty", "", u"Formato de matriz inválido"_s},
    {"Garbage", "\x89PNG\r\n\x1a\n", u"Formato de matriz inválido"_s},
    {"Utf16WithMark", utf16Mark + utf16(sampleTemplateText()), u"Formato de matriz inválido"_s},
    {"Utf16OddByteCount", utf16(sampleTemplateText()) + "\n", u"Formato de matriz inválido"_s},
    {"OffsetPastEnd", withOffset(4, sampleBinary()).replace(1, 1, "\x7f"),
     u"Formato de matriz inválido"_s},
    {"TextFault", "object A: TB\n X = 'open\nend", u"Texto sem aspas de fechamento na linha 2"_s},
    {"WordAfterSignature", "objective A: TB\nend", u"'object' esperado na linha 1"_s},
    {"BinaryFault", "TPF0\x02TB", u"Fluxo binário truncado na posição 7"_s},
};

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, GivesTheUsersMessage) {
    try {
        readTemplateFile(GetParam().bytes);
        FAIL() << "no error";
    } catch (const TemplateError& error) {
        EXPECT_EQ(error.message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Refused, testing::ValuesIn(refusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TemplateFileLoad : public testing::Test {
protected:
    // Returns "no error" when loading succeeds, so an unexpected success shows up as a mismatched
    // message.
    QString messageOfLoading(const QString& path) {
        try {
            loadTemplateFile(path);
        } catch (const TemplateError& error) {
            return error.message();
        }
        return u"no error"_s;
    }

    // A fresh empty directory for each test, removed together with the fixture.
    QTemporaryDir m_dir;
};

TEST_F(TemplateFileLoad, ReadsTheFile) {
    const QString path = m_dir.filePath(u"ETQ01.rtm"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An offset of 12 puts eight filler bytes before the binary stream.
    file.write(withOffset(12, sampleBinary()));
    file.close();
    EXPECT_EQ(loadTemplateFile(path), readTemplateText(sampleTemplateText()));
}

TEST_F(TemplateFileLoad, MissingFileIsNamed) {
    const QString path = m_dir.filePath(u"ETQ01.rtm"_s);
    EXPECT_EQ(messageOfLoading(path), u"Arquivo não encontrado: "_s + path);
}

TEST_F(TemplateFileLoad, FolderCountsAsNoFile) {
    const QString path = m_dir.filePath(u"ETQ01.rtm"_s);
    // A folder at the path gives the same message as no file at all.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"ETQ01.rtm"_s));
    EXPECT_EQ(messageOfLoading(path), u"Arquivo não encontrado: "_s + path);
}

// Depends on Linux's /proc; the expected text is the reason reported by the file read, passed
// through unchanged.
TEST_F(TemplateFileLoad, UnreadableFileGivesTheSystemsReason) {
    // A file that opens but cannot be read: its first page is never mapped.
    EXPECT_EQ(messageOfLoading(u"/proc/self/mem"_s),
              u"Cannot open file \"/proc/self/mem\". Input/output error"_s);
}

} // namespace
} // namespace zimbrel
