/*
 * Tests reading and writing of data packets in their binary and XML forms. The binary form is
 * checked against a layout built byte by byte from the child field table. Both forms must read
 * back their own output and rewrite it unchanged, and the XML reader is fed documents in several
 * encodings. Damaged input of either form must throw DatabaseError whose message names the fault
 * and its place: a byte offset for the binary form, a line and often a column for XML.
 */
#include "register/BinaryPacket.h"
#include "register/ChildRecord.h"
#include "register/DatabaseError.h"
#include "register/XmlPacket.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {
namespace {

// Spaces are removed before the hex is decoded, so byte groups can be written apart for reading.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The built-in empty packet, written out from the table of its layout.
QByteArray emptyPacketFromTable() {
    QByteArray bytes = hex("F2000000" // length 242
                           "9619E0BD 01000000 18000000 0800 00000000 03000000 F200");
    // Each field adds its name's length as one byte, the name in Latin-1, fixed bytes around the
    // attribute name WIDTH, and its width as one byte followed by a zero byte. Widths and name
    // lengths must therefore stay below 256 for the table to fit this layout.
    for (const FieldDef& field : childFields()) {
        bytes.append(char(field.name.size()));
        bytes.append(field.name.toLatin1());
        bytes.append(hex("01004900 0000 0100 05") + "WIDTH" + hex("02000200"));
        bytes.append(char(field.width));
        bytes.append(char(0));
    }
    return bytes + hex("0000");
}

TEST(BuiltInEmptyPacket, IsTheTableByteForByte) {
    const QByteArray expected = emptyPacketFromTable();
    // 246 is the 4-byte length prefix plus the 242 bytes that prefix announces.
    ASSERT_EQ(expected.size(), 246);
    EXPECT_EQ(builtInEmptyPacket().toHex(' '), expected.toHex(' '));
}

TEST(BuiltInEmptyPacket, ReadsAsTheEightFieldsWithoutRecords) {
    // readPacket is given the packet without its 4-byte length prefix, as emptyBody below also
    // does for the damage cases.
    const DataPacket packet = readPacket(builtInEmptyPacket().sliced(4));
    ASSERT_EQ(packet.fields.size(), 8);
    for (qsizetype i = 0; i < 8; ++i)
        EXPECT_EQ(packet.fields[i],
                  (PacketField{childFields()[i].name, u"string"_s, childFields()[i].width}));
    EXPECT_EQ(packet.recordCount(), 0);
}

// Values that XML or the binary layout must carry unchanged.
const QList<Record> trickyRecords{
    {u"CONCEIÇÃO"_s, u"7"_s, u"SÃO JOSÉ"_s, u""_s, u"1º"_s, u"\"'"_s, u"<&>"_s, u" a b "_s},
    {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s},
    {u"tab\there"_s, u"\n"_s, u"line\r\nbreak"_s, u"€"_s, u"ŠŽ"_s, u"‰"_s, u"Pré Escola"_s,
     u"Masculino"_s},
};

// Builds a packet with the child fields as string fields of their table widths, then appends the
// given records in order.
DataPacket childPacket(const QList<Record>& records) {
    DataPacket packet;
    for (const FieldDef& field : childFields())
        packet.fields.append({field.name, u"string"_s, field.width});
    for (const Record& record : records)
        packet.appendRecord(record);
    return packet;
}

QList<Record> recordsOf(const DataPacket& packet) {
    QList<Record> records;
    for (qsizetype r = 0; r < packet.recordCount(); ++r)
        records.append(packet.record(r));
    return records;
}

struct FormCase {
    const char* name;
    QByteArray (*write)(const DataPacket&);
};

// Each case writes with one form but reads with readPacket, which must tell the two forms apart by
// itself.
const FormCase forms[] = {
    {"Binary", writeBinaryPacket},
    {"Xml", writeXmlPacket},
};

class PacketForm : public testing::TestWithParam<FormCase> {};

// The last check requires writing to reach a fixed point: bytes read back and written again must
// equal the first output exactly.
TEST_P(PacketForm, ReadsBackWhatItWroteAndWritesTheSameBytesAgain) {
    const QByteArray written = GetParam().write(childPacket(trickyRecords));
    const DataPacket read = readPacket(written);
    EXPECT_EQ(recordsOf(read), trickyRecords);
    // The fields read must match a fresh child packet's, so names, types and widths all survive
    // the trip.
    EXPECT_EQ(read.fields, childPacket({}).fields);
    EXPECT_EQ(GetParam().write(read), written);
}

INSTANTIATE_TEST_SUITE_P(Forms, PacketForm, testing::ValuesIn(forms),
                         [](const auto& info) { return std::string(info.param.name); });

// Extra fields whose names XML cannot take as attribute names, beside fields
// without a declared width or narrower than their values.
TEST_P(PacketForm, KeepsEveryFieldWhateverItsName) {
    // Packets do not cut values to their width: the last field, "estreito" of width 2, carries 300
    // characters that must come back whole, and a width of -1 survives as well.
    DataPacket packet = childPacket({});
    const QStringList names{u"data de nascimento"_s, u"1º contato"_s, u"pai:mãe"_s, u"xmlns"_s,
                            u"XMLnota"_s, u"«apelido»"_s, u""_s, u"tab\tcr\rlf\n"_s,
                            // The name "1a" would take this one as its attribute name.
                            u"_x0031_a"_s, u"1a"_s};
    for (const QString& name : names)
        packet.fields.append({name, u"string"_s, 20});
    packet.fields.append({u"sem largura"_s, u"string"_s, -1});
    packet.fields.append({u"estreito"_s, u"string"_s, 2});
    Record record(packet.fields.size());
    // Every value ends in tab, CR and LF, which both forms must keep.
    for (qsizetype f = 0; f < record.size(); ++f)
        record[f] = u"v%1 \t\r\n"_s.arg(f);
    record.last() = QString(300, u'x');
    packet.appendRecord(record);

    const DataPacket read = readPacket(GetParam().write(packet));
    EXPECT_EQ(read.fields, packet.fields);
    EXPECT_EQ(recordsOf(read), recordsOf(packet));
}

// The data file widens a field to its longest value, which XML does not bound.
TEST(XmlPacket, KeepsAWidthPast65535) {
    DataPacket packet;
    // 70'000 exceeds any two-byte number, the width the binary reader demands (see the
    // OneByteWidth damage case).
    packet.fields.append({u"nome"_s, u"string"_s, 70'000});
    EXPECT_EQ(readXmlPacket(writeXmlPacket(packet)).fields, packet.fields);
}

TEST(XmlPacket, LeavesOutWhatXmlCannotCarryAndKeepsTheRest) {
    Record record(8);
    // The control character, U+FFFF and the lone high surrogate are dropped, while the emoji, a
    // valid surrogate pair, survives.
    record[0] = u"A\u0001B\uFFFF"_s + QChar(0xD800) + u"C\U0001F600"_s;
    const DataPacket read = readXmlPacket(writeXmlPacket(childPacket({record})));
    EXPECT_EQ(read.record(0)[0], u"ABC\U0001F600"_s);
}

// What is read is what either form keeps: the C0 controls XML cannot carry
// are left out of names and values.
TEST(BinaryPacket, LeavesOutWhatXmlCannotCarryOnReading) {
    DataPacket packet = childPacket({});
    packet.fields.append({u"extra\u0001"_s, u"string"_s, 20});
    Record record(packet.fields.size());
    // NUL and U+001F go while tab, CR and LF stay; index 8 is the extra field appended after the
    // child fields, and its value holds only a dropped control, so it reads as empty.
    record[0] = u"\u0000A\tB\u001F\r\n"_s;
    record[8] = u"\u0002"_s;
    packet.appendRecord(record);
    const DataPacket read = readBinaryPacket(writeBinaryPacket(packet));
    EXPECT_EQ(read.fields.last().name, u"extra"_s);
    EXPECT_EQ(read.record(0)[0], u"A\tB\r\n"_s);
    EXPECT_EQ(read.record(0)[8], u""_s);
}

TEST(BinaryPacket, RefusesTextOutsideWindows1252) {
    Record record(8);
    // Omega has no Windows-1252 byte, so writing throws instead of producing a packet.
    record[0] = u"Ω"_s;
    EXPECT_THROW(writeBinaryPacket(childPacket({record})), DatabaseError);
}

// The text in UTF-16 with its byte order mark, as a text editor's "Unicode"
// save writes it.
QByteArray utf16(const QString& text, QSysInfo::Endian order) {
    // Writes a byte order mark and then each UTF-16 code unit as two bytes in the chosen order.
    // Characters beyond the BMP are already two units in a QString, so they come out as a
    // surrogate pair.
    QByteArray bytes;
    for (const QChar c : QString(QChar::ByteOrderMark) + text) {
        const char pair[2] = {char(c.unicode() & 0xFF), char(c.unicode() >> 8)};
        bytes.append(order == QSysInfo::LittleEndian ? pair[0] : pair[1]);
        bytes.append(order == QSysInfo::LittleEndian ? pair[1] : pair[0]);
    }
    return bytes;
}

// Metadata declaring one string field, nome, of width 50; each XML case reads that field of its
// only row.
const QByteArray nomeOnly = "<METADATA><FIELDS><FIELD attrname=\"nome\" fieldtype=\"string\" "
                            "WIDTH=\"50\"/></FIELDS></METADATA>";

struct XmlCase {
    const char* name;
    QByteArray document;
    QString nome; // the first row's nome
};

// Each document must read as the expected name. Declared, byte-order-marked and undeclared
// encodings are all tried. Undeclared text that is not UTF-8 is read one byte per character.
// Unknown elements and attributes are skipped, and so are rows outside ROWDATA.
const XmlCase xmlCases[] = {
    {"DeclaredUtf8",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET>" + nomeOnly +
         "<ROWDATA><ROW nome=\"JO\xC3\x83O\"/></ROWDATA></DATAPACKET>",
     u"JOÃO"_s},
    // Labelled ISO-8859-1 but written on Windows: read as Windows-1252, as
    // browsers do, so that the curly quotes and the euro survive.
    {"DeclaredLatin1",
     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><DATAPACKET>" + nomeOnly +
         "<ROWDATA><ROW nome=\"JO\xC3O \x80 \x92\"/></ROWDATA></DATAPACKET>",
     u"JOÃO € ’"_s},
    {"DeclaredLatin1Alias",
     "<?xml version=\"1.0\" encoding=\"ISO_8859-1:1987\"?><DATAPACKET>" + nomeOnly +
         "<ROWDATA><ROW nome=\"\x93NO\x94\"/></ROWDATA></DATAPACKET>",
     u"“NO”"_s},
    {"DeclaredWindows1252",
     "<?xml version=\"1.0\" encoding=\"windows-1252\"?><DATAPACKET>" + nomeOnly +
         "<ROWDATA><ROW nome=\"JO\xC3O \x80\"/></ROWDATA></DATAPACKET>",
     u"JOÃO €"_s},
    // As the engine's XML mode without UTF-8 wrote it.
    {"UndeclaredAnsi",
     "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">" + nomeOnly +
         "<ROWDATA><ROW RowState=\"4\" nome=\"CONCEI\xC7\xC3O\"/></ROWDATA>"
         "</DATAPACKET>",
     u"CONCEIÇÃO"_s},
    {"UndeclaredUtf8",
     "<DATAPACKET>" + nomeOnly + "<ROWDATA><ROW nome=\"1\xC2\xBA\"/></ROWDATA></DATAPACKET>",
     u"1º"_s},
    {"ByteOrderMark",
     "\xEF\xBB\xBF<DATAPACKET>" + nomeOnly +
         "<ROWDATA><ROW nome=\"\xC3\xA9\"/></ROWDATA></DATAPACKET>",
     u"é"_s},
    {"Utf16LittleEndian",
     utf16(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<DATAPACKET>"_s +
               QString::fromLatin1(nomeOnly) +
               u"<ROWDATA><ROW nome=\"CONCEIÇÃO € \U0001F600\"/></ROWDATA></DATAPACKET>"_s,
           QSysInfo::LittleEndian),
     u"CONCEIÇÃO € \U0001F600"_s},
    {"Utf16BigEndianUndeclared",
     utf16(u"<DATAPACKET>"_s + QString::fromLatin1(nomeOnly) +
               u"<ROWDATA><ROW nome=\"JOÃO\"/></ROWDATA></DATAPACKET>"_s,
           QSysInfo::BigEndian),
     u"JOÃO"_s},
    {"UnknownPartsSkipped",
     "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"nome\" "
     "fieldtype=\"string\" WIDTH=\"50\" required=\"true\"><PARAM x=\"1\"/></FIELD></FIELDS>"
     "<PARAMS CHANGE_LOG=\"1 0 4\" LCID=\"1046\"/></METADATA><EXTRA><ROW nome=\"no\"/></EXTRA>"
     "<ROWDATA><ROW RowState=\"4\" other=\"x\" nome=\"ANA\"><NESTED/></ROW></ROWDATA>"
     "</DATAPACKET>",
     u"ANA"_s},
    {"AttributeLeftOutIsEmpty",
     "<DATAPACKET>" + nomeOnly + "<ROWDATA><ROW/></ROWDATA></DATAPACKET>", u""_s},
    {"CharacterReferences",
     "<DATAPACKET>" + nomeOnly +
         "<ROWDATA><ROW nome=\"&#10;&lt;&amp;&quot;&#xE7;\"/></ROWDATA>"
         "</DATAPACKET>",
     u"\n<&\"ç"_s},
};

class XmlRead : public testing::TestWithParam<XmlCase> {};

TEST_P(XmlRead, ReadsTheValue) {
    const DataPacket packet = readPacket(GetParam().document);
    // The ASSERT stops the case before record(0) when the document yields no row or more than one.
    ASSERT_EQ(packet.recordCount(), 1);
    EXPECT_EQ(packet.record(0).value(0), GetParam().nome);
}

INSTANTIATE_TEST_SUITE_P(Documents, XmlRead, testing::ValuesIn(xmlCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
    const char* name;
    QByteArray bytes;
    QString message;
};

// The built-in packet without its 4-byte length prefix: 242 bytes and no records, the base every
// binary damage case alters.
QByteArray emptyBody() {
    return builtInEmptyPacket().sliced(4);
}

// Only the low byte of count is written, at offset 14, where the damage messages place the record
// count, so counts must stay below 256. The record bytes are appended after the body.
QByteArray withRecords(const QByteArray& body, quint32 count, const QByteArray& records) {
    QByteArray bytes = body;
    bytes[14] = char(count);
    return bytes + records;
}

// Overwrites with.size() bytes starting at at, so the length stays the same.
QByteArray patched(QByteArray bytes, qsizetype at, const QByteArray& with) {
    return bytes.replace(at, with.size(), with);
}

// Worked offsets: in "InvalidDeclaredUtf8" the stray byte follows the 38-character declaration and
// "<DATAPACKET ", hence offset 50. In "Utf16UnpairedSurrogate" the two mark bytes and twelve
// two-byte characters put the lone surrogate at offset 26. Encoding names are quoted in lower case
// whatever their spelling, and field names clash without regard to case, so 'nome' and 'NOME' are
// refused.
const DamageCase damageCases[] = {
    {"Truncated", emptyBody().first(100),
     u"Damaged data packet at offset 100: the WIDTH of field 'igreja' runs past the end of the "
     "packet"_s},
    {"VersionTwo", patched(emptyBody(), 4, hex("02")),
     u"Damaged data packet at offset 4: unsupported version 2"_s},
    {"NameLengthPastEnd", patched(emptyBody(), 24, hex("FF")),
     u"Damaged data packet at offset 25: field description 1 runs past the end of the packet"_s},
    {"IntegerField", patched(emptyBody(), 29, hex("04000100")),
     u"Damaged data packet at offset 24: field 'nome' has type 0x00010004, which is not text"_s},
    {"DescriptionsLengthWrong", patched(emptyBody(), 22, hex("F000")),
     u"Damaged data packet at offset 22: the field descriptions end at 242, not at 240"_s},
    {"RecordCountPastEnd", withRecords(emptyBody(), 200, hex("00 0000")),
     u"Damaged data packet at offset 14: 200 records cannot fit in the 3 bytes left"_s},
    {"ValuePastEnd", withRecords(emptyBody(), 1, hex("00 5455 5555 05") + "ANA"),
     u"Damaged data packet at offset 246: field 'nome' of record 1 runs past the end of the "
     "packet"_s},
    {"BadNullFlags", withRecords(emptyBody(), 1, hex("00 5655 5555")),
     u"Damaged data packet at offset 243: field 1 of record 1 has the null flags 2"_s},
    {"BinaryFieldTwice",
     writeBinaryPacket({{{u"nome"_s, u"string"_s, 50}, {u"NOME"_s, u"string"_s, 50}}, {}}),
     u"Damaged data packet at offset 49: field 'NOME' is described twice"_s},
    {"OneByteWidth", patched(emptyBody(), 43, hex("01")),
     u"Damaged data packet at offset 37: the WIDTH of field 'nome' is not a two-byte unsigned "
     "number"_s},
    {"TrailingBytes", emptyBody() + "x",
     u"Damaged data packet at offset 242: 1 bytes follow the last record"_s},
    {"NotXml", "hello", u"Damaged data packet at line 1, column 1: Start tag expected."_s},
    {"WrongRoot", "<DATA/>",
     u"Damaged data packet at line 1: the root element is <DATA>, not "
     "<DATAPACKET>"_s},
    {"Unclosed", "<DATAPACKET>\n" + nomeOnly + "\n<ROWDATA><ROW nome=\"A\"/>",
     u"Damaged data packet at line 3, column 24: Premature end of document."_s},
    {"NoMetadata", "<DATAPACKET><ROWDATA/></DATAPACKET>",
     u"Damaged data packet at line 1: <ROWDATA> before the field descriptions in <METADATA>"_s},
    {"BadWidth",
     "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"nome\" fieldtype=\"string\" "
     "WIDTH=\"-1\"/></FIELDS></METADATA></DATAPACKET>",
     u"Damaged data packet at line 1: field 'nome' has the WIDTH \"-1\", not a number from 0 to "
     "2147483647"_s},
    {"FieldTwice",
     "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"nome\" fieldtype=\"string\"/>"
     "<FIELD attrname=\"NOME\" fieldtype=\"string\"/></FIELDS></METADATA>"
     "</DATAPACKET>",
     u"Damaged data packet at line 1: field 'NOME' is described twice"_s},
    {"AttrnameTwice",
     "<DATAPACKET><METADATA><FIELDS><FIELD fieldname=\"a b\" attrname=\"a\" fieldtype=\"string\"/>"
     "<FIELD fieldname=\"a:b\" attrname=\"a\" fieldtype=\"string\"/></FIELDS></METADATA>"
     "</DATAPACKET>",
     u"Damaged data packet at line 1: fields 'a b' and 'a:b' share the attrname \"a\""_s},
    {"InvalidDeclaredUtf8", "<?xml version=\"1.0\" encoding=\"utf-8\"?><DATAPACKET \xC3/>",
     u"Damaged data packet at offset 50: the text is not valid UTF-8"_s},
    {"UnsupportedEncoding", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><DATAPACKET/>",
     u"Damaged data packet at line 1: the encoding \"shift_jis\" is not supported"_s},
    {"Utf16MarkDeclaresLatin1",
     utf16(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><DATAPACKET/>"_s,
           QSysInfo::LittleEndian),
     u"Damaged data packet at line 1: the text begins with a UTF-16LE byte order mark but "
     "declares the encoding \"iso-8859-1\""_s},
    {"Utf8MarkDeclaresUtf16",
     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-16\"?><DATAPACKET/>",
     u"Damaged data packet at line 1: the text begins with a UTF-8 byte order mark but "
     "declares the encoding \"utf-16\""_s},
    {"Utf16WithoutMark", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><DATAPACKET/>",
     u"Damaged data packet at line 1: the text declares the encoding \"utf-16\" but does not "
     "begin with a UTF-16 byte order mark"_s},
    {"Utf16UnclosedAfterTwoLineDeclaration",
     utf16(u"<?xml version=\"1.0\"\nencoding=\"UTF-16\"?>\n<DATAPACKET>\n"_s +
               QString::fromLatin1(nomeOnly) + u"\n<ROWDATA><ROW nome=\"A\"/>"_s,
           QSysInfo::BigEndian),
     u"Damaged data packet at line 5, column 24: Premature end of document."_s},
    {"Utf16UnpairedSurrogate",
     utf16(u"<DATAPACKET "_s + QChar(0xDC00) + u"/>"_s, QSysInfo::LittleEndian),
     u"Damaged data packet at offset 26: the text is not valid UTF-16"_s},
    {"Empty", "", u"Damaged data packet at line 1, column 0: Premature end of document."_s},
};

class DamagedPacket : public testing::TestWithParam<DamageCase> {};

// Passes only if readPacket throws DatabaseError with exactly the expected text; returning
// normally fails, and any other exception errors the case.
TEST_P(DamagedPacket, IsRefusedSayingWhatAndWhere) {
    try {
        readPacket(GetParam().bytes);
        FAIL() << "read without an error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message().toStdString(), GetParam().message.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, DamagedPacket, testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel
