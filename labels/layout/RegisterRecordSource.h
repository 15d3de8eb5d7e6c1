#pragma once

#include "RecordSource.h"
#include "labels/definition/DataPipeline.h"
#include "register/FieldDef.h"
#include "register/TextColumn.h"

#include <atomic>
#include <functional>
#include <memory>

namespace zimbrel {

class Register;

// The pipeline ppDBPipeline1: walks the register's posted records with a row
// of its own, without moving the register's current record, so the views
// bound to it are told nothing while pages are made. The walk reads the
// records as the run found them, shallow copies taken when it starts: the
// register may change, on its own thread, while later pages are made. The
// start and the close touch the register, so they belong on the register's
// thread; the walk itself may go on elsewhere.
class RegisterRecordSource : public RecordSource {
public:
    // `open` opens the register when the walk finds it closed; without it a
    // closed register fails as every operation on it does. `close` closes it
    // for CloseDataSource (the owner's own close, which keeps what was
    // posted); without it the register is closed as it is.
    RegisterRecordSource(Register& data, const DataPipeline& settings,
                         std::function<void()> open = {}, std::function<void()> close = {});

    // Once the output is done with the pages, on the register's thread: a
    // walk that ended closes the register when the pipeline says so. Pages
    // may be made on another thread, so the walk itself never closes it.
    void finishRun();

    void first() override;
    void next() override;
    bool atEnd() const override;
    int record() const override;
    int fieldIndex(const QString& name) const override;
    QString value(int field) const override;
    // A walk whose end counts as this one's for finishRun.
    std::unique_ptr<RecordSource> newWalk() const override;

private:
    Register& m_data;
    FieldList m_fields;
    QList<TextColumn> m_columns;
    int m_recordCount = 0;
    DataPipeline m_settings;
    std::function<void()> m_open;
    std::function<void()> m_close;
    int m_row = -1;
    // The last row of the walk, when it ends at the owner's current record.
    int m_lastRow = -1;
    bool m_pastEnd = true;
    // Whether a walk of this run, this one or one made by newWalk, ended.
    // Walks may go on different threads.
    std::shared_ptr<std::atomic<bool>> m_walkEnded = std::make_shared<std::atomic<bool>>(false);
};

} // namespace zimbrel
