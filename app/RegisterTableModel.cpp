#include "RegisterTableModel.h"

#include "register/Register.h"

namespace zimbrel {

RegisterTableModel::RegisterTableModel(Register& data, QObject* parent)
    : QAbstractTableModel(parent)
    , m_data(data) {
    const auto reset = [this] {
        beginResetModel();
        endResetModel();
    };
    connect(&data, &Register::opened, this, reset);
    connect(&data, &Register::closed, this, reset);
    connect(&data, &Register::recordsReread, this, reset);
    connect(&data, &Register::fieldChanged, this, [this](int field) {
        const QModelIndex cell = index(m_data.currentRow(), field);
        Q_EMIT dataChanged(cell, cell);
    });
    connect(&data, &Register::stateChanged, this,
            [this] { Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1); });
}

int RegisterTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_data.rowCount();
}

int RegisterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_data.isActive() ? 0 : int(m_data.fields().size());
}

QVariant RegisterTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return m_data.rowValue(index.row(), index.column());
}

bool RegisterTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.row() != m_data.currentRow())
        return false;
    m_data.setValue(index.column(), value.toString());
    return true;
}

QVariant RegisterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount())
        return m_data.fields()[section].name;
    return {};
}

Qt::ItemFlags RegisterTableModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

} // namespace zimbrel
