#pragma once

#include "RecordSource.h"
#include "labels/definition/DataPipeline.h"

#include <functional>

namespace zimbrel {

class Register;

// The pipeline ppDBPipeline1: walks the register itself, moving its current
// record (so a pending edit is completed by the first move, and bound views
// follow), and puts the current record back after every page request.
class RegisterRecordSource : public RecordSource {
public:
    // `open` opens the register when the walk finds it closed; without it a
    // closed register fails as every operation on it does.
    RegisterRecordSource(Register& data, const DataPipeline& settings,
                         std::function<void()> open = {});

    void beginRequest() override;
    void endRequest() override;
    void first() override;
    void next() override;
    bool atEnd() const override;
    int fieldIndex(const QString& name) const override;
    QString value(int field) const override;

private:
    struct Place {
        int row = -1;
        bool atStart = false;
        bool atEnd = false;
    };

    Place place() const;
    void goTo(const Place& place);

    Register& m_data;
    DataPipeline m_settings;
    std::function<void()> m_open;
    Place m_owners;
    Place m_walk;
    bool m_walking = false;
    // The last row of the walk, when it ends at the owner's current record.
    int m_lastRow = -1;
    bool m_pastEnd = false;
};

} // namespace zimbrel
