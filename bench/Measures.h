#pragma once

#include "register/FieldDef.h"

#include <QList>

#include <string>
#include <vector>

// A line of /proc/self/status in MiB: "VmRSS:" the size now, "VmHWM:" the peak.
double statusMiB(const std::string& key);

double median(std::vector<double> values);

// That many children with the same long name but for its number, as the
// labels show them at their widest.
QList<zimbrel::Record> sameChildren(int count);
