#pragma once

#include "FieldDef.h"
#include "core/UserError.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zimbrel {

// The children of a CSV file, as the register would hold them.
struct CsvChildren {
    QList<Record> records; // values in the order of childFields()
    QStringList cuts;      // what --truncate cut, one text for each value
};

// A value longer than its field, named by line and field.
class CsvValueTooLong : public UserError {
public:
    using UserError::UserError;
};

// Reads CSV text: a header row naming register fields in any order, then a
// row per child, separated by commas (or by semicolons when the header has
// them and no comma, as spreadsheets write for Portuguese), quoted as RFC 4180
// quotes. UTF-8, with or without a byte order mark, or else Windows-1252.
// Values are kept as a one-line entry keeps typed text; one longer than its
// field raises CsvValueTooLong unless `truncate`, which cuts it and says so in
// `cuts`. Every other fault raises UserError. Errors call the text `name`.
CsvChildren parseCsvChildren(const QByteArray& bytes, const QString& name, bool truncate);

// The same, read from a file.
CsvChildren readCsvChildren(const QString& path, bool truncate);

} // namespace zimbrel
