/*
 * Runs one print or file output. OutputRun builds a SelectedPageStream over a copy of the
 * definition that carries the request's printer setup, wraps it in ToldStream, and hands it to a
 * PrinterOutput or to the file format's writer. Each page pulled from the stream updates the
 * progress box and processes events, which is how a click on Cancelar is noticed, since the
 * writers' continue callback reads the box's cancelled flag. Failures are caught in run and shown
 * through the services rather than rethrown.
 */
#include "OutputRun.h"

#include "ProgressBox.h"
#include "core/UserError.h"
#include "labels/output/FileFormats.h"
#include "labels/output/PrinterOutput.h"
#include "labels/output/SelectedPageStream.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// With a known count the message reads "Imprimindo a página 2 de 5 …"; without one, the total is
// left out.
QString pageMessage(int page, std::optional<int> count, const QString& document,
                    const QString& where) {
    if (count)
        return u"Imprimindo a página %1 de %2 do relatório %3 em %4"_s.arg(page).arg(*count).arg(
            document, where);
    return u"Imprimindo a página %1 do relatório %2 em %3"_s.arg(page).arg(document, where);
}

// Tells the progress box of each page as it comes, before it is drawn.
class ToldStream : public PageStream {
public:
    ToldStream(SelectedPageStream& pages, std::function<void()> tell)
        : m_pages(pages)
        , m_tell(std::move(tell)) {}

    // The progress box is told only when a page exists, so reaching the end of the stream updates
    // nothing.
    std::optional<Page> next() override {
        std::optional<Page> page = m_pages.next();
        if (page)
            m_tell();
        return page;
    }

private:
    SelectedPageStream& m_pages;
    std::function<void()> m_tell;
};

// One run: the box, the stream and where the pages go.
class OutputRun {
public:
    // Member order matters: m_box is built before m_selected, and m_selected before m_told, which
    // keeps a reference to it and calls tell.
    OutputRun(const LabelDefinition& definition, RecordSource& records, const PrintRequest& request,
              QWidget* parent, const OutputRunServices& services)
        : m_request(request)
        , m_parent(parent)
        , m_services(services)
        , m_box(parent)
        , m_selected(withSetup(definition, request.printerSetup), records, request.pages)
        , m_told(m_selected, [this] { tell(); }) {}

    void run() {
        m_box.setMessage(u"Acessando os dados..."_s);
        m_box.show();
        // Writers own their page loop: the modal box is served between pages.
        QCoreApplication::processEvents();
        try {
            if (m_request.target == PrintTarget::Printer)
                toPrinter();
            else
                toFile();
        } catch (const std::exception& error) {
            m_box.hide();
            m_services.showError(m_parent, error);
        }
    }

private:
    // Takes the definition by value, so the caller's definition keeps its own printer setup, which
    // runOutput compares afterwards.
    static LabelDefinition withSetup(LabelDefinition definition, const PrinterSetup& setup) {
        definition.printerSetup = setup;
        return definition;
    }

    void tell() {
        m_box.setMessage(pageMessage(m_selected.pagesOut(), m_selected.pageCount(),
                                     m_request.printerSetup.documentName, m_where));
        QCoreApplication::processEvents();
    }

    bool goOn() const { return !m_box.isCancelled(); }

    void toPrinter() {
        const PrinterOutput printer(m_request.printerSetup);
        m_where = printer.description();
        const std::optional<PrintFailure> failure =
            printer.print(m_told, [this](int) { return goOn(); });
        m_box.hide();
        // An unusable printer only raises a warning; any other failure becomes a UserError, which
        // run catches and shows as an error.
        if (failure && failure->printerUnusable)
            m_services.showWarning(m_parent, failure->text);
        else if (failure)
            throw UserError(failure->text);
    }

    void toFile() {
        const PageOutput* format = fileFormat(m_request.formatName);
        // An unknown format name is reported as an error before anything is written.
        if (!format)
            throw UserError(u"Formato de arquivo desconhecido: %1"_s.arg(m_request.formatName));
        m_where = QFileInfo(m_request.fileName).fileName();
        const QString error =
            format->write(m_told, m_request.fileName, [this](int) { return goOn(); });
        m_box.hide();
        if (!error.isEmpty())
            throw UserError(error);
        // The file is opened only when asked for and the run was not cancelled, so a cancelled
        // write that returned no error still skips opening.
        if (m_request.openFile && goOn())
            m_services.openFile(QUrl::fromLocalFile(m_request.fileName));
    }

    const PrintRequest& m_request;
    QWidget* m_parent;
    const OutputRunServices& m_services;
    ProgressBox m_box;
    SelectedPageStream m_selected;
    ToldStream m_told;
    QString m_where;
};

} // namespace

void OutputRunServices::defaultWarning(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, QString(), text);
}

void OutputRunServices::defaultOpen(const QUrl& file) {
    QDesktopServices::openUrl(file);
}

bool runOutput(const LabelDefinition& definition, RecordSource& records,
               const PrintRequest& request, QWidget* parent, const OutputRunServices& services) {
    OutputRun(definition, records, request, parent, services).run();
    // True when the dialog asked for a printer setup other than the definition's, even after a
    // failed or cancelled run.
    return !(request.printerSetup == definition.printerSetup);
}

} // namespace zimbrel
