#pragma once

#include "TemplateFaultHandler.h"
#include "labels/definition/LabelDefinition.h"

#include <QString>

#include <functional>

namespace zimbrel {

// The template the print command loads: ETQ01.rtm in the data folder; when
// it is not there, the installed default (<dir>/Vantoro/Zimbrel/ETQ01.rtm
// for each dir of XDG_DATA_DIRS, then share/Vantoro/Zimbrel beside the
// program's folder); when neither exists, the data folder's path, so that
// the load names it as missing.
QString labelTemplatePath();

// Sets the report's template file name to `path` and replaces `target` with
// the definition and print settings the file holds. Faults met while
// reading go to `faults`. All or nothing: on success `target` is the file's
// (minus skipped values), keeping its template reference and ModalPreview,
// and `discardPages` is called so that pages of an earlier run go; on any
// failure a TemplateError carries the user's message and `target` keeps
// all else it had. The hourglass shows while the file is read, never
// while a question or an error is shown.
void loadLabelTemplate(LabelDefinition& target, const QString& path, TemplateFaultHandler& faults,
                       const std::function<void()>& discardPages = {});

} // namespace zimbrel
