#pragma once

#include "TextColumn.h"

#include <QList>
#include <QString>

namespace zimbrel {

// One column of the register: its name and its width in characters.
struct FieldDef {
    QString name;
    int width = 0;

    friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

using FieldList = QList<FieldDef>;

// A record holds one value per field, in the order of the register's fields.
using Record = QStringList;

// The record at `index` of values held a column per field.
inline Record recordAt(const QList<TextColumn>& columns, qsizetype index) {
    Record values;
    values.reserve(columns.size());
    for (const TextColumn& column : columns)
        values.append(column.value(index));
    return values;
}

} // namespace zimbrel
