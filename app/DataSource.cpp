/*
 * Starts an edit of the register only while it is browsing, leaving any pending edit or insert
 * alone.
 */
#include "DataSource.h"

#include "register/Register.h"

namespace zimbrel {

DataSource::DataSource(Register& dataSet, QObject* parent)
    : QObject(parent)
    , m_dataSet(dataSet) {}

void DataSource::edit() const {
    if (m_dataSet.state() == DatasetState::Browsing)
        m_dataSet.edit();
}

} // namespace zimbrel
