#pragma once

#include "PageOutput.h"
#include "labels/definition/PrinterSetup.h"

#include <QPrinterInfo>
#include <QString>

#include <optional>

namespace zimbrel {

// Whether a setup's printer name means the system's default printer.
bool namesDefaultPrinter(const QString& printerName);

// Why printing stopped: the printer could not be used at all (shown as a
// warning), or something went wrong on the way (shown as an error).
struct PrintFailure {
    bool printerUnusable = false;
    QString text;
};

// Pages on a printer queue of the system's print service, as one job named
// after the setup's document: each sheet full page at the page's own paper
// size, nothing scaled and no margin added. Copies come as pages of the
// stream, so the printer makes one of each.
class PrinterOutput {
public:
    // The queue of the setup's printer name; "Default" or none is the
    // system's default queue.
    explicit PrinterOutput(const PrinterSetup& setup);

    // How the printer is named to the user.
    QString description() const;

    // Nothing when every page is out or the progress cancelled the run.
    // Pages already handed to the printer when the run is cancelled stay
    // in its job: the print service takes the job whole once it is closed.
    std::optional<PrintFailure> print(PageStream& pages, const OutputProgress& progress) const;

private:
    QString m_printerName;
    QString m_documentName;
    QPrinterInfo m_printer;
};

} // namespace zimbrel
