#pragma once

#include <QString>

namespace zimbrel {

// A file name as the report stores it, made usable here: the first
// "($MyDocuments)", in any case, becomes the documents folder given (without
// a trailing separator), and the stored Windows separators become ours.
QString resolveStoredFileName(const QString& stored, const QString& documentsFolder);

// The same with the user's documents folder, or the home folder when there
// is none.
QString resolveStoredFileName(const QString& stored);

} // namespace zimbrel
