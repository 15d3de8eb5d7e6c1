// Whatever the readers accept, the writers write back and it reads again the
// same. Every input that opens as a packet (either form) is written in XML,
// and in binary when it was binary, and read again; every input that opens
// as the data file is closed into a new file in the same forms and opened
// again. Names, types, widths and every value must match; any difference,
// and any failure to write or reopen, aborts.

#include "register/BinaryPacket.h"
#include "register/DataFile.h"
#include "register/DataPacket.h"
#include "register/DatabaseError.h"
#include "register/Register.h"
#include "register/XmlPacket.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace zimbrel;

[[noreturn]] void differs(const char* stage, const QString& what) {
    std::fprintf(stderr, "%s: %s\n", stage, qPrintable(what));
    __builtin_trap();
}

void expectSame(const char* stage, const DataPacket& read, const DataPacket& again) {
    if (again.fields.size() != read.fields.size())
        differs(stage, u"%1 fields, then %2"_s.arg(read.fields.size()).arg(again.fields.size()));
    for (qsizetype f = 0; f < read.fields.size(); ++f) {
        const PacketField& a = read.fields[f];
        const PacketField& b = again.fields[f];
        if (a != b)
            differs(stage, u"field %1 was '%2' %3 %4, then '%5' %6 %7"_s.arg(f)
                               .arg(a.name, a.type)
                               .arg(a.width)
                               .arg(b.name, b.type)
                               .arg(b.width));
        if (read.columns.value(f) != again.columns.value(f))
            differs(stage, u"the values of field '%1' changed"_s.arg(a.name));
    }
}

// The register as a value.
struct Snapshot {
    FieldList fields;
    QList<Record> records;
};

Snapshot snapshotOf(const Register& data) {
    Snapshot snapshot{data.fields(), {}};
    for (int i = 0; i < data.recordCount(); ++i)
        snapshot.records.append(data.record(i));
    return snapshot;
}

void writeFile(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        differs("setup", u"cannot write %1"_s.arg(path));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        differs("data file", u"cannot read %1"_s.arg(path));
    return file.readAll();
}

// Opens the bytes as the data file `name`, closes the register into a new
// file of that name (XML for ".xml", else binary) and opens that again.
void throughDataFile(QByteArrayView bytes, const DataPacket& packet, const QString& name) {
    // In memory: every close syncs the file it writes.
    static QTemporaryDir folder(u"/dev/shm/zimbrel-round-trip-XXXXXX"_s);
    if (!folder.isValid())
        differs("setup", u"no temporary folder in /dev/shm"_s);
    const QString path = folder.path() + u'/' + name;
    writeFile(path, bytes);
    Register first;
    DataFile file(path);
    try {
        file.open(first);
    } catch (const DatabaseError&) {
        return;
    }
    const Snapshot opened = snapshotOf(first);
    QFile::remove(path);
    try {
        file.close(first);
        Register again;
        DataFile(path).open(again);
        const Snapshot reopened = snapshotOf(again);
        if (reopened.records != opened.records)
            differs("data file", u"the records changed"_s);
        if (reopened.fields.size() != opened.fields.size())
            differs("data file", u"the fields changed"_s);
        // A field other than text is written without its width, which the
        // data file takes from its longest value again.
        QHash<QString, QString> types;
        for (const PacketField& field : packet.fields)
            types.insert(field.name.toCaseFolded(), field.type);
        const DataPacket written = readPacket(readFile(path));
        for (qsizetype f = 0; f < opened.fields.size(); ++f) {
            const FieldDef& a = opened.fields[f];
            const FieldDef& b = reopened.fields[f];
            const QString type = types.value(a.name.toCaseFolded());
            if (a.name != b.name || (type == u"string"_s && a.width != b.width))
                differs("data file",
                        u"field '%1' %2 became '%3' %4"_s.arg(a.name).arg(a.width).arg(b.name).arg(
                            b.width));
            if (written.fields[f].type != type)
                differs("data file", u"field '%1' of type %2 was written as %3"_s.arg(
                                         a.name, type, written.fields[f].type));
        }
    } catch (const DatabaseError& error) {
        differs("data file", error.message());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    DataPacket packet;
    try {
        packet = readPacket(bytes);
    } catch (const DatabaseError&) {
        return 0;
    }
    const bool binary = isBinaryPacket(bytes);
    try {
        expectSame("xml", packet, readPacket(writeXmlPacket(packet)));
        if (binary)
            expectSame("binary", packet, readPacket(writeBinaryPacket(packet)));
    } catch (const DatabaseError& error) {
        differs(binary ? "binary" : "xml", error.message());
    }
    throughDataFile(bytes, packet, u"Dados.xml"_s);
    if (binary)
        throughDataFile(bytes, packet, u"Dados.dat"_s);
    return 0;
}
