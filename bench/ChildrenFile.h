#pragma once

#include <QByteArray>
#include <QString>

// The name of the child at that index in a children file: plausible
// Portuguese names, each ending in its index so that no two are alike.
QString childName(int index);

// A data file in XML form with that many children of plausible Portuguese
// names, churches, sizes and school years.
QByteArray childrenFile(int childCount);
