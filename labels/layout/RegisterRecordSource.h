#pragma once

#include "RecordSource.h"
#include "labels/definition/DataPipeline.h"

#include <functional>

namespace zimbrel {

class Register;

// The pipeline ppDBPipeline1: walks the register's posted records with a row
// of its own, reading their values without moving the register's current
// record, so the views bound to it are told nothing while pages are made.
class RegisterRecordSource : public RecordSource {
public:
    // `open` opens the register when the walk finds it closed; without it a
    // closed register fails as every operation on it does.
    RegisterRecordSource(Register& data, const DataPipeline& settings,
                         std::function<void()> open = {});

    void first() override;
    void next() override;
    bool atEnd() const override;
    int record() const override;
    int fieldIndex(const QString& name) const override;
    QString value(int field) const override;

private:
    void endWalk();

    Register& m_data;
    DataPipeline m_settings;
    std::function<void()> m_open;
    int m_row = -1;
    // The last row of the walk, when it ends at the owner's current record.
    int m_lastRow = -1;
    bool m_pastEnd = true;
};

} // namespace zimbrel
