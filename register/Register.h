#pragma once

#include "FieldDef.h"

#include <QObject>

namespace zimbrel {

enum class DatasetState { Closed, Browsing, Editing, Inserting };

// How views should place the current record after the records were re-read.
enum class ResyncMode {
    KeepRow,      // the current record stays on the row where the view shows it
    CentreCurrent // the current record moves to the middle of the visible rows
};

// The in-memory register of records: an ordered list with one current record,
// a pending edit, the start and end flags and the changed flag. Every
// operation that moves or inserts first completes the pending edit. Views are
// told precisely what changed and never touch the records themselves.
class Register : public QObject {
    Q_OBJECT

public:
    explicit Register(QObject* parent = nullptr);
    ~Register() override;

    // Opens with the given fields and records (values are cut to their
    // field's width); the first record is current and the changed flag clear.
    void open(FieldList fields, QList<Record> records);
    // As open, with the values given a column per field, all of one length.
    void openColumns(FieldList fields, QList<TextColumn> columns);
    // Drops an edit or insert in progress; a no-op while closed.
    void close();

    bool isActive() const { return m_state != DatasetState::Closed; }
    DatasetState state() const { return m_state; }
    bool atStart() const { return m_atStart; }
    bool atEnd() const { return m_atEnd; }
    bool isEmpty() const { return m_recordCount == 0; }
    // Whether the data changed since opening: posts and deletions set it.
    bool isChanged() const { return m_changed; }
    // Whether a field received a value since the pending edit began.
    bool isModified() const { return m_modified; }

    const FieldList& fields() const { return m_fields; }
    int fieldIndex(QStringView name) const;
    // As fieldIndex, raising "Field '<name>' not found" for an unknown name.
    int requireField(QStringView name) const;

    // The posted records, in order; a record being inserted is not among them.
    int recordCount() const { return m_recordCount; }
    Record record(int index) const;
    // The posted values of a field, a record's at its index.
    const TextColumn& column(int field) const { return m_columns.at(field); }
    // 1-based position of the current record; -1 while inserting, while
    // empty or closed.
    int recNo() const;

    // The current record's value, or the pending edit's while editing or
    // inserting; empty when there is no current record.
    QString value(int field) const;
    void setValue(int field, const QString& text);

    void first();
    void prior();
    void next();
    void last();
    // Moves by that many records (back when negative); running past either
    // end stops there and sets its flag. A move from a set flag towards its
    // end moves nothing.
    void moveBy(int distance);
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    // Moves to the first record, scanning from the start, whose field begins
    // with the key without regard to case; every character of the key is
    // literal, and an empty key matches only the value "*". The pending edit
    // is completed first, found or not.
    bool locate(QStringView fieldName, const QString& key);
    // Posts the pending edit if a field received a value, else cancels it.
    void completePendingEdit();
    // Has the bound views write the text they hold into the pending edit,
    // which stays open, so that isModified() tells whether anything changed.
    void requestHandOver();

    // The rows a view shows: the records with the one being inserted at its
    // place.
    int rowCount() const;
    int currentRow() const { return m_current; }
    QString rowValue(int row, int field) const;
    int rowRecNo(int row) const;

Q_SIGNALS:
    void opened();
    void closed();
    // The current record moved, or a move set the start or end flag.
    void scrolled();
    // A row appears (a new record opened at its place) or goes (a deletion, or
    // a new record dropped). The "about to" signal comes while the rows still
    // read as before, so that a table can follow them row by row.
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    // The values or the record numbers of the rows first to last changed.
    void rowsChanged(int first, int last);
    // After the rows changed or a search moved the current record: the
    // current record and the flags may have moved too.
    void recordsReread(zimbrel::ResyncMode mode);
    void fieldChanged(int field);
    void stateChanged(zimbrel::DatasetState state);
    // Bound views write the text they hold into the pending edit now.
    void handOverRequested();

private:
    void requireActive() const;
    void requireEditing() const;
    void setState(DatasetState state);
    // Tells the views of a state set while the rows changed, once they have
    // heard of the rows.
    void announceState(DatasetState before);
    void reread(ResyncMode mode);
    void beginInsert(int position);
    void storePending();
    void dropPending();

    FieldList m_fields;
    // Values are held a column per field: a search scans one contiguous block.
    QList<TextColumn> m_columns;
    int m_recordCount = 0;
    DatasetState m_state = DatasetState::Closed;
    // The current row; while inserting, the row of the new record.
    int m_current = -1;
    // The record to return to when an insert is cancelled.
    int m_currentBeforeInsert = -1;
    Record m_pending;
    bool m_modified = false;
    bool m_atStart = true;
    bool m_atEnd = true;
    bool m_changed = false;
};

} // namespace zimbrel
