/*
 * Walks a register's rows by index. first snapshots the fields, their columns and the record
 * count, then fixes the start and the last row from the pipeline's range settings. next steps by
 * moveBy until a step would pass the last row, and value reads the snapshot columns. Walks made by
 * newWalk share one ended flag, which finishRun consumes.
 */
#include "RegisterRecordSource.h"

#include "register/Register.h"

#include <algorithm>
#include <utility>

namespace zimbrel {

RegisterRecordSource::RegisterRecordSource(Register& data, const DataPipeline& settings,
                                           std::function<void()> open, std::function<void()> close)
    : m_data(data)
    , m_settings(settings)
    , m_open(std::move(open))
    , m_close(std::move(close)) {}

void RegisterRecordSource::first() {
    if (!m_data.isActive() && m_settings.openDataSource && m_open)
        m_open();
    // The user's own edit is finished as a move of the register would finish
    // it, and before the owner's current record is read: a cancelled insert
    // gives the record that was current before it back. A closed register
    // fails here.
    m_data.completePendingEdit();
    // Taken only after the pending edit completes, so the snapshot holds what was posted at this
    // moment.
    m_fields = m_data.fields();
    m_columns.clear();
    for (qsizetype field = 0; field < m_fields.size(); ++field)
        m_columns.append(m_data.column(int(field)));
    m_recordCount = m_data.recordCount();
    // An empty register gives no current row, so the walk starts at 0 and is already past its end.
    const int current = m_data.isEmpty() ? -1 : m_data.currentRow();
    const bool fromCurrent = m_settings.rangeBegin == RangeBegin::CurrentRecord && current >= 0;
    m_row = fromCurrent ? current : 0;
    // With no current row, -1 leaves the walk ending at the record count.
    m_lastRow = m_settings.rangeEnd == RangeEnd::CurrentRecord ? current : -1;
    m_pastEnd = m_data.isEmpty();
    if (m_pastEnd)
        *m_walkEnded = true;
}

void RegisterRecordSource::next() {
    if (m_pastEnd)
        return;
    const int last = m_lastRow >= 0 ? m_lastRow : m_recordCount - 1;
    const int step = std::max(1, m_settings.moveBy);
    // A step is taken only if it lands on or before the last row: at row 8 of 10 with moveBy 3, 3
    // > 9 − 8, so the walk ends instead of reading row 11.
    if (step > last - m_row) {
        m_pastEnd = true;
        *m_walkEnded = true;
        return;
    }
    m_row += step;
}

bool RegisterRecordSource::atEnd() const {
    return m_pastEnd;
}

int RegisterRecordSource::record() const {
    return m_row;
}

int RegisterRecordSource::fieldIndex(const QString& name) const {
    const auto found = std::find_if(m_fields.cbegin(), m_fields.cend(), [&](const FieldDef& field) {
        return field.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == m_fields.cend() ? -1 : int(found - m_fields.cbegin());
}

QString RegisterRecordSource::value(int field) const {
    if (m_pastEnd || field < 0 || field >= m_columns.size())
        return {};
    return m_columns[field].value(m_row);
}

std::unique_ptr<RecordSource> RegisterRecordSource::newWalk() const {
    auto walk = std::make_unique<RegisterRecordSource>(m_data, m_settings, m_open, m_close);
    walk->m_walkEnded = m_walkEnded;
    return walk;
}

void RegisterRecordSource::finishRun() {
    // The exchange clears the shared flag, so among walks that ended only the first finishRun can
    // close; the flag is cleared even when no close follows.
    if (!m_walkEnded->exchange(false) || !m_settings.closeDataSource || !m_data.isActive())
        return;
    if (m_close)
        m_close();
    else
        m_data.close();
}

} // namespace zimbrel
