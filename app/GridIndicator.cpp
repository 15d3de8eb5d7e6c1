/*
 * Draws the grid's vertical header as a narrow fixed column of button-coloured cells with dark
 * right and bottom edges, and marks only the register's current row with a sign for the register's
 * state.
 */
#include "GridIndicator.h"

#include "RegisterGrid.h"

#include <QPainter>
#include <QPolygon>

namespace zimbrel {

GridIndicator::GridIndicator(RegisterGrid& grid)
    : QHeaderView(Qt::Vertical, &grid)
    , m_grid(grid) {
    // Fixed at 11 pixels wide; sections cannot be clicked, so a click in the column selects no
    // row.
    setFixedWidth(width);
    setSectionsClickable(false);
}

// The table takes only the width from its row header's hint; the height the
// base class gives would come from measuring the titles of up to 200 rows.
QSize GridIndicator::sizeHint() const {
    return {width, defaultSectionSize()};
}

void GridIndicator::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // Pen and brush are restored afterwards, so each section starts from the painter's prior
    // settings.
    painter->save();
    painter->fillRect(rect, palette().color(QPalette::Button));
    painter->setPen(palette().color(QPalette::Dark));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const Register& data = m_grid.dataSet();
    if (logicalIndex == data.currentRow()) {
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->setBrush(palette().color(QPalette::ButtonText));
        const QPoint centre = rect.center();
        switch (data.state()) {
        case DatasetState::Browsing:
            // A filled right-pointing triangle, 5 pixels wide and 9 high, around the centre.
            painter->drawPolygon(
                QPolygon({centre + QPoint(-2, -4), centre + QPoint(2, 0), centre + QPoint(-2, 4)}));
            break;
        case DatasetState::Editing:
            // An I-beam: a 9-pixel upright with 5-pixel crossbars at top and bottom.
            painter->drawLine(centre + QPoint(0, -4), centre + QPoint(0, 4));
            painter->drawLine(centre + QPoint(-2, -4), centre + QPoint(2, -4));
            painter->drawLine(centre + QPoint(-2, 4), centre + QPoint(2, 4));
            break;
        case DatasetState::Inserting:
            painter->drawText(rect, Qt::AlignCenter, QStringLiteral("*"));
            break;
        // A closed register shows no mark.
        case DatasetState::Closed:
            break;
        }
    }
    painter->restore();
}

} // namespace zimbrel
