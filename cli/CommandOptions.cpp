/*
 * Turns the command's argument list into CommandOptions or a UsageError, and supplies the --help
 * text. parseCommandLine registers every name in the two option tables, lets QCommandLineParser
 * split the arguments, then hands the parser to Reading. Reading settles the action first and
 * returns at once for the informational ones; for output it checks sources, then pages, then
 * destination, and stops at the first error it meets. The output format is found in fileFormats(),
 * either by the name given or by the output file's extension.
 */
#include "CommandOptions.h"

#include "labels/output/FileFormats.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// Options that take a value; the value name "x" given when they are registered only makes the
// parser expect a value after them. "output" also answers to -o.
const QString valueOptions[] = {u"data"_s,        u"archive"_s, u"template"_s,
                                u"format"_s,      u"pages"_s,   u"copies"_s,
                                u"first-label"_s, u"output"_s,  u"printer"_s};
// Options that take no value; "help" and "version" also answer to -h and -V.
const QString flagOptions[] = {u"odd"_s,          u"even"_s,          u"collate"_s,
                               u"print"_s,        u"truncate"_s,      u"ignore-template-faults"_s,
                               u"list-formats"_s, u"list-printers"_s, u"help"_s,
                               u"version"_s};

// A format by its name or its list text, in any case.
const PageOutput* formatNamed(const QString& name) {
    // Searched in list order, so the first format whose name or list text matches, ignoring case,
    // wins.
    for (const auto& format : fileFormats()) {
        if (format->formatName().compare(name, Qt::CaseInsensitive) == 0 ||
            format->listText().compare(name, Qt::CaseInsensitive) == 0)
            return format.get();
    }
    return nullptr;
}

// The first format of the list that writes this extension: the dialog's
// order decides where two share one (".txt" is the text file).
const PageOutput* formatForFile(const QString& path) {
    // suffix() is the text after the last dot: "labels.old.pdf" gives "pdf". A path without one
    // gives an empty extension, which the test below never lets match, so the result is nullptr.
    const QString extension = QFileInfo(path).suffix();
    for (const auto& format : fileFormats()) {
        if (!extension.isEmpty() &&
            format->defaultExtension().compare(extension, Qt::CaseInsensitive) == 0)
            return format.get();
    }
    return nullptr;
}

// Page numbers and ranges "a-b" from 1, separated by commas, and nothing else.
bool isPageList(const QString& text) {
    // Each number is 1 to 999999999 (no leading zero, at most nine digits, so it fits an int),
    // with spaces allowed around commas and dashes. " 1, 3 ,5-12 " matches; "0", "3-" and "1,,2"
    // do not.
    static const QRegularExpression list(
        uR"(^\s*[1-9]\d{0,8}(\s*-\s*[1-9]\d{0,8})?(\s*,\s*[1-9]\d{0,8}(\s*-\s*[1-9]\d{0,8})?)*\s*$)"_s);
    return list.match(text).hasMatch();
}

// trimmed() lets " 3 " through. toInt fails on text that is not a whole number or overflows an
// int. Both bounds are inclusive: numberIn("10", 1, 10) gives 10, while "11" gives nullopt.
std::optional<int> numberIn(const QString& text, int least, int most) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < least || number > most)
        return std::nullopt;
    return number;
}

// Holds a reference to the parser, so it must not outlive it; parseCommandLine builds it and uses
// it in one expression.
class Reading {
public:
    explicit Reading(const QCommandLineParser& parser)
        : m_parser(parser) {}

    // The informational actions take precedence in this order: help, version, list-formats,
    // list-printers. Any of them returns before every other check, so "--list-formats --odd
    // --even" lists the formats without an error.
    std::variant<CommandOptions, UsageError> options() {
        CommandOptions options;
        if (m_parser.isSet(u"help"_s))
            options.action = CommandAction::Help;
        else if (m_parser.isSet(u"version"_s))
            options.action = CommandAction::Version;
        else if (m_parser.isSet(u"list-formats"_s))
            options.action = CommandAction::ListFormats;
        else if (m_parser.isSet(u"list-printers"_s))
            options.action = CommandAction::ListPrinters;
        // Only the Output action goes on to positional arguments, sources, pages and destination.
        if (options.action != CommandAction::Output)
            return options;
        if (!m_parser.positionalArguments().isEmpty())
            return UsageError{u"Argumento inesperado: %1"_s.arg(m_parser.positionalArguments()[0])};
        // The checks run in this order and the first error is returned; the later ones do not run.
        if (const std::optional<UsageError> error = readSources(options))
            return *error;
        if (const std::optional<UsageError> error = readPages(options.pages))
            return *error;
        if (const std::optional<UsageError> error = readDestination(options))
            return *error;
        return options;
    }

private:
    QString value(const QString& name) const { return m_parser.value(name); }
    bool isSet(const QString& name) const { return m_parser.isSet(name); }

    // Values are read even when their option is unset, in which case they come back empty. With
    // --archive, --pages, --copies, --odd/--even and the destination still apply.
    std::optional<UsageError> readSources(CommandOptions& options) const {
        options.dataPath = value(u"data"_s);
        options.archivePath = value(u"archive"_s);
        options.templatePath = value(u"template"_s);
        options.truncate = isSet(u"truncate"_s);
        options.ignoreTemplateFaults = isSet(u"ignore-template-faults"_s);
        if (isSet(u"archive"_s)) {
            // These all concern reading a register or a template, or placing labels on a sheet, so
            // they are refused for an archive.
            for (const QString& name : {u"data"_s, u"template"_s, u"first-label"_s, u"truncate"_s,
                                        u"ignore-template-faults"_s}) {
                if (isSet(name))
                    return UsageError{u"--%1 não se aplica a um arquivo de relatório (--archive): "
                                      u"suas páginas já estão prontas."_s.arg(name)};
            }
        }
        return std::nullopt;
    }

    // Options left unset keep whatever PageSelection starts with.
    std::optional<UsageError> readPages(PageSelection& pages) const {
        if (isSet(u"pages"_s)) {
            if (!isPageList(value(u"pages"_s)))
                return UsageError{u"Páginas inválidas: \"%1\". Use números e intervalos separados "
                                  u"por vírgulas, como 1,3,5-12."_s.arg(value(u"pages"_s))};
            // Only the form of the list is checked here; it is stored as its text.
            pages.range = PageRange::Listed;
            pages.listedPages = value(u"pages"_s);
        }
        // Asking for both --odd and --even is an error; asking for neither selects every page.
        if (isSet(u"odd"_s) && isSet(u"even"_s))
            return UsageError{u"Use --odd ou --even, não os dois."_s};
        pages.parity = isSet(u"odd"_s)    ? PageParity::Odd
                       : isSet(u"even"_s) ? PageParity::Even
                                          : PageParity::All;
        if (isSet(u"copies"_s)) {
            const std::optional<int> copies = numberIn(value(u"copies"_s), 1, 9999);
            if (!copies)
                return UsageError{
                    u"Número de cópias inválido: \"%1\" (de 1 a 9999)."_s.arg(value(u"copies"_s))};
            pages.copies = *copies;
        }
        pages.collate = isSet(u"collate"_s);
        if (isSet(u"first-label"_s)) {
            const std::optional<int> first = numberIn(value(u"first-label"_s), 1, 10);
            if (!first)
                return UsageError{u"Etiqueta inicial inválida: \"%1\" (de 1 a 10)."_s.arg(
                    value(u"first-label"_s))};
            pages.firstLabel = *first;
        }
        return std::nullopt;
    }

    // Exactly one destination must be given: "-o a.pdf --print" counts 2 and is refused, and so is
    // giving none.
    std::optional<UsageError> readDestination(CommandOptions& options) const {
        const int destinations =
            int(isSet(u"output"_s)) + int(isSet(u"printer"_s)) + int(isSet(u"print"_s));
        if (destinations != 1)
            return UsageError{u"Diga para onde vão as etiquetas: -o ARQUIVO, --printer NOME ou "
                              u"--print (um deles)."_s};
        // The printer paths refuse --format. printerName is read even for --print, where it comes
        // back empty.
        if (!isSet(u"output"_s)) {
            if (isSet(u"format"_s))
                return UsageError{u"--format vale só para um arquivo (-o)."_s};
            options.destination =
                isSet(u"print"_s) ? Destination::DefaultPrinter : Destination::NamedPrinter;
            options.printerName = value(u"printer"_s);
            return std::nullopt;
        }
        options.outputPath = value(u"output"_s);
        // An explicitly empty value such as -o "" still counts as set, so it is caught here.
        if (options.outputPath.isEmpty())
            return UsageError{u"Falta o nome do arquivo de saída (-o)."_s};
        // An explicit --format wins over the extension, so the file may be written in a format
        // whose extension differs from the one in its name.
        const PageOutput* format = isSet(u"format"_s) ? formatNamed(value(u"format"_s))
                                                      : formatForFile(options.outputPath);
        // Tells an unknown --format name apart from an extension that no format writes.
        if (!format && isSet(u"format"_s))
            return UsageError{u"Formato de arquivo desconhecido: %1. Veja --list-formats."_s.arg(
                value(u"format"_s))};
        if (!format)
            return UsageError{u"O formato não se deduz da extensão de %1: use --format (veja "
                              u"--list-formats)."_s.arg(options.outputPath)};
        // Only the format's name is kept; the command looks it up again before writing.
        options.formatName = format->formatName();
        return std::nullopt;
    }

    const QCommandLineParser& m_parser;
};

} // namespace

std::variant<CommandOptions, UsageError> parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // With long-option mode a single dash takes a whole word, so "-print" reads as "--print"
    // rather than as the letters p, r, i, n, t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& name : valueOptions) {
        parser.addOption(name == u"output"_s
                             ? QCommandLineOption(QStringList{u"o"_s, name}, {}, u"x"_s)
                             : QCommandLineOption(name, {}, u"x"_s));
    }
    for (const QString& name : flagOptions) {
        parser.addOption(name == u"help"_s      ? QCommandLineOption(QStringList{u"h"_s, name})
                         : name == u"version"_s ? QCommandLineOption(QStringList{u"V"_s, name})
                                                : QCommandLineOption(name));
    }
    // parse() fails on unknown options and on values that are missing. An unknown name is reported
    // on its own; any other failure falls back to the parser's own text.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return UsageError{unknown.isEmpty() ? parser.errorText()
                                            : u"Opção desconhecida: %1"_s.arg(unknown.first())};
    }
    // The first element of arguments is the program name, which parse() skips.
    return Reading(parser).options();
}

// The exit codes listed at the end of this text are the 0, 1 and 2 that runLabelCommand returns.
QString commandHelp() {
    return uR"(Uso: zimbrel-labels [OPÇÕES] (-o ARQUIVO | --printer NOME | --print)
       zimbrel-labels --archive ARQUIVO.raf [OPÇÕES] (-o ARQUIVO | --printer NOME | --print)
       zimbrel-labels --list-formats | --list-printers | --help | --version

Imprime as etiquetas das crianças, dez por folha A4, sem abrir janela: numa
impressora ou num arquivo em qualquer dos formatos do programa.

Dados:
  --data ARQUIVO          o cadastro a imprimir: um arquivo de dados do programa
                          (XML ou binário) ou um arquivo CSV (.csv) com uma
                          linha de cabeçalho com os nomes dos campos, em
                          qualquer ordem, em UTF-8 ou Windows-1252. Sem ele, o
                          arquivo de dados do programa.
  --truncate              corta os valores do CSV mais longos que o campo (e
                          avisa), em vez de parar com erro.
  --archive ARQUIVO       imprime ou converte um arquivo de relatório (.raf)
                          gravado pelo programa; não lê cadastro nem matriz.
  --template ARQUIVO      a matriz das etiquetas. Sem ela, ETQ01.rtm da pasta de
                          dados ou a instalada com o programa.
  --ignore-template-faults
                          ignora os erros da matriz, como "Ignorar tudo".

Páginas:
  --pages LISTA           só estas páginas, como 1,3,5-12.
  --odd, --even           só as páginas ímpares ou só as pares.
  --copies N              N cópias (de 1 a 9999).
  --collate               cópias agrupadas: o relatório inteiro, depois outra
                          vez; sem ela, as cópias de cada página juntas.
  --first-label N         começa na posição N da primeira folha (de 1 a 10,
                          contadas descendo a primeira coluna e depois a
                          segunda), para aproveitar uma folha já usada.

Saída (uma delas):
  -o, --output ARQUIVO    grava num arquivo; o formato vem da extensão ou de
                          --format. O arquivo só é substituído quando pronto.
  --format NOME           o formato do arquivo (veja --list-formats).
  --printer NOME          imprime na impressora deste nome.
  --print                 imprime na impressora padrão.

Outros:
  --list-formats          lista os formatos de arquivo: nome, extensão e texto.
  --list-printers         lista as impressoras; a padrão vem marcada com *.
  -h, --help              mostra esta ajuda.
  -V, --version           mostra a versão.

Saída: 0 quando tudo foi impresso ou gravado, 1 numa falha (a mensagem vai
para a saída de erros e nenhum arquivo fica pela metade), 2 num uso errado.
)"_s;
}

} // namespace zimbrel
