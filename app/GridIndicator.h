#pragma once

#include <QHeaderView>

namespace zimbrel {

class RegisterGrid;

// The grid's indicator column: marks the current record with an arrow, a
// record being edited with an I-beam and one being inserted with a star.
class GridIndicator : public QHeaderView {
    Q_OBJECT

public:
    static constexpr int width = 11;

    explicit GridIndicator(RegisterGrid& grid);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sizeHint() const override;

private:
    RegisterGrid& m_grid;
};

} // namespace zimbrel
