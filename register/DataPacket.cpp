/*
 * Holds the packet helpers. record and appendRecord convert between records and column-per-field
 * storage. readPacket picks the reader by the binary signature. fieldTypeName maps a packet type
 * to the name errors show.
 */
#include "DataPacket.h"

#include "BinaryPacket.h"
#include "XmlPacket.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

Record DataPacket::record(qsizetype index) const {
    return recordAt(columns, index);
}

void DataPacket::appendRecord(const Record& record) {
    // Resizing first guarantees one column per field. value(f) gives an empty string for a field
    // past the record's end, and values beyond the field count are dropped.
    columns.resize(fields.size());
    for (qsizetype f = 0; f < columns.size(); ++f)
        columns[f].append(record.value(f));
}

DataPacket readPacket(QByteArrayView bytes) {
    // Anything without the binary signature goes to the XML reader, which raises on input it
    // cannot read.
    return isBinaryPacket(bytes) ? readBinaryPacket(bytes) : readXmlPacket(bytes);
}

QString fieldTypeName(const QString& type) {
    static const QHash<QString, QString> names{
        {u"string"_s, u"String"_s},     {u"string.uni"_s, u"WideString"_s},
        {u"i1"_s, u"ShortInt"_s},       {u"ui1"_s, u"Byte"_s},
        {u"i2"_s, u"SmallInt"_s},       {u"ui2"_s, u"Word"_s},
        {u"i4"_s, u"Integer"_s},        {u"ui4"_s, u"LongWord"_s},
        {u"i8"_s, u"LargeInt"_s},       {u"r4"_s, u"Single"_s},
        {u"r8"_s, u"Float"_s},          {u"boolean"_s, u"Boolean"_s},
        {u"date"_s, u"Date"_s},         {u"time"_s, u"Time"_s},
        {u"datetime"_s, u"DateTime"_s}, {u"dateTime"_s, u"DateTime"_s},
        {u"fixed"_s, u"BCD"_s},         {u"fixedFMT"_s, u"FMTBcd"_s},
        {u"bin.hex"_s, u"Blob"_s},      {u"nested"_s, u"DataSet"_s},
    };
    // A type missing from the table is shown as it is.
    return names.value(type, type);
}

} // namespace zimbrel
