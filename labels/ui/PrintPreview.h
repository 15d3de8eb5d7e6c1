#pragma once

#include "PreviewWindow.h"

namespace zimbrel {

// Prints the label report to the screen: shows its pages in the modal
// preview over `parent` and returns when the preview has closed. An error in
// starting the production closes the preview and is raised here; errors
// after that are shown in `showError`'s box while the preview stays open.
void printPreview(const LabelDefinition& definition, RecordSource& records, QWidget* parent,
                  const ErrorBox& showError);

} // namespace zimbrel
