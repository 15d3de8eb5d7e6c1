#pragma once

#include <QByteArrayView>
#include <QString>

namespace zimbrel {

// Replaces the file with the bytes so that it is always either the old file
// or the whole new one, as AtomicFile does. Returns the system's reason when
// it fails, else an empty string; on failure the old file is untouched and no
// temporary file is left.
QString writeFileAtomically(const QString& path, QByteArrayView bytes);

// Removes the temporary files that writes to the path cut short by a kill
// left beside it; only for the one who alone writes that file.
void removeLeftoverTemporaries(const QString& path);

} // namespace zimbrel
