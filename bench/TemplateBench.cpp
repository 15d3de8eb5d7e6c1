// Loading the shipped label template as the print command does (the file
// read and its tree mapped onto a label definition), text and binary; and
// the readers alone on the same bytes, from memory.

#include "labels/load/LabelTemplate.h"
#include "labels/template/TemplateBinaryWriter.h"
#include "labels/template/TemplateFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Read once, on the first call, and kept in a function-local static. If the file cannot be opened,
// every benchmark runs on empty bytes.
const QByteArray& shippedText() {
    static const QByteArray text = [] {
        QFile file(QStringLiteral(ZIMBREL_SHIPPED_TEMPLATE));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return text;
}

// Converted once from the same text, so the binary rows measure the same template in its other
// form.
const QByteArray& shippedBinary() {
    static const QByteArray binary =
        zimbrel::templateTextToBinary(QString::fromUtf8(shippedText()));
    return binary;
}

// Answers Cancel to every fault, so a fault ends the load rather than being skipped.
class NoFaults : public zimbrel::TemplateFaultHandler {
public:
    Answer askAboutFault(const QString&) override { return Answer::Cancel; }
};

// The bytes are written to a real file named ETQ01.rtm, so each iteration includes reading that
// file. The same definition is reused across iterations. Throughput is iterations times size: 1000
// iterations of a 4000-byte file count 4,000,000 bytes.
void loadShipped(benchmark::State& state, const QByteArray& bytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ETQ01.rtm"_s);
    QFile file(path);
    // A short write counts as failure too: the benchmark is skipped rather than timed on a
    // truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the template");
        return;
    }
    file.close();
    NoFaults faults;
    zimbrel::LabelDefinition definition;
    for (auto _ : state)
        zimbrel::loadLabelTemplate(definition, path, faults);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// DoNotOptimize keeps the parse result alive, so the compiler cannot drop the call.
void readFromMemory(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zimbrel::readTemplateFile(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void ShippedTextLoad(benchmark::State& state) {
    loadShipped(state, shippedText());
}
void ShippedBinaryLoad(benchmark::State& state) {
    loadShipped(state, shippedBinary());
}
void TextReadFromMemory(benchmark::State& state) {
    readFromMemory(state, shippedText());
}
void BinaryReadFromMemory(benchmark::State& state) {
    readFromMemory(state, shippedBinary());
}

} // namespace

// Each row gets a fixed 1000 iterations, so all four are compared on equal counts.
BENCHMARK(ShippedTextLoad)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShippedBinaryLoad)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextReadFromMemory)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BinaryReadFromMemory)->Iterations(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
