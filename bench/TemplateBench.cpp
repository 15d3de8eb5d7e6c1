// Loading the shipped label template as the print command does, text and
// binary; and reading a label template of typical size (the sheet definition
// with its 16 elements, the pipeline's 8 fields, some 60 print settings and a
// 30 KB emblem picture), in text and in binary form, from memory and from a
// file.

#include "labels/LabelTemplate.h"
#include "labels/template/TemplateBinaryWriter.h"
#include "labels/template/TemplateFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString pictureHex() {
    QByteArray picture(30'000, Qt::Uninitialized);
    QRandomGenerator random(6);
    for (char& byte : picture)
        byte = char(random.bounded(256));
    const QString hex = QString::fromLatin1(picture.toHex().toUpper());
    QString lines;
    for (qsizetype i = 0; i < hex.size(); i += 64)
        lines += u"\n        "_s + hex.mid(i, 64);
    return lines;
}

QString element(const QString& kind, int n, const QString& extra) {
    return uR"(    object pp%1%2: Tpp%1
      DesignLayer = ppDesignLayer1
      UserName = '%1%2'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Name = 'Arial'
      Font.Size = 12
      Font.Style = [fsBold]
      Transparent = True
      mmHeight = 4763
      mmLeft = 17198
      mmTop = 1852
      mmWidth = 73290
      BandType = 4
      LayerName = Foreground
%3    end
)"_s.arg(kind)
        .arg(n)
        .arg(extra);
}

QString typicalTemplate() {
    QString text = uR"(object ppReport1: TppReport
  AutoStop = False
  Columns = 2
  ColumnPositions.Strings = (
    '4572'
    '106172')
  DataPipeline = ppDBPipeline1
  PrinterSetup.BinName = 'Default'
  PrinterSetup.DocumentName = 'Report'
  PrinterSetup.PaperName = 'A4'
  PrinterSetup.PrinterName = 'Default'
  PrinterSetup.SaveDeviceSettings = False
  PrinterSetup.mmMarginBottom = 0
  PrinterSetup.mmMarginLeft = 4572
  PrinterSetup.mmMarginRight = 0
  PrinterSetup.mmMarginTop = 6604
  PrinterSetup.mmPaperHeight = 297127
  PrinterSetup.mmPaperWidth = 210079
  PrinterSetup.PaperSize = 9
)"_s;
    for (int i = 0; i < 40; ++i)
        text += u"  OutputSettings.Setting%1 = 'valor %1'\n"_s.arg(i);
    text += uR"(  Version = '18.01'
  mmColumnWidth = 99060
  DataPipelineName = 'ppDBPipeline1'
  object ppColumnHeaderBand1: TppColumnHeaderBand
    Background.Brush.Style = bsClear
    mmHeight = 0
  end
  object ppDetailBand1: TppDetailBand
    Background1.Brush.Style = bsClear
    Background2.Brush.Style = bsClear
    mmHeight = 56896
    object ppImage1: TppImage
      UserName = 'Image1'
      Stretch = True
      Picture.Data = {)"_s +
            pictureHex() + u"}\n    end\n"_s;
    for (int i = 1; i <= 7; ++i) {
        text += element(u"Label"_s, i, u"      Caption = 'Cal'#231'ado:'\n"_s);
        text += element(u"DBText"_s, i, u"      DataField = 'nome'\n"_s);
    }
    text += element(u"Memo"_s, 1,
                    u"      Lines.Strings = (\n        #8220'Ensina a crian'#231'a no Caminho em "
                    "que deve andar, e mesmo quando for idoso n'#227'o se desviar'#225' dele.'#8221"
                    "' Prov'#233'rbios 22:6')\n"_s);
    text += u"  end\n  object ppDBPipeline1: TppDBPipeline\n"_s;
    for (int i = 1; i <= 8; ++i) {
        text += uR"(    object ppDBPipeline1ppField%1: TppField
      FieldAlias = 'nome'
      FieldName = 'nome'
      FieldLength = 50
      DisplayWidth = 50
      Position = %1
    end
)"_s.arg(i);
    }
    text += u"  end\nend\n"_s;
    return text;
}

const QByteArray& textForm() {
    static const QByteArray text = typicalTemplate().toUtf8();
    return text;
}

const QByteArray& binaryForm() {
    static const QByteArray binary = zimbrel::TemplateBinaryWriter::fromText(typicalTemplate());
    return binary;
}

void readFromMemory(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zimbrel::TemplateFile::read(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void readFromFile(benchmark::State& state, const QByteArray& bytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ETQ01.rtm"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the template");
        return;
    }
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(zimbrel::TemplateFile::load(path));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void TextFromMemory(benchmark::State& state) {
    readFromMemory(state, textForm());
}
void BinaryFromMemory(benchmark::State& state) {
    readFromMemory(state, binaryForm());
}
void TextFromFile(benchmark::State& state) {
    readFromFile(state, textForm());
}
void BinaryFromFile(benchmark::State& state) {
    readFromFile(state, binaryForm());
}

// The whole load the print command does with the shipped template: the file
// read, its tree mapped onto a label definition.
class NoFaults : public zimbrel::TemplateFaultHandler {
public:
    Answer askAboutFault(const QString&) override { return Answer::Cancel; }
};

void loadShipped(benchmark::State& state, const QByteArray& bytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ETQ01.rtm"_s);
    QFile file(path);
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

QByteArray shippedText() {
    QFile file(QStringLiteral(ZIMBREL_SHIPPED_TEMPLATE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ShippedTextLoad(benchmark::State& state) {
    loadShipped(state, shippedText());
}
void ShippedBinaryLoad(benchmark::State& state) {
    loadShipped(state, zimbrel::TemplateBinaryWriter::fromText(QString::fromUtf8(shippedText())));
}

} // namespace

BENCHMARK(ShippedTextLoad)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShippedBinaryLoad)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextFromMemory)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BinaryFromMemory)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextFromFile)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BinaryFromFile)->Iterations(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
