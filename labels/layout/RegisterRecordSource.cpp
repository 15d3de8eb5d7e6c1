#include "RegisterRecordSource.h"

#include "register/Register.h"

#include <algorithm>

namespace zimbrel {

RegisterRecordSource::RegisterRecordSource(Register& data, const DataPipeline& settings,
                                           std::function<void()> open)
    : m_data(data)
    , m_settings(settings)
    , m_open(std::move(open)) {}

void RegisterRecordSource::first() {
    if (!m_data.isActive() && m_settings.openDataSource && m_open)
        m_open();
    // The user's own edit is finished as a move of the register would finish
    // it, and before the owner's current record is read: a cancelled insert
    // gives the record that was current before it back. A closed register
    // fails here.
    m_data.completePendingEdit();
    const int current = m_data.isEmpty() ? -1 : m_data.currentRow();
    const bool fromCurrent = m_settings.rangeBegin == RangeBegin::CurrentRecord && current >= 0;
    m_row = fromCurrent ? current : 0;
    m_lastRow = m_settings.rangeEnd == RangeEnd::CurrentRecord ? current : -1;
    m_pastEnd = m_data.isEmpty();
    if (m_pastEnd)
        endWalk();
}

void RegisterRecordSource::next() {
    if (m_pastEnd)
        return;
    // Records added or removed meanwhile move the end, never past the records.
    const int last =
        m_lastRow >= 0 ? std::min(m_lastRow, m_data.recordCount() - 1) : m_data.recordCount() - 1;
    const int step = std::max(1, m_settings.moveBy);
    if (step > last - m_row) {
        m_pastEnd = true;
        endWalk();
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
    return m_data.fieldIndex(name);
}

QString RegisterRecordSource::value(int field) const {
    if (m_pastEnd || field < 0 || field >= m_data.fields().size())
        return {};
    return m_data.column(field).value(m_row);
}

void RegisterRecordSource::endWalk() {
    if (m_settings.closeDataSource)
        m_data.close();
}

} // namespace zimbrel
