#pragma once

#include "register/DataPacket.h"

#include <QByteArray>
#include <QString>

// The name of the child at that index in a children file: plausible
// Portuguese names, each ending in its index so that no two are alike.
QString childName(int index);

// That many children of plausible Portuguese names, churches, sizes and
// school years.
zimbrel::DataPacket childrenPacket(int childCount);

// Those children as a data file in XML form.
QByteArray childrenFile(int childCount);

// The same children as CSV, a header of the field names and then a line for
// each; no value holds a comma or a quote.
QByteArray childrenCsv(int childCount);
