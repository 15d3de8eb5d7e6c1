/*
 * Checks how the labels command handles its command line. A table of wrong uses runs as separate
 * tests, and each must exit 2, name the problem on standard error, point to --help and leave no
 * file in the folder. Further tests check the format list, the version and help output, and that
 * the manual page names the same options as --help.
 */
#include "CommandRun.h"
#include "tests/labels/LabelTestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// One wrong use: the test's name, the arguments given, and a piece of text the error output must
// contain.
struct UsageCase {
    const char* name;
    QStringList arguments;
    QString says;
};

const UsageCase usageCases[] = {
    {"NoDestination", {}, u"-o ARQUIVO, --printer NOME ou --print"_s},
    {"TwoDestinations", {u"-o"_s, u"a.pdf"_s, u"--print"_s}, u"(um deles)"_s},
    {"UnknownOption", {u"--colour"_s, u"-o"_s, u"a.pdf"_s}, u"Opção desconhecida: colour"_s},
    {"UnknownFormat",
     {u"--format"_s, u"Papiro"_s, u"-o"_s, u"a.pdf"_s},
     u"Formato de arquivo desconhecido: Papiro"_s},
    {"ExtensionOfNoFormat", {u"-o"_s, u"labels.xyz"_s}, u"use --format"_s},
    {"FormatForAPrinter", {u"--format"_s, u"PDF"_s, u"--print"_s}, u"--format vale só"_s},
    {"BadRange", {u"--pages"_s, u"1-x"_s, u"-o"_s, u"a.pdf"_s}, u"Páginas inválidas: \"1-x\""_s},
    {"PageZero", {u"--pages"_s, u"0"_s, u"-o"_s, u"a.pdf"_s}, u"Páginas inválidas"_s},
    {"OddAndEven", {u"--odd"_s, u"--even"_s, u"-o"_s, u"a.pdf"_s}, u"não os dois"_s},
    {"NoCopies", {u"--copies"_s, u"0"_s, u"-o"_s, u"a.pdf"_s}, u"cópias inválido: \"0\""_s},
    {"FirstLabelOffTheSheet",
     {u"--first-label"_s, u"11"_s, u"-o"_s, u"a.pdf"_s},
     u"Etiqueta inicial inválida: \"11\""_s},
    {"ArchiveWithTemplate",
     {u"--archive"_s, u"r.raf"_s, u"--template"_s, u"t.rtm"_s, u"-o"_s, u"a.pdf"_s},
     u"--template não se aplica"_s},
    {"StrayArgument", {u"dados.xml"_s, u"-o"_s, u"a.pdf"_s}, u"Argumento inesperado: dados.xml"_s},
};

class UsageErrors : public LabelCommandTest, public testing::WithParamInterface<UsageCase> {};

// A wrong use exits 2, says what is wrong and writes nothing.
TEST_P(UsageErrors, ExitTwoWithTheReason) {
    // A data file of three children exists first, so that only the arguments can be at fault.
    writeProgramDataFile(numberedChildren(3));
    const CommandResult result = run(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.errors.contains(GetParam().says)) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(u"--help"_s));
    // An empty list means no output such as a.pdf was created. The "data" folder does not count
    // because filesLeft lists files only.
    EXPECT_EQ(filesLeft(), QStringList());
}

// The lambda's name becomes each instance's test name, for example
// Command/UsageErrors.NoDestination.
INSTANTIATE_TEST_SUITE_P(Command, UsageErrors, testing::ValuesIn(usageCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(LabelCommandTest, ListsTheEighteenFormatsWithTheirExtensions) {
    const CommandResult result = run({u"--list-formats"_s});
    ASSERT_EQ(result.exitCode, 0);
    // SkipEmptyParts drops the empty piece after the final newline, so eighteen lines means
    // eighteen formats.
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 18);
    // Each line is a name, an extension and a description separated by tabs, and ArchiveFile must
    // come first.
    EXPECT_EQ(lines.first(), u"ArchiveFile\traf\tArquivo de relatório"_s);
    EXPECT_TRUE(lines.contains(u"PDF\tpdf\tPDF Arquivo"_s));
    EXPECT_TRUE(lines.contains(u"XlsxReport\txlsx\tXlsx Relatório Arquivo"_s));
}

TEST_F(LabelCommandTest, VersionAndHelpExitZero) {
    const CommandResult version = run({u"--version"_s});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(u"zimbrel-labels 1."_s)) << version.out.toStdString();
    const CommandResult help = run({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(u"Uso: zimbrel-labels"_s));
}

// The manual page and --help name the same options.
TEST_F(LabelCommandTest, ManualPageAndHelpAgree) {
    // Matches one or two hyphens followed by a letter, such as "--first-label" or "-o". The
    // lookbehind rejects a hyphen preceded by a word character or another hyphen, so the "-labels"
    // in "zimbrel-labels" is not taken as an option.
    static const QRegularExpression option(uR"((?<![\w-])--?[a-zA-Z][\w-]*)"_s);
    const auto optionsIn = [](QString text) {
        // Roff writes a hyphen as "\-", so removing the backslash turns "\-\-help" into "--help".
        text.remove(u'\\'); // the manual page's escaped hyphens
        QSet<QString> found;
        for (const auto& match : option.globalMatch(text))
            found.insert(match.captured());
        return found;
    };
    QFile manual(QString::fromUtf8(ZIMBREL_MANUAL_PAGE));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    QString page = QString::fromUtf8(manual.readAll());
    // Roff's own requests and fonts are not options.
    page.remove(QRegularExpression(u"^\\.\\S+"_s, QRegularExpression::MultilineOption));
    // Font escapes like "\fB" must go before the backslash removal. Otherwise "\fB--help" would
    // become "fB--help", and the lookbehind would reject the option.
    page.remove(QRegularExpression(u"\\\\f[BIRP]"_s));
    const QSet<QString> help = optionsIn(run({u"--help"_s}).out);
    EXPECT_EQ(optionsIn(page), help);
    // The lower bound stops the equality from passing when both sets are empty or nearly so.
    EXPECT_GE(help.size(), 20);
}

} // namespace
} // namespace zimbrel::test
