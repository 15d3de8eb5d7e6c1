#pragma once

#include <QString>

namespace zimbrel {

// The folder of the data file and the label template:
// $XDG_DATA_HOME/Vantoro/Zimbrel, or ~/.local/share/Vantoro/Zimbrel when
// XDG_DATA_HOME is unset or not an absolute path.
QString dataFolder();

// The data file, "Dados.xml" in the data folder.
QString dataFilePath();

} // namespace zimbrel
