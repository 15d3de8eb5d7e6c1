#pragma once

#include <QString>

namespace zimbrel {

// The name with its extension replaced, or given one when it has none.
QString withExtension(const QString& name, const QString& extension);

enum class FileTargetProblem { None, NoName, BadFolder, Exists };

struct FileTarget {
    QString fileName; // completed with the extension
    FileTargetProblem problem = FileTargetProblem::None;
};

// The name typed for a file as it will be written, and what stands in the
// way: a name without extension gets "." and the extension, a bare trailing
// "." gets the extension; then the name must be there, its folder must exist
// and the file must not (a file that does may be replaced once asked).
FileTarget checkFileTarget(const QString& typedName, const QString& extension);

} // namespace zimbrel
