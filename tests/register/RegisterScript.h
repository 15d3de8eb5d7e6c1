#pragma once

#include "register/Register.h"

#include <QString>
#include <QStringList>

#include <ostream>

namespace zimbrel::test {

// A register of child records named after the given names (other fields
// empty), opened.
void openWithNames(Register& data, const QStringList& names);

// Runs a space-separated script of operations: first prior next last insert
// append edit post cancel delete close, "nome=TEXT" to give the name a value
// ('_' stands for a space), "find=TEXT" to locate by name and "by=N" to move
// by N records.
void runScript(Register& data, const QString& script);

// What a test compares after a script.
struct Snapshot {
    DatasetState state = DatasetState::Closed;
    int recNo = -1;
    bool atStart = false;
    bool atEnd = false;
    bool changed = false;
    QString names;   // the posted names, comma-separated, "-" for an empty one
    QString current; // the name shown for the current record

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot snapshot(const Register& data);

void PrintTo(const Snapshot& snapshot, std::ostream* os);

} // namespace zimbrel::test
