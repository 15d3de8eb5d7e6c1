// Register speed on 100,000 children: a search that finds nothing (a full
// scan) against the floor of a plain loop of case-insensitive prefix
// comparisons over the same names, and insert-and-post at the first record.

#include "register/ChildRecord.h"
#include "register/Register.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int recordCount = 100'000;

QString nameOf(int i) {
    static const QStringList first{u"ANA"_s,   u"JOÃO"_s,  u"MARIA"_s, u"PEDRO"_s,
                                   u"LUCAS"_s, u"JÚLIA"_s, u"CAUÃ"_s,  u"BEATRIZ"_s};
    static const QStringList last{u"SILVA"_s, u"SOUZA"_s, u"CONCEIÇÃO"_s, u"OLIVEIRA"_s,
                                  u"PEREIRA"_s};
    return u"%1 %2 %3"_s.arg(first[i % first.size()], last[(i / 8) % last.size()]).arg(i);
}

QList<zimbrel::Record> children() {
    QList<zimbrel::Record> records;
    records.reserve(recordCount);
    for (int i = 0; i < recordCount; ++i)
        records.append({nameOf(i), u"7"_s, u"IGREJA CENTRAL"_s, u"30"_s, u"10"_s, u"10"_s,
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

void PrefixLoopFloor(benchmark::State& state) {
    QStringList names;
    names.reserve(recordCount);
    for (int i = 0; i < recordCount; ++i)
        names.append(nameOf(i));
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

} // namespace

BENCHMARK_MAIN();
