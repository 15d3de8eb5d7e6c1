#include "RegisterRecordSource.h"

#include "register/Register.h"

#include <algorithm>

namespace zimbrel {

RegisterRecordSource::RegisterRecordSource(Register& data, const DataPipeline& settings,
                                           std::function<void()> open)
    : m_data(data)
    , m_settings(settings)
    , m_open(std::move(open)) {}

void RegisterRecordSource::beginRequest() {
    // Completing the edit before remembering keeps the place valid: an
    // insert that is cancelled has no row to come back to.
    if (m_data.isActive())
        m_data.completePendingEdit();
    m_owners = place();
    if (m_walking)
        goTo(m_walk);
}

void RegisterRecordSource::endRequest() {
    if (m_walking)
        m_walk = place();
    goTo(m_owners);
    if (m_walking && m_pastEnd && m_settings.closeDataSource)
        m_data.close();
}

void RegisterRecordSource::first() {
    if (!m_data.isActive() && m_settings.openDataSource && m_open)
        m_open();
    m_data.first();
    if (m_settings.rangeBegin == RangeBegin::CurrentRecord && m_owners.row >= 0)
        goTo(m_owners);
    m_lastRow = m_settings.rangeEnd == RangeEnd::CurrentRecord ? m_owners.row : -1;
    m_walking = true;
    m_pastEnd = m_data.isEmpty();
}

void RegisterRecordSource::next() {
    if (m_lastRow >= 0 && m_data.currentRow() >= m_lastRow) {
        m_pastEnd = true;
        return;
    }
    m_data.moveBy(std::max(1, m_settings.moveBy));
    m_pastEnd = m_data.atEnd();
}

bool RegisterRecordSource::atEnd() const {
    return m_pastEnd;
}

int RegisterRecordSource::fieldIndex(const QString& name) const {
    return m_data.fieldIndex(name);
}

QString RegisterRecordSource::value(int field) const {
    return m_data.value(field);
}

RegisterRecordSource::Place RegisterRecordSource::place() const {
    if (!m_data.isActive() || m_data.isEmpty())
        return {};
    return {m_data.currentRow(), m_data.atStart(), m_data.atEnd()};
}

void RegisterRecordSource::goTo(const Place& place) {
    if (!m_data.isActive())
        return;
    // The start and end flags come back too, so the navigator shows what it
    // showed before the walk.
    if (place.atEnd && place.row == m_data.recordCount() - 1) {
        m_data.last();
        return;
    }
    m_data.first();
    if (place.row > 0)
        m_data.moveBy(place.row);
}

} // namespace zimbrel
