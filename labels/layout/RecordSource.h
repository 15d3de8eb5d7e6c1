#pragma once

#include <QString>

namespace zimbrel {

// What the layout reads records through: a walk over ordered records that
// may share its position with someone else's current record, so every page
// request is bracketed by beginRequest and endRequest.
class RecordSource {
public:
    virtual ~RecordSource() = default;

    // Remembers the owner's current record and returns to the walk's place.
    virtual void beginRequest() = 0;
    // Keeps the walk's place and gives the owner its current record back.
    virtual void endRequest() = 0;

    // Starts the walk at its first record.
    virtual void first() = 0;
    virtual void next() = 0;
    // Whether the walk has moved past its last record (or there is none).
    virtual bool atEnd() const = 0;

    // The index of a field by name, or -1; and its text in the walk's record.
    virtual int fieldIndex(const QString& name) const = 0;
    virtual QString value(int field) const = 0;
};

} // namespace zimbrel
