#pragma once

#include "RecordSource.h"
#include "labels/definition/DataPipeline.h"
#include "register/FieldDef.h"
#include "register/TextColumn.h"

#include <functional>

namespace zimbrel {

class Register;

// The pipeline ppDBPipeline1: walks the register's posted records with a row
// of its own, without moving the register's current record, so the views
// bound to it are told nothing while pages are made. The walk reads the
// records as the run found them, shallow copies taken when it starts: the
// register may change, on its own thread, while later pages are made. The
// start touches the register, so it belongs on the register's thread.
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
    FieldList m_fields;
    QList<TextColumn> m_columns;
    int m_recordCount = 0;
    DataPipeline m_settings;
    std::function<void()> m_open;
    int m_row = -1;
    // The last row of the walk, when it ends at the owner's current record.
    int m_lastRow = -1;
    bool m_pastEnd = true;
};

} // namespace zimbrel
