#include "GridCellDelegate.h"

#include "FieldTextValidator.h"
#include "RegisterGrid.h"
#include "register/Register.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace zimbrel {

namespace {

// Where a cell's text starts; over a stripe it stands a pixel further left.
constexpr int plainTextLeft = 3;
constexpr int stripedTextLeft = 2;
constexpr int textTop = 2;

} // namespace

GridCellDelegate::GridCellDelegate(RegisterGrid& grid)
    : QStyledItemDelegate(&grid)
    , m_grid(grid) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const Register& data = m_grid.dataSet();
    const bool currentCell =
        index.row() == data.currentRow() && index.column() == m_grid.currentColumn();
    const bool highlighted = currentCell && m_grid.hasFocusWithin();
    // The current cell keeps the default look over a stripe.
    const QVariant stripe = currentCell ? QVariant() : index.data(Qt::BackgroundRole);
    const QPalette& palette = m_grid.palette();
    QColor fill = palette.color(highlighted ? QPalette::Highlight : QPalette::Base);
    if (stripe.isValid())
        fill = stripe.value<QColor>();

    painter->save();
    painter->fillRect(option.rect, fill);
    painter->setClipRect(option.rect);
    painter->setFont(m_grid.font());
    painter->setPen(palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    const QPoint text =
        option.rect.topLeft() + QPoint(stripe.isValid() ? stripedTextLeft : plainTextLeft,
                                       textTop + QFontMetrics(m_grid.font()).ascent());
    painter->drawText(text, index.data().toString());
    painter->restore();
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    auto* editor =
        static_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    editor->setFont(m_grid.font());
    editor->setFrame(false);
    // The edit forgets its own change mark when the validator reshapes its
    // text, so the user's change is marked here.
    connect(editor, &QLineEdit::textEdited, &m_grid, [this, editor] {
        editor->setModified(true);
        m_grid.cellTextEdited(*editor);
    });
    auto* validator = FieldTextValidator::install(*editor, CharCase::AsTyped);
    const auto& fields = m_grid.dataSet().fields();
    if (index.column() < fields.size())
        validator->setWidth(fields[index.column()].width);
    return editor;
}

// A cell the user did not change writes nothing, so that it does not count
// as a change of the record.
void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (lineEdit && !lineEdit->isModified())
        return;
    QStyledItemDelegate::setModelData(editor, model, index);
    if (lineEdit)
        lineEdit->setModified(false);
}

bool GridCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (editor && event->type() == QEvent::KeyPress &&
        m_grid.editorKeyPressed(*editor, static_cast<QKeyEvent&>(*event)))
        return true;
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace zimbrel
