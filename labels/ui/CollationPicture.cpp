#include "CollationPicture.h"

#include <QPainter>

namespace zimbrel {

namespace {

constexpr QSize sheet{18, 24};
constexpr int overlap = 6; // how far each sheet of a stack lies on the one before
constexpr int stackSpacing = 8;

// A stack of sheets, the first at the back, each with its page number.
void paintStack(QPainter& painter, QPoint topLeft, const QList<int>& pages) {
    for (qsizetype index = 0; index < pages.size(); ++index) {
        const QRect rect(topLeft + QPoint(int(index) * overlap, int(index) * overlap / 2), sheet);
        painter.fillRect(rect, Qt::white);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.drawText(rect, Qt::AlignCenter, QString::number(pages[index]));
    }
}

} // namespace

CollationPicture::CollationPicture(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("collationPicture"));
}

void CollationPicture::setCollated(bool collated) {
    m_collated = collated;
    update();
}

QSize CollationPicture::sizeHint() const {
    // Three stacks of up to three sheets.
    const QSize stack(sheet.width() + 2 * overlap, sheet.height() + overlap);
    return {3 * stack.width() + 2 * stackSpacing, stack.height()};
}

void CollationPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QList<QList<int>> stacks = m_collated ? QList<QList<int>>{{1, 2, 3}, {1, 2, 3}}
                                                : QList<QList<int>>{{1, 1}, {2, 2}, {3, 3}};
    const int stackWidth = sheet.width() + 2 * overlap + stackSpacing;
    for (qsizetype index = 0; index < stacks.size(); ++index)
        paintStack(painter, QPoint(int(index) * stackWidth, 0), stacks[index]);
}

} // namespace zimbrel
