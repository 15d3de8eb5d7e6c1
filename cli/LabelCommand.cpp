/*
 * Runs the zimbrel-labels command: it parses the arguments, answers the informational actions at
 * once, and otherwise prints labels to a file or a printer. For a report archive, pages come
 * straight from ArchiveReader. Otherwise the template is loaded over the built-in definition, the
 * register is opened from a data file or a CSV file, and its records become pages through the
 * definition's pipeline. Pages pass through a wrapper that turns a caught signal into a UserError
 * at the next page. Usage errors exit with 2; a UserError or any std::exception is printed to
 * stderr and exits with 1.
 */
#include "LabelCommand.h"

#include "CommandOptions.h"
#include "Interruption.h"
#include "TerminalProgress.h"
#include "core/DataFolder.h"
#include "core/UserError.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/load/LabelTemplate.h"
#include "labels/output/ArchiveReader.h"
#include "labels/output/FileFormats.h"
#include "labels/output/PrinterOutput.h"
#include "labels/output/SelectedPageStream.h"
#include "labels/template/TemplateError.h"
#include "register/ChildRecord.h"
#include "register/CsvChildren.h"
#include "register/DataFile.h"
#include "register/DatabaseError.h"
#include "register/Register.h"

#include <QFileInfo>
#include <QPrinterInfo>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// The newline is added before the text is converted to the local 8-bit encoding.
void writeLine(std::FILE* stream, const QString& text) {
    std::fputs((text + u'\n').toLocal8Bit().constData(), stream);
}

// Faults of the template end the run, as "Cancelar" would, unless the user
// asked to skip them all up front: there is no one to ask.
class UnaskedFaults : public TemplateFaultHandler {
public:
    explicit UnaskedFaults(bool ignoreAll)
        : m_ignoreAll(ignoreAll) {}

    // Set on each fault. It stays false when ignoring everything, so loadDefinition can tell
    // whether a TemplateError followed a refusal.
    Answer askAboutFault(const QString&) override {
        m_refused = !m_ignoreAll;
        return m_ignoreAll ? Answer::IgnoreAll : Answer::Cancel;
    }

    bool refusedOne() const { return m_refused; }

private:
    bool m_ignoreAll;
    bool m_refused = false;
};

// The template is loaded over the built-in definition. Without --template, the path comes from
// labelTemplatePath().
LabelDefinition loadDefinition(const CommandOptions& options) {
    LabelDefinition definition = builtInDefinition();
    UnaskedFaults faults(options.ignoreTemplateFaults);
    try {
        loadLabelTemplate(
            definition, options.templatePath.isEmpty() ? labelTemplatePath() : options.templatePath,
            faults);
    } catch (const TemplateError& error) {
        // A TemplateError that came without a refused fault is rethrown unchanged; only one that
        // followed a refusal gets the hint about --ignore-template-faults.
        if (!faults.refusedOne())
            throw;
        throw UserError(error.message() +
                        u"\nUse --ignore-template-faults para ignorar os erros da matriz."_s);
    }
    return definition;
}

void openRegister(Register& data, const CommandOptions& options) {
    // Every suffix except "csv" goes to DataFile, in any case: "kids.CSV" is read as CSV, while
    // "Dados.xml" or a name with no suffix goes to DataFile.
    const QString path = options.dataPath.isEmpty() ? dataFilePath() : options.dataPath;
    // isFile() rejects both missing paths and folders before either reader is used.
    if (!QFileInfo(path).isFile())
        throw UserError(u"Arquivo não encontrado: "_s + path);
    if (QFileInfo(path).suffix().compare(u"csv"_s, Qt::CaseInsensitive) != 0) {
        try {
            DataFile(path).open(data);
        } catch (const DatabaseError& error) {
            // The program has one data file; the command names the one it read.
            throw UserError(path + u": "_s + error.message());
        }
        return;
    }
    CsvChildren children;
    try {
        children = readCsvChildren(path, options.truncate);
    } catch (const CsvValueTooLong& error) {
        throw UserError(error.message() + u" Corrija o valor ou use --truncate para cortá-lo."_s);
    }
    // Each cut value is reported on stderr as a warning before printing starts.
    for (const QString& cut : children.cuts)
        writeLine(stderr, u"Aviso: "_s + cut);
    data.open(childFields(), children.records);
}

// An interruption fails the run at its next page rather than cancelling it:
// a writer keeps nothing of a failed run, where a cancelled one keeps the
// page files already out, as paper would.
class InterruptiblePages : public PageStream {
public:
    InterruptiblePages(PageStream& pages, QString interrupted)
        : m_pages(pages)
        , m_interrupted(std::move(interrupted)) {}

    // The flag is checked before every request for a page, so a signal that arrives during a page
    // takes effect at the next request.
    std::optional<Page> next() override {
        if (isInterrupted())
            throw UserError(m_interrupted);
        return m_pages.next();
    }

private:
    PageStream& m_pages;
    QString m_interrupted;
};

class Run {
public:
    explicit Run(const CommandOptions& options)
        : m_options(options) {}

    void go() {
        // An archive path skips the template and the register entirely; parsing has already
        // refused the options that would need them.
        if (!m_options.archivePath.isEmpty()) {
            // Opened once up front, so that a file that is no archive fails
            // before anything is written.
            ArchiveReader{m_options.archivePath};
            const QString path = m_options.archivePath;
            // The stream gets a factory rather than a reader, and builds its readers from the
            // copied path.
            SelectedPageStream pages([path] { return std::make_unique<ArchiveReader>(path); },
                                     m_options.pages);
            // No template is read for an archive, so the built-in printer setup is used.
            output(pages, builtInDefinition().printerSetup);
            return;
        }
        const LabelDefinition definition = loadDefinition(m_options);
        Register data;
        openRegister(data, m_options);
        // An empty register stops the run before any output is opened.
        if (data.isEmpty())
            throw UserError(u"O cadastro não tem nenhuma criança: não há etiquetas a imprimir."_s);
        RegisterRecordSource records(data, definition.dataPipeline);
        SelectedPageStream pages(definition, records, m_options.pages);
        output(pages, definition.printerSetup);
    }

private:
    void output(SelectedPageStream& pages, PrinterSetup setup) {
        // Returns true every time, so stopping comes only from InterruptiblePages. The page count
        // is read from the stream on each call.
        const OutputProgress progress = [this, &pages](int done) {
            m_progress.show(done, pages.pageCount(), m_where);
            return true;
        };
        QString error;
        if (m_options.destination == Destination::File) {
            // The name was stored by parsing from fileFormats(), so it is looked up here again by
            // that same name.
            const PageOutput* format = fileFormat(m_options.formatName);
            m_where = QFileInfo(m_options.outputPath).fileName();
            InterruptiblePages interruptible(pages, u"Interrompido: nenhum arquivo foi gravado."_s);
            error = format->write(interruptible, m_options.outputPath, progress);
        } else {
            // --print passes the name "Default" in the setup instead of a printer's own name.
            setup.printerName = m_options.destination == Destination::NamedPrinter
                                    ? m_options.printerName
                                    : u"Default"_s;
            const PrinterOutput printer(setup);
            m_where = printer.description();
            InterruptiblePages interruptible(
                pages, u"Interrompido: as páginas já enviadas ficam na impressora."_s);
            if (const std::optional<PrintFailure> failure = printer.print(interruptible, progress))
                error = failure->text;
        }
        // Both branches report through this one string; an empty string means success.
        if (!error.isEmpty())
            throw UserError(error);
    }

    // A reference to the options owned by runLabelCommand, which outlive the Run.
    const CommandOptions& m_options;
    TerminalProgress m_progress;
    QString m_where;
};

void listFormats() {
    for (const auto& format : fileFormats()) {
        writeLine(stdout, u"%1\t%2\t%3"_s.arg(format->formatName(), format->defaultExtension(),
                                              format->listText()));
    }
}

void listPrinters() {
    // The default printer is marked with "*" and the others with a space, so the names line up; a
    // tab separates each name from its description.
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    // With no printers a notice goes to stderr, but the command still exits with 0.
    if (printers.isEmpty())
        writeLine(stderr, u"Não há impressoras conectadas ao seu computador."_s);
    for (const QPrinterInfo& printer : printers) {
        writeLine(stdout, u"%1 %2\t%3"_s.arg(printer.printerName() == defaultName ? u"*"_s : u" "_s,
                                             printer.printerName(), printer.description()));
    }
}

} // namespace

// Returns 2 for a usage error, 1 for a failed run, and 0 otherwise, as the help text states.
int runLabelCommand(const QStringList& arguments) {
    const std::variant<CommandOptions, UsageError> parsed = parseCommandLine(arguments);
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        writeLine(stderr, u"zimbrel-labels: "_s + usage->text);
        writeLine(stderr, u"Use --help para ver as opções."_s);
        return 2;
    }
    const CommandOptions& options = std::get<CommandOptions>(parsed);
    switch (options.action) {
    case CommandAction::Help:
        std::fputs(commandHelp().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandAction::Version:
        writeLine(stdout, u"zimbrel-labels " ZIMBREL_VERSION ""_s);
        return 0;
    case CommandAction::ListFormats:
        listFormats();
        return 0;
    case CommandAction::ListPrinters:
        listPrinters();
        return 0;
    case CommandAction::Output:
        break;
    }
    // Handlers are installed only for output runs, so the informational actions keep the default
    // signal behaviour.
    catchInterruptions();
    try {
        Run(options).go();
    } catch (const UserError& error) {
        writeLine(stderr, u"zimbrel-labels: "_s + error.message());
        return 1;
    } catch (const std::exception& error) {
        writeLine(stderr, u"zimbrel-labels: "_s + QString::fromLocal8Bit(error.what()));
        return 1;
    }
    return 0;
}

} // namespace zimbrel
