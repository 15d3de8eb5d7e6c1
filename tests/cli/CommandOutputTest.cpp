#include "CommandRun.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/load/LabelTemplate.h"
#include "register/ChildRecord.h"
#include "tests/labels/LabelTestSupport.h"
#include "tests/labels/ReaderTools.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Fields quoted where RFC 4180 asks, in the register's order.
QByteArray csvOf(const QList<Record>& records, const QByteArray& separator = ",") {
    const auto line = [&separator](const QStringList& values) {
        QStringList quoted;
        for (QString value : values) {
            if (value.contains(u',') || value.contains(u'"') || value.contains(u';'))
                value = u'"' + value.replace(u"\""_s, u"\"\""_s) + u'"';
            quoted.append(value);
        }
        return quoted.join(QString::fromUtf8(separator)).toUtf8() + "\r\n";
    };
    QStringList names;
    for (const FieldDef& field : childFields())
        names.append(field.name);
    QByteArray text = line(names);
    for (const Record& record : records)
        text += line(record);
    return text;
}

// Two children, the second of age "107", one character more than its field.
QByteArray csvWithAgeTooLong() {
    return csvOf(numberedChildren(2)).replace("CRIANÇA 1,7,", "CRIANÇA 1,107,");
}

// The shipped template with a property that does not exist.
QByteArray faultyTemplate() {
    return shippedText().replace("      UserName = 'Label1'\n",
                                 "      UserName = 'Label1'\n      Shadow = True\n");
}

QString pdfText(const QString& pdf) {
    return QString::fromUtf8(readerOutput(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}));
}

// The pages the shipped template lays out, as the command lays them out.
QList<Page> shippedPages(const QList<Record>& records, int emptyPositions = 0) {
    LabelDefinition definition = builtInDefinition();
    struct NoFaults : TemplateFaultHandler {
        Answer askAboutFault(const QString&) override { return Answer::Cancel; }
    } faults;
    loadLabelTemplate(definition, QString::fromUtf8(ZIMBREL_SHIPPED_TEMPLATE), faults);
    Register data;
    openWith(data, records);
    return layOutAll(definition, data, emptyPositions);
}

// The program's data file, a data packet given by name and a CSV file of the
// same children print the same labels.
TEST_F(LabelCommandTest, DataFileDataPacketAndCsvGiveTheSameLabels) {
    const QList<Record> children = formatChildren();
    writeProgramDataFile(children);
    const QString packet = writeDataFile(children, u"children.dat"_s);
    const QString csv = writeFile(u"children.csv"_s, csvOf(children, ";"));

    ASSERT_EQ(run({u"-o"_s, u"program.pdf"_s}).exitCode, 0);
    ASSERT_EQ(run({u"--data"_s, packet, u"-o"_s, u"packet.pdf"_s}).exitCode, 0);
    const CommandResult fromCsv = run({u"--data"_s, csv, u"-o"_s, u"csv.pdf"_s});
    ASSERT_EQ(fromCsv.exitCode, 0) << fromCsv.errors.toStdString();
    EXPECT_EQ(fromCsv.errors, QString()); // quiet when standard error is no terminal

    const QString text = pdfText(path(u"program.pdf"_s));
    EXPECT_EQ(pdfText(path(u"packet.pdf"_s)), text);
    EXPECT_EQ(pdfText(path(u"csv.pdf"_s)), text);
    EXPECT_EQ(wordsOf(path(u"csv.pdf"_s)).last().page, 2);
    for (const QString& name : {u"ÂNGELA LÚCIA 4"_s, u"INÊS CONCEIÇÃO 25"_s})
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
}

// The first labels of the sheet are already used: the run starts further on,
// and the labels keep their places on the sheet.
TEST_F(LabelCommandTest, FirstLabelStartsTheRunFurtherDownTheSheet) {
    const QList<Record> children = numberedChildren(12);
    writeProgramDataFile(children);
    ASSERT_EQ(run({u"--first-label"_s, u"4"_s, u"-o"_s, u"labels.pdf"_s}).exitCode, 0);
    const QList<Word> words = wordsOf(path(u"labels.pdf"_s));
    const QList<Page> pages = shippedPages(children, 3);
    ASSERT_EQ(pages.size(), 2);
    ASSERT_EQ(words.last().page, 1);
    EXPECT_EQ(expectCaptionsInPlace(words, 0, pages[0]), 7 * 7);
    EXPECT_EQ(expectCaptionsInPlace(words, 1, pages[1]), 5 * 7);
}

// An archive carries the run: converted, it gives the PDF the run gives,
// with the same selection rules.
TEST_F(LabelCommandTest, ArchiveConvertsToThePdfOfItsRun) {
    writeProgramDataFile(formatChildren());
    ASSERT_EQ(run({u"-o"_s, u"run.raf"_s}).exitCode, 0);
    const QStringList selection = {u"--pages"_s, u"2-3"_s, u"--copies"_s, u"2"_s, u"--collate"_s};
    ASSERT_EQ(run(selection + QStringList{u"-o"_s, u"direct.pdf"_s}).exitCode, 0);
    const CommandResult converted =
        run(selection + QStringList{u"--archive"_s, path(u"run.raf"_s), u"-o"_s, u"from.pdf"_s});
    ASSERT_EQ(converted.exitCode, 0) << converted.errors.toStdString();

    const QList<Word> direct = wordsOf(path(u"direct.pdf"_s));
    const QList<Word> fromArchive = wordsOf(path(u"from.pdf"_s));
    ASSERT_EQ(direct.size(), fromArchive.size());
    EXPECT_EQ(direct.last().page, 3);
    for (qsizetype i = 0; i < direct.size(); ++i) {
        EXPECT_EQ(fromArchive[i].text, direct[i].text);
        EXPECT_EQ(fromArchive[i].page, direct[i].page);
        EXPECT_NEAR(fromArchive[i].x, direct[i].x, 0.01);
        EXPECT_NEAR(fromArchive[i].y, direct[i].y, 0.01);
    }
}

// Every format of the list writes through the command, by name or by the
// file's extension.
TEST_F(LabelCommandTest, WritesEachFormatNamedOrByExtension) {
    writeProgramDataFile(numberedChildren(3));
    for (const auto& [arguments, file] :
         {std::pair{QStringList{u"-o"_s, u"a.htm"_s}, u"a.htm"_s},
          {QStringList{u"--format"_s, u"reporttextfile"_s, u"-o"_s, u"b.txt"_s}, u"b.txt"_s},
          {QStringList{u"--format"_s, u"Xlsx Dados Arquivo"_s, u"-o"_s, u"c"_s}, u"c"_s},
          {QStringList{u"-o"_s, u"d.doc"_s}, u"d.doc"_s}}) {
        const CommandResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        EXPECT_TRUE(QFileInfo(path(file)).size() > 0) << file.toStdString();
    }
    EXPECT_TRUE(readerOutput(u"catdoc"_s, {path(u"d.doc"_s)}).contains("CRIANÇA 2"));
}

struct FailureCase {
    const char* name;
    QStringList arguments;
    QString says;
};

const FailureCase failureCases[] = {
    {"MissingDataFile",
     {u"--data"_s, u"missing.xml"_s, u"-o"_s, u"a.pdf"_s},
     u"Arquivo não encontrado: missing.xml"_s},
    {"DamagedDataFile",
     {u"--data"_s, u"damaged.xml"_s, u"-o"_s, u"a.pdf"_s},
     u"damaged.xml: Damaged data packet"_s},
    {"CsvValueTooLong",
     {u"--data"_s, u"long.csv"_s, u"-o"_s, u"a.pdf"_s},
     u"linha 3, campo idade: o valor tem 3 caracteres e o campo guarda 2"_s},
    {"UnwritableOutput", {u"-o"_s, u"plain/labels.pdf"_s}, u"Não foi possível gravar o arquivo"_s},
    {"MissingPrinter",
     {u"--printer"_s, u"Nenhuma"_s},
     u"A impressora \"Nenhuma\" não foi encontrada."_s},
    {"TemplateFault",
     {u"--template"_s, u"faulty.rtm"_s, u"-o"_s, u"a.pdf"_s},
     u"Property Shadow does not exist\nUse --ignore-template-faults"_s},
    {"EmptyRegister",
     {u"--data"_s, u"empty.csv"_s, u"-o"_s, u"a.pdf"_s},
     u"não há etiquetas a imprimir"_s},
    {"NotAnArchive",
     {u"--archive"_s, u"plain"_s, u"-o"_s, u"a.pdf"_s},
     u"não é um arquivo de relatório"_s},
};

class Failures : public LabelCommandTest, public testing::WithParamInterface<FailureCase> {};

// A failed run exits 1, says why in the program's words and leaves no file.
TEST_P(Failures, ExitOneWithTheReasonAndNoFile) {
    writeProgramDataFile(numberedChildren(3));
    writeFile(u"plain"_s, "not a folder");
    writeFile(u"damaged.xml"_s, "<?xml version=\"1.0\"?><DATAPACKET><METADATA>");
    writeFile(u"long.csv"_s, csvWithAgeTooLong());
    writeFile(u"empty.csv"_s, csvOf({}));
    writeFile(u"faulty.rtm"_s, faultyTemplate());
    const QStringList before = filesLeft();

    const CommandResult result = run(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.contains(GetParam().says)) << result.errors.toStdString();
    EXPECT_EQ(filesLeft(), before);
}

INSTANTIATE_TEST_SUITE_P(Command, Failures, testing::ValuesIn(failureCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(LabelCommandTest, TemplateFaultsSkippedWhenAsked) {
    writeProgramDataFile(numberedChildren(3));
    writeFile(u"faulty.rtm"_s, faultyTemplate());
    const CommandResult result =
        run({u"--template"_s, u"faulty.rtm"_s, u"--ignore-template-faults"_s, u"-o"_s, u"a.pdf"_s});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_TRUE(pdfText(path(u"a.pdf"_s)).contains(u"CRIANÇA 2"_s));
}

TEST_F(LabelCommandTest, TruncateCutsTooLongCsvValuesAndSaysSo) {
    writeFile(u"long.csv"_s, csvWithAgeTooLong());
    const CommandResult result =
        run({u"--data"_s, u"long.csv"_s, u"--truncate"_s, u"-o"_s, u"a.pdf"_s});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.errors.contains(u"Aviso: O arquivo long.csv, linha 3, campo idade"_s))
        << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(u"ficou \"10\""_s));
}

// On a terminal one line follows the pages; elsewhere the command is quiet.
TEST_F(LabelCommandTest, ProgressLineOnlyOnATerminal) {
    writeProgramDataFile(numberedChildren(25));
    const QString command = QString::fromUtf8(ZIMBREL_LABELS_COMMAND) + u" -o labels.pdf"_s;
    // script(1) gives the command a terminal of its own and copies it out.
    const CommandResult onTerminal = runProgram(u"script"_s, {u"-qec"_s, command, u"/dev/null"_s});
    ASSERT_EQ(onTerminal.exitCode, 0) << onTerminal.out.toStdString();
    EXPECT_TRUE(onTerminal.out.contains(u"\rPágina 3 de 3 em labels.pdf"_s))
        << onTerminal.out.toStdString();
    EXPECT_EQ(run({u"-o"_s, u"labels.pdf"_s}).errors, QString());
}

class Interrupted : public LabelCommandTest, public testing::WithParamInterface<const char*> {};

// Ctrl+C in the middle of a long run leaves no file, whole or part: neither a
// document nor the pages of one written a file each.
TEST_P(Interrupted, RunLeavesNoFile) {
    writeDataFile(numberedChildren(30000), u"many.dat"_s);
    const QStringList before = filesLeft();
    QProcess command;
    start(command, {u"--data"_s, u"many.dat"_s, u"-o"_s, QString::fromUtf8(GetParam())});
    // Pages are being written once the writer's first temporary file is there.
    const QDeadlineTimer deadline(30000);
    while (filesLeft() == before && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_FALSE(deadline.hasExpired());
    QThread::msleep(200);
    ::kill(pid_t(command.processId()), SIGINT);
    ASSERT_TRUE(command.waitForFinished(60000));
    EXPECT_EQ(command.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(command.exitCode(), 1);
    EXPECT_TRUE(command.readAllStandardError().contains("Interrompido"));
    EXPECT_EQ(filesLeft(), before);
}

INSTANTIATE_TEST_SUITE_P(Command, Interrupted, testing::Values("labels.pdf", "labels.png"),
                         [](const auto& info) { return info.index == 0 ? "Pdf" : "PageFiles"; });

// The run goes through the system's print service to its PDF printer (set
// up by scripts/test), and the job it prints holds the labels in place.
TEST_F(LabelCommandTest, PrintsOnANamedPrinter) {
    if (!hasPdfPrinter()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "no PDF printer: scripts/print-server sets it up";
        GTEST_SKIP() << "no PDF printer: scripts/print-server sets it up";
    }
    const QList<Record> children = numberedChildren(12);
    writeProgramDataFile(children);
    const QStringList before = completedJobs();
    const CommandResult result = run({u"--printer"_s, u"PDF"_s});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString printed = newJobFile(before);
    ASSERT_FALSE(printed.isEmpty()) << "the job did not come out";
    ASSERT_EQ(run({u"-o"_s, u"file.pdf"_s}).exitCode, 0);
    const QList<Word> words = withAscentsOf(wordsOf(printed), wordsOf(path(u"file.pdf"_s)));
    const QList<Page> pages = shippedPages(children);
    EXPECT_EQ(expectCaptionsInPlace(words, 1, pages[1]), 2 * 7);
}

} // namespace
} // namespace zimbrel::test
