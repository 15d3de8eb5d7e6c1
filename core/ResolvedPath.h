#pragma once

#include <QString>

namespace zimbrel {

// The file a path finally names, with every link along it resolved (the
// folders' and the file's own, however many levels, relative targets taken
// from the link's folder). A file that does not exist yet resolves to where
// it would be created; a link to a missing file resolves to its target, so
// that creating the file keeps the link. A path that loops or runs through
// a missing folder is returned as an absolute path, unresolved from there.
QString resolvedFilePath(const QString& path);

} // namespace zimbrel
