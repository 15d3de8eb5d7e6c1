/*
 * Sends a run to a system print queue. The constructor resolves the queue once, an empty name or
 * "Default" in any case meaning the default one. print then checks the queue, opens a
 * high-resolution printer and paints the stream's pages into one job, telling an unusable printer
 * apart from errors partway through the run.
 */
#include "PrinterOutput.h"

#include "PageStream.h"
#include "labels/render/PagedDevicePainter.h"

#include <QPrinter>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

PrintFailure unusable(const QString& reason) {
    return {true, u"O Windows não pode imprimir devido a um problema com a configuração da "
                  u"impressora atual. "_s +
                      reason};
}

} // namespace

bool namesDefaultPrinter(const QString& printerName) {
    return printerName.isEmpty() || printerName.compare(u"Default"_s, Qt::CaseInsensitive) == 0;
}

PrinterOutput::PrinterOutput(const PrinterSetup& setup)
    : m_printerName(setup.printerName)
    , m_documentName(setup.documentName)
    , m_printer(namesDefaultPrinter(setup.printerName)
                    ? QPrinterInfo::defaultPrinter()
                    : QPrinterInfo::printerInfo(setup.printerName)) {}

QString PrinterOutput::description() const {
    // A queue that was not found is named as the setup gave it.
    if (m_printer.isNull())
        return m_printerName;
    return m_printer.description().isEmpty() ? m_printer.printerName() : m_printer.description();
}

std::optional<PrintFailure> PrinterOutput::print(PageStream& pages,
                                                 const OutputProgress& progress) const {
    if (m_printer.isNull()) {
        return unusable(namesDefaultPrinter(m_printerName)
                            ? u"Não há impressora padrão."_s
                            : u"A impressora \"%1\" não foi encontrada."_s.arg(m_printerName));
    }
    if (m_printer.state() == QPrinter::Error)
        return unusable(u"A impressora \"%1\" está com erro."_s.arg(m_printer.printerName()));
    QPrinter printer(m_printer, QPrinter::HighResolution);
    if (!printer.isValid())
        return unusable(u"A impressora \"%1\" não pôde ser aberta."_s.arg(m_printer.printerName()));
    printer.setDocName(m_documentName);
    // One copy, since the stream already repeats its pages for the copies asked for.
    printer.setCopyCount(1);
    printer.setFullPage(true);
    PagedDevicePainter painter(printer);
    int done = 0;
    while (const std::optional<Page> page = pages.next()) {
        if (!painter.paint(*page)) {
            // A failure on the first page means the job never started, so it counts as the printer
            // being unusable; later failures are errors naming the page, counted from 1.
            if (done == 0)
                return unusable(u"O serviço de impressão recusou o trabalho."_s);
            return PrintFailure{false, u"A página %1 não pôde ser impressa."_s.arg(done + 1)};
        }
        if (!progress(++done))
            break;
    }
    if (!painter.end())
        return PrintFailure{false, u"O trabalho de impressão não pôde ser terminado."_s};
    return std::nullopt;
}

} // namespace zimbrel
