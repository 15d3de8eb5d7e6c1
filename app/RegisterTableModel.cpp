/*
 * Adapts the register to Qt's table model. Row and column counts and cell values are read from the
 * register only when the view asks for them. The register's signals are passed on as model
 * notifications, so the grid learns of opens, closes, single-row inserts and removals, and value
 * changes. Only the record at the register's current row accepts edits, and those go straight to
 * the register.
 */
#include "RegisterTableModel.h"

#include "register/Register.h"

#include <QColor>

namespace zimbrel {

namespace {

// Even-numbered records are light blue; a record not yet posted has no
// number (-1) and stays plain.
const QColor evenRecordColour{223, 239, 255};

} // namespace

RegisterTableModel::RegisterTableModel(Register& data, QObject* parent)
    : QAbstractTableModel(parent)
    , m_data(data) {
    // Opening or closing changes both the columns and the whole row set, so either one is reported
    // as a reset with nothing between begin and end; the view then rereads every count and cell.
    const auto reset = [this] {
        beginResetModel();
        endResetModel();
    };
    connect(&data, &Register::opened, this, reset);
    connect(&data, &Register::closed, this, reset);
    // Rows arrive and leave one at a time; each about-to signal has to be followed by its matching
    // done signal, or the model's begin and end calls fall out of balance.
    connect(&data, &Register::rowAboutToBeInserted, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(&data, &Register::rowInserted, this, &RegisterTableModel::endInsertRows);
    connect(&data, &Register::rowAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(&data, &Register::rowRemoved, this, &RegisterTableModel::endRemoveRows);
    connect(&data, &Register::rowsChanged, this, [this](int first, int last) {
        Q_EMIT dataChanged(index(first, 0), index(last, columnCount() - 1));
    });
    // A field change is reported only for that field's cell in the register's current row, and
    // only for the display and edit roles.
    connect(&data, &Register::fieldChanged, this, [this](int field) {
        const QModelIndex cell = index(m_data.currentRow(), field);
        Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    });
}

int RegisterTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_data.rowCount();
}

int RegisterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_data.isActive() ? 0 : int(m_data.fields().size());
}

QVariant RegisterTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_data.rowValue(index.row(), index.column());
    case Qt::BackgroundRole:
        // Striping follows the record number, not the row. Record 4 gives 4 % 2 == 0 and is blue,
        // while record 3 stays plain. An unposted record's -1 gives -1 % 2 == -1, so it also stays
        // plain.
        return m_data.rowRecNo(index.row()) % 2 == 0 ? QVariant(evenRecordColour) : QVariant();
    default:
        return {};
    }
}

bool RegisterTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // An edit to any row but the current one is refused with false, so the view keeps the old
    // value. An accepted value is stored as text.
    if (role != Qt::EditRole || index.row() != m_data.currentRow())
        return false;
    m_data.setValue(index.column(), value.toString());
    return true;
}

QVariant RegisterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Checking the section against columnCount() keeps the lookup inside fields(), and yields no
    // titles at all while the register is inactive.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount())
        return m_data.fields()[section].name;
    return {};
}

Qt::ItemFlags RegisterTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell offers editing; setData alone decides whether the value is kept.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

} // namespace zimbrel
