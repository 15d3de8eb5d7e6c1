/*
 * Runs the preview modally, then rethrows the error, if any, that stopped its production from
 * starting.
 */
#include "PrintPreview.h"

namespace zimbrel {

void printPreview(const LabelDefinition& definition, RecordSource& records, QWidget* parent,
                  const ErrorBox& showError) {
    PreviewWindow window(definition, records, showError, parent);
    window.exec();
    if (window.startError())
        std::rethrow_exception(window.startError());
}

} // namespace zimbrel
