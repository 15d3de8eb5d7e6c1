#pragma once

#include <QStyledItemDelegate>

namespace zimbrel {

class RegisterGrid;

// Paints the grid's data cells, striped as the model's background says, and
// gives the in-place editor of a cell.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GridCellDelegate(RegisterGrid& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RegisterGrid& m_grid;
};

} // namespace zimbrel
