#pragma once

#include <QStringList>

namespace zimbrel {

// Runs the command on its arguments (program name first) and gives the
// process's exit code: 0 done, 1 failed (said on standard error), 2 used
// wrongly.
int runLabelCommand(const QStringList& arguments);

} // namespace zimbrel
