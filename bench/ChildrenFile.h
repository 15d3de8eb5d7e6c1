#pragma once

#include <QByteArray>

// A data file in XML form with that many children of plausible Portuguese
// names, churches, sizes and school years.
QByteArray childrenFile(int childCount);
