#pragma once

#include <QString>

#include <memory>

namespace zimbrel {

// What the layout reads records through: a walk with a place of its own over
// ordered records, which moves no one else's current record.
class RecordSource {
public:
    virtual ~RecordSource() = default;

    // Starts the walk at its first record.
    virtual void first() = 0;
    virtual void next() = 0;
    // Whether the walk has moved past its last record (or there is none).
    virtual bool atEnd() const = 0;
    // The walk's record: its 0-based place in the owner's order.
    virtual int record() const = 0;

    // The index of a field by name, or -1; and its text in the walk's record.
    virtual int fieldIndex(const QString& name) const = 0;
    virtual QString value(int field) const = 0;

    // Another walk over the same records with a place of its own, so that a
    // print run can go through them while the preview's walk stays where it
    // stands.
    virtual std::unique_ptr<RecordSource> newWalk() const = 0;
};

} // namespace zimbrel
