/*
 * Helpers for the benchmarks: a memory figure from /proc/self/status, the median of a set of
 * timings, and records that differ only by a number.
 */
#include "Measures.h"

#include <algorithm>
#include <fstream>

using namespace Qt::Literals::StringLiterals;

double statusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The figure is in kB after some spaces, and stod stops at " kB", so "VmRSS:   2048 kB"
        // gives 2.0 MiB. A key that is never found gives 0.
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    }
    return 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // This takes index size/2, so of three values it takes the middle one.
    return values[values.size() / 2];
}

QList<zimbrel::Record> sameChildren(int count) {
    QList<zimbrel::Record> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.append({u"MARIA EDUARDA DA CONCEIÇÃO %1"_s.arg(i), u"7"_s, u"IGREJA CENTRAL"_s,
                        u"30"_s, u"10"_s, u"12"_s, u"2º ANO"_s, u"FEMININO"_s});
    return records;
}
