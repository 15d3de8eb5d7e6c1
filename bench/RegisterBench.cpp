// Register speed on 100,000 children: a search that finds nothing (a full
// scan), in a register opened from a list and in one opened from a data file
// as the program fills it, against the floor of a plain loop of
// case-insensitive prefix comparisons over the same names; insert-and-post at
// the first record; and opening a data file of a few children that has
// thousands of fields beyond the eight, against the floor of the XML stream
// reader alone.

#include "ChildrenFile.h"
#include "register/BinaryPacket.h"
#include "register/ChildRecord.h"
#include "register/DataFile.h"
#include "register/DataPacket.h"
#include "register/Register.h"
#include "register/XmlPacket.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int recordCount = 100'000;

QList<zimbrel::Record> children() {
    QList<zimbrel::Record> records;
    records.reserve(recordCount);
    for (int i = 0; i < recordCount; ++i)
        records.append({childName(i), u"7"_s, u"IGREJA CENTRAL"_s, u"30"_s, u"10"_s, u"10"_s,
                        u"2º Ano"_s, u"Feminino"_s});
    return records;
}

const QString missingKey = u"ZÉLIA"_s;

void LocateNoMatch(benchmark::State& state) {
    zimbrel::Register data;
    data.open(zimbrel::childFields(), children());
    for (auto _ : state)
        benchmark::DoNotOptimize(data.locate(u"nome", missingKey));
}
BENCHMARK(LocateNoMatch)->Unit(benchmark::kMicrosecond);

void LocateNoMatchOpenedFromFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"Dados.xml"_s);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(childrenFile(recordCount)) < 0) {
        state.SkipWithError("cannot write the data file");
        return;
    }
    out.close();
    zimbrel::Register data;
    zimbrel::DataFile(path).open(data);
    for (auto _ : state)
        benchmark::DoNotOptimize(data.locate(u"nome", missingKey));
}
BENCHMARK(LocateNoMatchOpenedFromFile)->Unit(benchmark::kMicrosecond);

void PrefixLoopFloor(benchmark::State& state) {
    QStringList names;
    names.reserve(recordCount);
    for (int i = 0; i < recordCount; ++i)
        names.append(childName(i));
    for (auto _ : state) {
        qsizetype found = -1;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names[i].startsWith(missingKey, Qt::CaseInsensitive)) {
                found = i;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(PrefixLoopFloor)->Unit(benchmark::kMicrosecond);

void InsertPostAtFirst(benchmark::State& state) {
    zimbrel::Register data;
    data.open(zimbrel::childFields(), children());
    for (auto _ : state) {
        data.first();
        data.insert();
        data.setValue(0, u"NOVA CRIANÇA"_s);
        data.post();
    }
    state.counters["records"] = data.recordCount();
}
BENCHMARK(InsertPostAtFirst)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// Ten children and `extraCount` fields beyond the eight; every third extra
// value is missing, so that rows leave attributes out as real ones do.
zimbrel::DataPacket manyFieldsPacket(int extraCount) {
    zimbrel::DataPacket packet;
    for (const zimbrel::FieldDef& field : zimbrel::childFields())
        packet.fields.append({field.name, u"string"_s, field.width});
    for (int i = 0; i < extraCount; ++i)
        packet.fields.append({u"campo%1"_s.arg(i), u"string"_s, 10});
    for (int r = 0; r < 10; ++r) {
        zimbrel::Record record{childName(r), u"7"_s};
        record.resize(packet.fields.size());
        for (int i = 0; i < extraCount; ++i)
            record[8 + i] = i % 3 == 0 ? QString() : QString::number(r * i);
        packet.appendRecord(record);
    }
    return packet;
}

// Arguments: the field count beyond the eight, and 1 for the binary form (whose
// field descriptions cannot pass 64 KiB) or 0 for XML.
void OpenManyExtraFields(benchmark::State& state) {
    const bool binary = state.range(1) != 0;
    const zimbrel::DataPacket packet = manyFieldsPacket(int(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(binary ? u"Dados.dat"_s : u"Dados.xml"_s);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(binary ? zimbrel::writeBinaryPacket(packet) : zimbrel::writeXmlPacket(packet)) <
            0) {
        state.SkipWithError("cannot write the data file");
        return;
    }
    out.close();
    for (auto _ : state) {
        zimbrel::Register data;
        zimbrel::DataFile(path).open(data);
        benchmark::DoNotOptimize(data.fields().size());
    }
}
BENCHMARK(OpenManyExtraFields)
    ->Args({16'000, 0})
    ->Args({2'000, 1})
    ->ArgNames({"extra", "binary"})
    ->Unit(benchmark::kMillisecond);

// The floor of the XML case: the stream reader alone over the same file. It
// compares every attribute of an element with the others, so a row of
// thousands of values costs it time that grows with their square.
void ReadManyExtraFieldsFloor(benchmark::State& state) {
    const QByteArray bytes = zimbrel::writeXmlPacket(manyFieldsPacket(int(state.range(0))));
    for (auto _ : state) {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd())
            xml.readNext();
        benchmark::DoNotOptimize(xml.hasError());
    }
}
BENCHMARK(ReadManyExtraFieldsFloor)->Arg(16'000)->ArgName("extra")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
