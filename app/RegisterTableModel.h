#pragma once

#include <QAbstractTableModel>

namespace zimbrel {

class Register;

// The register's rows as a table for the grid: one column per field, the
// record being inserted at its place, even-numbered records striped in the
// background. Reads only what the view asks for, so a screenful costs the
// same for ten children as for a hundred thousand; the view is reset only
// when the register opens or closes, and otherwise hears which rows came,
// went or changed.
class RegisterTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RegisterTableModel(Register& data, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Register& m_data;
};

} // namespace zimbrel
