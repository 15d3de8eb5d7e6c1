/*
 * Keeps the records a column per field, with one current row, a pending copy of the record being
 * edited or inserted, and the start, end and changed flags. Edits go into m_pending and reach the
 * columns only in storePending, while value and rowValue show the pending copy over the stored
 * one. Moves, inserts and searches first call completePendingEdit, which posts or cancels. Insert,
 * post, cancel and delete emit their row signals, then stateChanged, then recordsReread, so views
 * follow the rows before the state.
 */
#include "Register.h"

#include "DatabaseError.h"
#include "KeySearch.h"
#include "core/FieldText.h"

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

Register::Register(QObject* parent)
    : QObject(parent) {}

Register::~Register() = default;

void Register::open(FieldList fields, QList<Record> records) {
    // Transposes the records: field f of record r lands at index r of column f.
    QList<TextColumn> columns(fields.size());
    for (const Record& record : records) {
        for (qsizetype field = 0; field < fields.size(); ++field)
            columns[field].append(record.value(field));
    }
    openColumns(std::move(fields), std::move(columns));
}

void Register::openColumns(FieldList fields, QList<TextColumn> columns) {
    // Reopening closes first, so an edit in progress is dropped rather than posted.
    if (isActive())
        close();
    // Extra columns are dropped and missing ones added empty; the record count comes from the
    // first column alone.
    columns.resize(fields.size());
    for (qsizetype field = 0; field < fields.size(); ++field) {
        TextColumn& column = columns[field];
        const int width = fields[field].width;
        for (qsizetype row = 0; row < column.size(); ++row) {
            // Values already in field form for the width are kept; only the others are rewritten
            // by fieldText.
            if (!isFieldText(column.at(row), width))
                column.replace(row, fieldText(column.at(row).toString(), width));
        }
    }
    m_columns = std::move(columns);
    m_fields = std::move(fields);
    m_recordCount = m_columns.isEmpty() ? 0 : int(m_columns.first().size());
    m_current = isEmpty() ? -1 : 0;
    m_currentBeforeInsert = -1;
    m_pending.clear();
    m_modified = false;
    m_atStart = true;
    m_atEnd = isEmpty();
    m_changed = false;
    setState(DatasetState::Browsing);
    Q_EMIT opened();
}

void Register::close() {
    if (!isActive())
        return;
    if (m_state == DatasetState::Inserting)
        m_current = m_currentBeforeInsert;
    dropPending();
    setState(DatasetState::Closed);
    Q_EMIT closed();
}

int Register::fieldIndex(QStringView name) const {
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int Register::requireField(QStringView name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        throw DatabaseError(u"Field '%1' not found"_s.arg(name));
    return index;
}

int Register::recNo() const {
    if (m_state == DatasetState::Closed || m_state == DatasetState::Inserting || isEmpty())
        return -1;
    // m_current is 0-based, so the third record reports 3.
    return m_current + 1;
}

QString Register::value(int field) const {
    if (field < 0 || field >= m_fields.size())
        throw DatabaseError(u"Field index out of range"_s);
    if (m_state == DatasetState::Editing || m_state == DatasetState::Inserting)
        return m_pending[field];
    if (m_state == DatasetState::Browsing && !isEmpty())
        return m_columns[field].value(m_current);
    return {};
}

Record Register::record(int index) const {
    return recordAt(m_columns, index);
}

void Register::setValue(int field, const QString& text) {
    requireEditing();
    if (field < 0 || field >= m_fields.size())
        throw DatabaseError(u"Field index out of range"_s);
    // Setting m_modified is what later makes completePendingEdit post rather than cancel.
    m_pending[field] = fieldText(text, m_fields[field].width);
    m_modified = true;
    Q_EMIT fieldChanged(field);
}

void Register::first() {
    completePendingEdit();
    // An empty register leaves no current row (-1) and sets both flags, as last does.
    m_current = isEmpty() ? -1 : 0;
    m_atStart = true;
    m_atEnd = isEmpty();
    Q_EMIT scrolled();
}

void Register::last() {
    completePendingEdit();
    m_current = m_recordCount - 1;
    m_atStart = isEmpty();
    m_atEnd = true;
    Q_EMIT scrolled();
}

void Register::prior() {
    moveBy(-1);
}

void Register::next() {
    moveBy(1);
}

void Register::moveBy(int distance) {
    completePendingEdit();
    // A move towards an end whose flag is already set does nothing and emits no scrolled.
    if (distance == 0 || (distance > 0 && m_atEnd) || (distance < 0 && m_atStart))
        return;
    m_atStart = false;
    m_atEnd = false;
    const int target = m_current + distance;
    m_atStart = target < 0;
    m_atEnd = target >= m_recordCount;
    // With 5 records at row 3, moveBy(4) gives target 7: atEnd is set and the row clamps to 4.
    m_current = std::clamp(target, 0, m_recordCount - 1);
    Q_EMIT scrolled();
}

void Register::insert() {
    completePendingEdit();
    // The new record opens at the current row and pushes the current record down; on an empty
    // register it opens at row 0.
    beginInsert(isEmpty() ? 0 : m_current);
}

void Register::append() {
    completePendingEdit();
    beginInsert(m_recordCount);
    m_atStart = false;
    m_atEnd = true;
}

void Register::beginInsert(int position) {
    // Sent before m_state changes, so rowCount and rowValue still read the old rows; stateChanged
    // follows only after rowInserted.
    Q_EMIT rowAboutToBeInserted(position);
    const DatasetState before = std::exchange(m_state, DatasetState::Inserting);
    m_currentBeforeInsert = m_current;
    m_current = position;
    m_pending = Record(m_fields.size());
    m_modified = false;
    Q_EMIT rowInserted(position);
    announceState(before);
    Q_EMIT recordsReread(ResyncMode::KeepRow);
}

void Register::edit() {
    requireActive();
    // Only acts from Browsing; with no record to copy, an empty register turns the edit into an
    // insert.
    if (m_state != DatasetState::Browsing)
        return;
    if (isEmpty()) {
        insert();
        return;
    }
    m_pending = record(m_current);
    m_modified = false;
    setState(DatasetState::Editing);
}

void Register::post() {
    requireEditing();
    // Bound views write their text into m_pending before it is stored.
    Q_EMIT handOverRequested();
    storePending();
}

void Register::storePending() {
    const DatasetState before = std::exchange(m_state, DatasetState::Browsing);
    const bool inserting = before == DatasetState::Inserting;
    // Posting a new record at row 2 with 5 stored makes 6 records and reports rows 2 to 5 changed.
    const int row = m_current;
    for (qsizetype field = 0; field < m_columns.size(); ++field) {
        if (inserting)
            m_columns[field].insert(row, m_pending[field]);
        else
            m_columns[field].replace(row, m_pending[field]);
    }
    m_recordCount += inserting ? 1 : 0;
    m_changed = true;
    dropPending();
    // A posted new record takes its number, and the records after it the
    // next ones.
    Q_EMIT rowsChanged(row, inserting ? m_recordCount - 1 : row);
    announceState(before);
    reread(ResyncMode::KeepRow);
}

void Register::cancel() {
    requireActive();
    if (m_state == DatasetState::Browsing)
        return;
    const int row = m_current;
    const DatasetState before = m_state;
    // rowAboutToBeRemoved comes while the state still reads Inserting, so views still see the new
    // row.
    if (before == DatasetState::Inserting) {
        Q_EMIT rowAboutToBeRemoved(row);
        m_current = m_currentBeforeInsert;
    }
    m_state = DatasetState::Browsing;
    dropPending();
    if (before == DatasetState::Inserting)
        Q_EMIT rowRemoved(row);
    else
        Q_EMIT rowsChanged(row, row); // the stored values show again
    announceState(before);
    reread(ResyncMode::KeepRow);
}

void Register::deleteRecord() {
    requireActive();
    // Deleting a record being inserted is cancelling it.
    if (m_state == DatasetState::Inserting) {
        cancel();
        return;
    }
    if (isEmpty())
        throw DatabaseError(u"Cannot perform this operation on an empty dataset"_s);
    const int row = m_current;
    Q_EMIT rowAboutToBeRemoved(row);
    // An edit in progress is dropped, not posted.
    const DatasetState before = std::exchange(m_state, DatasetState::Browsing);
    for (TextColumn& column : m_columns)
        column.removeAt(row);
    --m_recordCount;
    // With 3 records at row 2 the count becomes 2 and the current row 1; deleting the only record
    // leaves -1.
    if (m_current == m_recordCount)
        --m_current;
    m_changed = true;
    dropPending();
    Q_EMIT rowRemoved(row);
    // The records after it move up a number.
    if (row < m_recordCount)
        Q_EMIT rowsChanged(row, m_recordCount - 1);
    announceState(before);
    reread(ResyncMode::KeepRow);
}

bool Register::locate(QStringView fieldName, const QString& key) {
    completePendingEdit();
    // An unknown field name raises only after the pending edit was completed.
    const qsizetype row = firstMatch(m_columns[requireField(fieldName)], key);
    if (row < 0)
        return false;
    m_current = int(row);
    // The row moves without scrolled; views place it through recordsReread with CentreCurrent.
    reread(ResyncMode::CentreCurrent);
    return true;
}

void Register::completePendingEdit() {
    requireActive();
    if (m_state == DatasetState::Browsing)
        return;
    // Views hand over first, so text typed but not yet written counts towards m_modified; an
    // insert with nothing entered is dropped.
    Q_EMIT handOverRequested();
    if (m_modified)
        storePending();
    else
        cancel();
}

void Register::requestHandOver() {
    if (m_state == DatasetState::Editing || m_state == DatasetState::Inserting)
        Q_EMIT handOverRequested();
}

int Register::rowCount() const {
    if (!isActive())
        return 0;
    return m_recordCount + (m_state == DatasetState::Inserting ? 1 : 0);
}

QString Register::rowValue(int row, int field) const {
    // While inserting at row 2, row 2 reads the pending record and row 5 stored record 4;
    // out-of-range rows or fields read empty.
    if (m_state == DatasetState::Inserting && row >= m_current)
        return row == m_current ? m_pending.value(field) : m_columns.value(field).value(row - 1);
    if (m_state == DatasetState::Editing && row == m_current)
        return m_pending.value(field);
    return m_columns.value(field).value(row);
}

int Register::rowRecNo(int row) const {
    // The new row has no number; row 3 reads stored record 2 and keeps number 3.
    if (m_state == DatasetState::Inserting && row >= m_current)
        return row == m_current ? -1 : row;
    return row + 1;
}

void Register::requireActive() const {
    if (!isActive())
        throw DatabaseError(u"Cannot perform this operation on a closed dataset"_s);
}

void Register::requireEditing() const {
    requireActive();
    if (m_state != DatasetState::Editing && m_state != DatasetState::Inserting)
        throw DatabaseError(u"Dataset not in edit or insert mode"_s);
}

void Register::setState(DatasetState state) {
    announceState(std::exchange(m_state, state));
}

// Takes the earlier state so callers that exchanged m_state themselves announce once, after their
// row signals.
void Register::announceState(DatasetState before) {
    if (m_state != before)
        Q_EMIT stateChanged(m_state);
}

void Register::reread(ResyncMode mode) {
    // Both flags follow only emptiness: after a post, cancel, delete or search on a non-empty
    // register neither is set, so a move either way is tried.
    m_atStart = isEmpty();
    m_atEnd = isEmpty();
    Q_EMIT recordsReread(mode);
}

void Register::dropPending() {
    m_pending.clear();
    m_modified = false;
}

} // namespace zimbrel
