#pragma once

#include "register/FieldDef.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zimbrel {

// The children of a CSV file, as the register would hold them.
struct CsvChildren {
    QList<Record> records; // values in the order of childFields()
    QStringList cuts;      // what --truncate cut, one text for each value
};

// Reads a CSV file: a header row naming register fields in any order, then a
// row per child, separated by commas (or by semicolons when the header has
// them and no comma, as spreadsheets write for Portuguese), quoted as RFC 4180
// quotes. UTF-8, with or without a byte order mark, or else Windows-1252.
// Values are kept as a one-line entry keeps typed text; one longer than its
// field is an error naming its line and field unless `truncate`, which cuts
// it and says so in `cuts`. Every fault raises UserError.
CsvChildren readCsvChildren(const QString& path, bool truncate);

} // namespace zimbrel
