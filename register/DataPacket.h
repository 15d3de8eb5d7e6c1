#pragma once

#include "FieldDef.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace zimbrel {

// A field as a data packet describes it.
struct PacketField {
    QString name;
    // The type as the XML form names it; the binary form holds text only.
    QString type = QStringLiteral("string");
    // The declared width, or -1 when the packet declares none.
    int width = -1;

    friend bool operator==(const PacketField&, const PacketField&) = default;
};

// One self-describing unit of fields and records, as read from or written to
// the data file. The values are held a column per field, as the register
// holds them, so that a packet read whole moves into the register without a
// copy per record; an empty value is a field without a value.
struct DataPacket {
    QList<PacketField> fields;
    // One column per field, all of the record count's length.
    QList<TextColumn> columns;

    qsizetype recordCount() const { return columns.isEmpty() ? 0 : columns.first().size(); }
    Record record(qsizetype index) const;
    // Fields the record has no value for are left without one.
    void appendRecord(const Record& record);
};

// Reads a packet in either form, telling binary from XML by its content.
// Damaged input raises DatabaseError with what is wrong and where.
DataPacket readPacket(QByteArrayView bytes);

// The name an error shows for a field type ("String" for "string"): the
// class library's name for the kind of field the type makes.
QString fieldTypeName(const QString& type);

} // namespace zimbrel
