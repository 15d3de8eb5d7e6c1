/*
 * Tests how DataFile opens and closes a register file built on the eight child fields. Helpers
 * build XML or binary packets and print a register's fields and rows as strings. Table-driven
 * cases check which fields and rows an opening binds, or which DatabaseError it raises. Other
 * cases check when closing rewrites the file and in which form, that extra fields survive and that
 * symbolic links are written through and kept. A last test checks that a register of awkward
 * values reads back the same and rewrites to identical bytes.
 */
#include "register/DataFile.h"

#include "RegisterScript.h"
#include "core/DataFolder.h"
#include "register/BinaryPacket.h"
#include "register/ChildRecord.h"
#include "register/DatabaseError.h"
#include "register/XmlPacket.h"
#include "tests/core/TemporaryHome.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The fieldsOf result expected for the child fields in their own order, as name:width.
const QString eight =
    u"nome:50,idade:2,igreja:50,calcado:2,calca:2,blusa:2,escolaridade:10,sexo:10"_s;

// Renders the register's fields as name:width joined by commas, in the register's order.
QString fieldsOf(const Register& data) {
    QStringList fields;
    for (const FieldDef& field : data.fields())
        fields.append(u"%1:%2"_s.arg(field.name).arg(field.width));
    return fields.join(u',');
}

// The records, fields joined by '|' and records by ';'.
QString rowsOf(const Register& data) {
    // An empty register gives an empty string, while one record of eight empty values gives seven
    // bars, which keeps the two cases apart.
    QStringList rows;
    for (int i = 0; i < data.recordCount(); ++i)
        rows.append(data.record(i).join(u'|'));
    return rows.join(u';');
}

// An XML packet with the eight child fields, one of them replaced by
// `changed` (a <FIELD> element, or nothing to leave it out), and `rows`.
QByteArray childXml(const QString& name = {}, const QString& changed = {},
                    const QString& rows = {}) {
    QString fields;
    // Each field named `name` is swapped for `changed` in its own place. With the default empty
    // name, no field is swapped.
    for (const FieldDef& field : childFields()) {
        fields +=
            field.name == name
                ? changed
                : u"<FIELD attrname=\"%1\" fieldtype=\"string\" WIDTH=\"%2\"/>"_s.arg(field.name)
                      .arg(field.width);
    }
    // An empty `rows` leaves ROWDATA empty, so the packet holds no records.
    return u"<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA>"
           "<FIELDS>%1</FIELDS><PARAMS/></METADATA><ROWDATA>%2</ROWDATA></DATAPACKET>"_s
               .arg(fields, rows)
               .toUtf8();
}

// Binary packet of the child fields, all typed string at the child widths, holding the given
// records.
QByteArray childBinary(const QList<Record>& records) {
    DataPacket packet;
    for (const FieldDef& field : childFields())
        packet.fields.append({field.name, u"string"_s, field.width});
    for (const Record& record : records)
        packet.appendRecord(record);
    return writeBinaryPacket(packet);
}

// What sits at the data path before the test: nothing, a zero-byte file, a directory, or the
// case's bytes.
enum class Start { NoFile, EmptyFile, Folder, Bytes };

struct OpenCase {
    const char* name;
    Start start;
    QByteArray bytes;
    // fieldsOf result expected after a successful opening.
    QString fields;
    QString rows;
    // Expected DatabaseError message; empty when the opening must succeed.
    QString error;
};

// 70 characters: wider than nome's child width of 50, but inside the 80 that one case declares.
const QString seventy = QString(70, u'N');

// No file, an empty file or a folder at the path all open as an empty register with the eight
// fields. Fields read in another order come back in the child order, with an unknown one after
// them, and each row follows that order. A declared width replaces the child width. A value of 3
// characters widens idade from 2 to 3. A missing width falls back to the child width of 10.
const OpenCase openCases[] = {
    {"NoFile", Start::NoFile, {}, eight, u""_s, {}},
    {"EmptyFile", Start::EmptyFile, {}, eight, u""_s, {}},
    {"FolderAtThePath", Start::Folder, {}, eight, u""_s, {}},
    {"OtherOrderAndNinthField",
     Start::Bytes,
     "<DATAPACKET><METADATA><FIELDS>"
     "<FIELD attrname=\"sexo\" fieldtype=\"string\" WIDTH=\"10\"/>"
     "<FIELD attrname=\"extra\" fieldtype=\"string\" WIDTH=\"5\"/>"
     "<FIELD attrname=\"escolaridade\" fieldtype=\"string\" WIDTH=\"10\"/>"
     "<FIELD attrname=\"blusa\" fieldtype=\"string\" WIDTH=\"2\"/>"
     "<FIELD attrname=\"calca\" fieldtype=\"string\" WIDTH=\"2\"/>"
     "<FIELD attrname=\"calcado\" fieldtype=\"string\" WIDTH=\"2\"/>"
     "<FIELD attrname=\"igreja\" fieldtype=\"string\" WIDTH=\"50\"/>"
     "<FIELD attrname=\"idade\" fieldtype=\"string\" WIDTH=\"2\"/>"
     "<FIELD attrname=\"nome\" fieldtype=\"string\" WIDTH=\"50\"/>"
     "</FIELDS></METADATA><ROWDATA><ROW sexo=\"F\" extra=\"x\" escolaridade=\"E\" blusa=\"B\" "
     "calca=\"C\" calcado=\"S\" igreja=\"I\" idade=\"7\" nome=\"ANA\"/></ROWDATA></DATAPACKET>",
     eight + u",extra:5"_s,
     u"ANA|7|I|S|C|B|E|F|x"_s,
     {}},
    {"BinaryForm",
     Start::Bytes,
     childBinary({{u"JOSÉ"_s, u"9"_s, {}, {}, {}, {}, u"4º Ano"_s, u"Masculino"_s}}),
     eight,
     u"JOSÉ|9|||||4º Ano|Masculino"_s,
     {}},
    {"FieldNamesInAnyCase",
     Start::Bytes,
     childXml(u"nome"_s, u"<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"50\"/>"_s,
              u"<ROW NOME=\"ANA\"/>"_s),
     eight,
     u"ANA|||||||"_s,
     {}},
    {"NarrowerWidthTaken",
     Start::Bytes,
     childXml(u"nome"_s, u"<FIELD attrname=\"nome\" fieldtype=\"string\" WIDTH=\"20\"/>"_s),
     eight.section(u',', 1).prepend(u"nome:20,"_s),
     u""_s,
     {}},
    {"WiderWidthKeepsEveryCharacter",
     Start::Bytes,
     childXml(u"nome"_s, u"<FIELD attrname=\"nome\" fieldtype=\"string\" WIDTH=\"80\"/>"_s,
              u"<ROW nome=\"%1\"/>"_s.arg(seventy)),
     eight.section(u',', 1).prepend(u"nome:80,"_s),
     seventy + u"|||||||"_s,
     {}},
    {"LongerValueWidensTheField",
     Start::Bytes,
     childXml({}, {}, u"<ROW idade=\"123\"/>"_s),
     QString(eight).replace(u"idade:2"_s, u"idade:3"_s),
     u"|123||||||"_s,
     {}},
    {"UndeclaredWidthIsTheChildWidth",
     Start::Bytes,
     childXml(u"sexo"_s, u"<FIELD attrname=\"sexo\" fieldtype=\"string\"/>"_s),
     eight,
     u""_s,
     {}},
    {"MissingSexo", Start::Bytes, childXml(u"sexo"_s, {}), {}, {}, u"Field 'sexo' not found"_s},
    {"IntegerAge",
     Start::Bytes,
     childXml(u"idade"_s, u"<FIELD attrname=\"idade\" fieldtype=\"i4\"/>"_s),
     {},
     {},
     u"Type mismatch for field 'idade', expecting: String actual: Integer"_s},
    {"Damaged",
     Start::Bytes,
     "<DATA/>",
     {},
     {},
     u"Damaged data packet at line 1: the root element is <DATA>, not <DATAPACKET>"_s},
};

class OpenFile : public TemporaryHome, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenFile, BindsTheFieldsOrSaysWhatIsWrong) {
    const OpenCase& c = GetParam();
    // mkpath creates a directory at the data file's own path.
    if (c.start == Start::Folder)
        QDir().mkpath(dataPath());
    else if (c.start != Start::NoFile)
        writeFile(dataPath(), c.bytes);
    Register data;
    try {
        DataFile(dataPath()).open(data);
        // An unexpected success is reported, and the fields and rows are still compared.
        EXPECT_TRUE(c.error.isEmpty()) << "opened without the error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.message().toStdString(), c.error.toStdString());
        EXPECT_FALSE(data.isActive());
        return;
    }
    EXPECT_EQ(fieldsOf(data).toStdString(), c.fields.toStdString());
    EXPECT_EQ(rowsOf(data).toStdString(), c.rows.toStdString());
    // After opening, the current record is 1 if any rows were read, or -1 for an empty register,
    // and nothing counts as changed.
    EXPECT_EQ(data.state(), DatasetState::Browsing);
    EXPECT_EQ(data.recNo(), c.rows.isEmpty() ? -1 : 1);
    EXPECT_FALSE(data.isChanged());
}

INSTANTIATE_TEST_SUITE_P(Files, OpenFile, testing::ValuesIn(openCases),
                         [](const auto& info) { return std::string(info.param.name); });

// None means no regular file at the path; Empty means a file of zero bytes.
enum class Form { None, Empty, Xml, Binary };

// isBinaryPacket on the file's content decides between Binary and Xml; the file name plays no
// part.
Form formOf(const QString& path) {
    if (!QFileInfo(path).isFile())
        return Form::None;
    const QByteArray bytes = TemporaryHome::readFile(path);
    if (bytes.isEmpty())
        return Form::Empty;
    return isBinaryPacket(bytes) ? Form::Binary : Form::Xml;
}

struct CloseCase {
    const char* name;
    QString fileName;
    Start start;
    QByteArray bytes;
    // RegisterScript commands run between the opening and the close.
    QString script;
    // Whether the close must rewrite the file, seen as a new modification time.
    bool rewritten;
    Form form;
    QString names; // the nome of each record after reopening, ';'-separated
};

// The same one-record register in XML and in binary form.
const QByteArray ana = childXml({}, {}, u"<ROW nome=\"ANA\"/>"_s);
const QByteArray anaBinary = childBinary({{u"ANA"_s}});

const CloseCase closeCases[] = {
    {"UnchangedNotRewritten", u"Dados.xml"_s, Start::Bytes, ana, u""_s, false, Form::Xml, u"ANA"_s},
    {"CancelledEditNotRewritten", u"Dados.xml"_s, Start::Bytes, ana, u"edit nome=X cancel"_s, false,
     Form::Xml, u"ANA"_s},
    {"PendingEditCancelled", u"Dados.xml"_s, Start::Bytes, ana, u"edit nome=X"_s, false, Form::Xml,
     u"ANA"_s},
    {"PostedKeptPendingDropped", u"Dados.xml"_s, Start::Bytes, ana,
     u"append nome=BIA post append nome=CAIO"_s, true, Form::Xml, u"ANA;BIA"_s},
    {"DeletionWritten", u"Dados.xml"_s, Start::Bytes, ana, u"delete"_s, true, Form::Xml, u""_s},
    {"NoFileCreatedEvenUnchanged",
     u"Dados.xml"_s,
     Start::NoFile,
     {},
     u""_s,
     true,
     Form::Xml,
     u""_s},
    {"EmptyFileStaysEmpty", u"Dados.xml"_s, Start::EmptyFile, {}, u""_s, false, Form::Empty, u""_s},
    {"EmptyFileWrittenWhenChanged",
     u"Dados.xml"_s,
     Start::EmptyFile,
     {},
     u"append nome=X post"_s,
     true,
     Form::Xml,
     u"X"_s},
    {"BinaryNamedXmlWrittenAsXml", u"Dados.xml"_s, Start::Bytes, anaBinary,
     u"append nome=BIA post"_s, true, Form::Xml, u"ANA;BIA"_s},
    {"BinaryNamedXmlUnchangedStaysBinary", u"Dados.xml"_s, Start::Bytes, anaBinary, u""_s, false,
     Form::Binary, u"ANA"_s},
    {"UpperCaseSuffixIsXml", u"DADOS.XML"_s, Start::Bytes, anaBinary, u"delete"_s, true, Form::Xml,
     u""_s},
    {"OtherSuffixIsBinary", u"Dados.dat"_s, Start::Bytes, ana, u"append nome=BIA post"_s, true,
     Form::Binary, u"ANA;BIA"_s},
};

class CloseFile : public TemporaryHome, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseFile, WritesOnlyWhenChangedOrMissingInTheFormOfTheName) {
    const CloseCase& c = GetParam();
    const QString path = dataFolder() + u'/' + c.fileName;
    // A fixed old time, so a rewrite shows up as a different modification time.
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    if (c.start != Start::NoFile) {
        writeFile(path, c.bytes);
        // QFile::setFileTime works only on an open file, hence the ReadWrite opening.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    Register data;
    DataFile file(path);
    file.open(data);
    runScript(data, c.script);
    file.close(data);
    EXPECT_FALSE(data.isActive());

    EXPECT_EQ(formOf(path), c.form);
    // A rewritten file must carry a new time; an untouched one must keep both its bytes and the
    // old time.
    if (c.rewritten) {
        EXPECT_NE(QFileInfo(path).lastModified(), old);
    } else {
        EXPECT_EQ(readFile(path), c.bytes);
        EXPECT_EQ(QFileInfo(path).lastModified(), old);
    }
    // Only the data file may remain in the data folder after the close.
    EXPECT_EQ(filesIn(dataFolder()), c.fileName) << "a temporary file was left behind";
    Register reopened;
    DataFile(path).open(reopened);
    QStringList names;
    // Value 0 of each reopened record is its nome.
    for (int i = 0; i < reopened.recordCount(); ++i)
        names.append(reopened.record(i).value(0));
    EXPECT_EQ(names.join(u';').toStdString(), c.names.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Runs, CloseFile, testing::ValuesIn(closeCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ExtraFields : public TemporaryHome {};

TEST_F(ExtraFields, AreWrittenBackWithTheirTypesAndValues) {
    // sexo is replaced by itself followed by two unknown fields, so those two sit after the eight
    // child fields.
    writeFile(dataPath(), childXml(u"sexo"_s,
                                   u"<FIELD attrname=\"sexo\" fieldtype=\"string\" WIDTH=\"10\"/>"
                                   "<FIELD attrname=\"extra\" fieldtype=\"string\" WIDTH=\"5\"/>"
                                   "<FIELD attrname=\"codigo\" fieldtype=\"i4\"/>"_s,
                                   u"<ROW nome=\"ANA\" extra=\"x y\" codigo=\"1234567\"/>"_s));
    Register data;
    DataFile file(dataPath());
    file.open(data);
    runScript(data, u"append nome=BIA post"_s);
    file.close(data);

    const DataPacket written = readPacket(readFile(dataPath()));
    // Eight child fields plus extra and codigo.
    ASSERT_EQ(written.fields.size(), 10);
    EXPECT_EQ(written.fields[8], (PacketField{u"extra"_s, u"string"_s, 5}));
    // codigo had no WIDTH and is written back with width -1.
    EXPECT_EQ(written.fields[9], (PacketField{u"codigo"_s, u"i4"_s, -1}));
    ASSERT_EQ(written.recordCount(), 2);
    // The first record, ANA, keeps its values for the two extra fields.
    EXPECT_EQ(written.record(0).mid(8), (QStringList{u"x y"_s, u"1234567"_s}));
}

class LinkedFile : public TemporaryHome {
protected:
    // Creates a symbolic link at `at` holding `target` as given, so a relative target resolves
    // from the link's own folder.
    void link(const QString& target, const QString& at) {
        ASSERT_EQ(
            ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
    }
};

// The next start reads through the same links, so the file replaced must be
// the one at their end, and the links must stay.
TEST_F(LinkedFile, WritesTheFileThatWasReadAndKeepsTheLinks) {
    const QString store = root() + u"/a/b/store"_s;
    QDir().mkpath(store);
    writeFile(root() + u"/a/b/real.xml"_s, ana);
    // The data folder is a link, its file a chain of two links, the second
    // relative to where the folder really is.
    QDir().mkpath(QFileInfo(dataFolder()).absolutePath());
    link(store, dataFolder());
    // Resolved from store's real folder root/a/b, this reaches root/a/b/real.xml. The same text
    // read from the data folder's parent would point somewhere else.
    link(u"../real.xml"_s, store + u"/link2.xml"_s);
    link(u"link2.xml"_s, store + u"/Dados.xml"_s);

    Register data;
    DataFile file(dataPath());
    file.open(data);
    runScript(data, u"append nome=BIA post"_s);
    file.close(data);

    // Each link must still be a link after the close, and store must hold no leftover temporary
    // file.
    EXPECT_TRUE(QFileInfo(dataFolder()).isSymLink());
    EXPECT_TRUE(QFileInfo(store + u"/Dados.xml"_s).isSymLink());
    EXPECT_TRUE(QFileInfo(store + u"/link2.xml"_s).isSymLink());
    EXPECT_EQ(filesIn(store), u"Dados.xml,link2.xml"_s);
    Register reopened;
    // Opening real.xml directly proves the new record reached the file at the end of the chain.
    DataFile(root() + u"/a/b/real.xml"_s).open(reopened);
    EXPECT_EQ(rowsOf(reopened).section(u'|', 0, 0), u"ANA"_s);
    EXPECT_EQ(reopened.recordCount(), 2);
}

// Every field at exactly its width, Portuguese letters, XML's reserved
// characters, spaces at either end and empty values.
const QList<Record> trickyChildren{
    {QString(50, u'Ç'), u"10"_s, u"SÃO JOSÉ & \"FILHOS\" <LTDA>"_s, u"  "_s, u" 8"_s, u"8 "_s,
     u"Pré Escola"_s, u"'Feminino'"_s},
    {u" ANA MARIA "_s, {}, QString(50, u'ã'), u"3"_s, {}, u"&;"_s, u"1º Ano"_s, {}},
    {{}, {}, {}, {}, {}, {}, {}, {}},
};

class RoundTrip : public TemporaryHome, public testing::WithParamInterface<QString> {};

TEST_P(RoundTrip, ReadsBackTheSameRegisterAndWritesTheSameBytes) {
    const QString path = dataFolder() + u'/' + GetParam();
    Register data;
    DataFile file(path);
    file.open(data);
    // Appends each tricky child, setting every value, and posts it.
    for (const Record& child : trickyChildren) {
        data.append();
        for (int f = 0; f < child.size(); ++f)
            data.setValue(f, child[f]);
        data.post();
    }
    file.close(data);
    const QByteArray first = readFile(path);

    // The same DataFile object is opened again after its close.
    file.open(data);
    ASSERT_EQ(data.recordCount(), trickyChildren.size());
    for (int i = 0; i < data.recordCount(); ++i)
        EXPECT_EQ(data.record(i), trickyChildren[i]) << "record " << i;
    // A posted edit that leaves the value as it was; the second close must then give the same
    // bytes as the first.
    data.edit();
    data.setValue(0, data.value(0));
    data.post();
    file.close(data);
    EXPECT_EQ(readFile(path), first);
}

// Each case is named after its suffix: xml or dat.
INSTANTIATE_TEST_SUITE_P(Forms, RoundTrip, testing::Values(u"Dados.xml"_s, u"Dados.dat"_s),
                         [](const auto& info) {
                             return info.param.section(u'.', 1).toStdString();
                         });

} // namespace
} // namespace zimbrel::test
