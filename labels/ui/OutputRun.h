#pragma once

#include "PreviewWindow.h"
#include "labels/output/PrintRequest.h"

#include <QUrl>

#include <functional>

namespace zimbrel {

// What an output run shows or starts outside itself.
struct OutputRunServices {
    // The standard error box, for errors that end a run.
    ErrorBox showError;
    // The warning box, for a printer that cannot be used.
    std::function<void(QWidget* parent, const QString& text)> showWarning = defaultWarning;
    // Opens a written file with the application the system associates with it.
    std::function<void(const QUrl& file)> openFile = defaultOpen;

    static void defaultWarning(QWidget* parent, const QString& text);
    static void defaultOpen(const QUrl& file);
};

// Sends the pages the print dialog asked for to its printer or file, laid out
// anew from the records on this thread, while the modal progress box
// "Imprimindo" over `parent` tells how far it has got; its "Cancelar" stops
// the run after the page under way. Errors are shown, never raised. Returns
// whether the request's printer setup differs from the definition's, so that
// the preview lays its pages out anew for it.
bool runOutput(const LabelDefinition& definition, RecordSource& records,
               const PrintRequest& request, QWidget* parent, const OutputRunServices& services);

} // namespace zimbrel
