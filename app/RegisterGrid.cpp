#include "RegisterGrid.h"

#include "ConfirmDelete.h"
#include "ErrorBoxes.h"
#include "GridCellDelegate.h"
#include "GridIndicator.h"
#include "RegisterTableModel.h"
#include "register/VisibleRows.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

RegisterGrid::RegisterGrid(Register& data, QWidget* parent)
    : QTableView(parent)
    , m_data(data)
    , m_model(new RegisterTableModel(data, this)) {
    setModel(m_model);
    setItemDelegate(new GridCellDelegate(*this));
    setVerticalHeader(new GridIndicator(*this));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    // The column titles stand at the left; they show a hot face under the
    // pointer and a pressed one while clicked, and a click does nothing else.
    QHeaderView* titles = horizontalHeader();
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setSectionsClickable(true);
    titles->setAttribute(Qt::WA_Hover);
    disconnect(titles, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(titles, &QHeaderView::sectionEntered, this, nullptr);

    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { m_syncing = false; });
    connect(&data, &Register::opened, this, [this] {
        applyGeometry();
        showCurrent(ResyncMode::KeepRow);
    });
    connect(&data, &Register::recordsReread, this, &RegisterGrid::showCurrent);
    connect(&data, &Register::scrolled, this, [this] { showCurrent(ResyncMode::KeepRow); });
    connect(&data, &Register::handOverRequested, this, &RegisterGrid::handOver);
    if (data.isActive())
        applyGeometry();
}

RegisterGrid::~RegisterGrid() = default;

Register& RegisterGrid::dataSet() const {
    return m_data;
}

bool RegisterGrid::hasFocusWithin() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

// Column widths and row heights follow from the fonts: a column holds its
// field's width in "0" digits plus 4 pixels, but no less than its title; a
// row is as high as "Wg" plus 3 and the row line.
void RegisterGrid::applyGeometry() {
    const QFontMetrics cell(font());
    const QFontMetrics title(horizontalHeader()->font());
    const auto& fields = dataSet().fields();
    for (int column = 0; column < fields.size(); ++column) {
        const int byDigits = cell.horizontalAdvance(u'0') * fields[column].width + 4;
        const int byTitle = title.horizontalAdvance(fields[column].name) + 4;
        setColumnWidth(column, std::max(byDigits, byTitle));
    }
    // Setting the row height walks every row: it is set when the font
    // changes, before the register fills the grid, and only if it differs.
    const int rowHeight = cell.height() + 3 + 1;
    if (verticalHeader()->defaultSectionSize() != rowHeight)
        verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setFixedHeight(title.height() + 4);
}

int RegisterGrid::visibleRows() const {
    return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

void RegisterGrid::showCurrent(ResyncMode mode) {
    const Register& data = dataSet();
    const int row = data.currentRow();
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_syncing = true;
    updateGeometries();
    m_column = std::clamp(m_column, 0, std::max(0, m_model->columnCount() - 1));
    setCurrentIndex(m_model->index(row, m_column));
    // Rows come and go in place, so the view keeps its rows unless the
    // current record is to stand in the middle.
    if (mode == ResyncMode::CentreCurrent)
        verticalScrollBar()->setValue(centredTopRow(row, m_model->rowCount(), visibleRows()));
    scrollTo(m_model->index(row, m_column), QAbstractItemView::EnsureVisible);
    viewport()->update();
    verticalHeader()->viewport()->update();
    m_syncing = false;
}

void RegisterGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid())
        return;
    m_column = current.column();
    if (current.row() != dataSet().currentRow())
        reportErrors(this, [&] { moveToRow(current.row()); });
    // A clicked cell comes wholly into view too, a partly hidden column
    // scrolling in from a column's edge.
    scrollTo(currentIndex());
    viewport()->update();
}

// A removed current row moves the view's current cell to a neighbour; until
// the row is gone that is not a move of the user's, as the register chooses
// its own current record and the grid follows it.
void RegisterGrid::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    m_syncing = true;
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

// Makes the record shown on a row current. A new record on the way is
// posted or dropped first, which may shift the rows below it.
void RegisterGrid::moveToRow(int row) {
    Register& data = dataSet();
    const bool inserting = data.state() == DatasetState::Inserting;
    const int newRow = data.currentRow();
    if (inserting && row == newRow)
        return;
    int target = inserting && row > newRow ? row - 1 : row;
    const int countBefore = data.recordCount();
    data.completePendingEdit();
    if (data.recordCount() > countBefore && target >= newRow)
        ++target;
    data.moveBy(target - data.currentRow());
}

void RegisterGrid::moveDown() {
    Register& data = dataSet();
    if (data.state() == DatasetState::Inserting && !data.isModified()) {
        if (data.currentRow() < data.rowCount() - 1)
            data.cancel();
        return;
    }
    data.completePendingEdit();
    if (data.isEmpty() || data.recNo() == data.recordCount())
        data.append();
    else
        data.next();
}

void RegisterGrid::tabToCell(bool forward) {
    Register& data = dataSet();
    closeOpenEditor();
    const int lastColumn = m_model->columnCount() - 1;
    if (forward && m_column < lastColumn) {
        setCurrentIndex(m_model->index(data.currentRow(), m_column + 1));
        return;
    }
    if (!forward && m_column > 0) {
        setCurrentIndex(m_model->index(data.currentRow(), m_column - 1));
        return;
    }
    if (forward) {
        m_column = 0;
        const bool lastRow = data.currentRow() >= data.rowCount() - 1;
        lastRow ? data.append() : data.next();
    } else {
        m_column = lastColumn;
        data.prior();
    }
    showCurrent(ResyncMode::KeepRow);
}

bool RegisterGrid::focusNextPrevChild(bool next) {
    if (!hasFocusWithin())
        return QTableView::focusNextPrevChild(next);
    const bool atFirstCell = dataSet().currentRow() <= 0 && m_column == 0;
    if (!next && atFirstCell)
        return QWidget::focusNextPrevChild(next);
    reportErrors(this, [&] { tabToCell(next); });
    return true;
}

// The cell editor opens without touching the record. Only a character typed
// into an empty register starts a new record at once, to have a cell to go
// into, as an edit of an empty register does.
bool RegisterGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool typedIntoEmpty =
        !index.isValid() && trigger == AnyKeyPressed && (editTriggers() & trigger) && event &&
        event->type() == QEvent::KeyPress && m_data.isActive() && m_data.isEmpty();
    if (!typedIntoEmpty)
        return QTableView::edit(index, trigger, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.isEmpty() || !text.front().isPrint())
        return false;
    try {
        m_data.edit();
    } catch (const std::exception& error) {
        showStandardError(this, error);
        return false;
    }
    return QTableView::edit(m_model->index(m_data.currentRow(), m_column), trigger, event);
}

// The record goes into editing when a cell's text first changes.
void RegisterGrid::cellTextEdited(QLineEdit& editor) {
    if (m_data.state() != DatasetState::Browsing)
        return;
    try {
        m_data.edit();
    } catch (const std::exception& error) {
        closeEditor(&editor, QAbstractItemDelegate::RevertModelCache);
        setFocus();
        showStandardError(this, error);
    }
}

void RegisterGrid::keyPressEvent(QKeyEvent* event) {
    Register& data = dataSet();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const auto handled = [&](auto&& operation) {
        reportErrors(this, operation);
        event->accept();
    };
    switch (event->key()) {
    case Qt::Key_Down:
        return handled([&] { moveDown(); });
    case Qt::Key_Up:
        return handled([&] { data.prior(); });
    case Qt::Key_PageDown:
        return handled([&] { data.moveBy(visibleRows()); });
    case Qt::Key_PageUp:
        return handled([&] { data.moveBy(-visibleRows()); });
    case Qt::Key_Home:
        if (ctrl)
            return handled([&] { data.first(); });
        break;
    case Qt::Key_End:
        if (ctrl)
            return handled([&] { data.last(); });
        break;
    case Qt::Key_Insert:
        if (event->modifiers() == Qt::NoModifier)
            return handled([&] { data.insert(); });
        break;
    case Qt::Key_Delete:
        if (ctrl)
            return handled([&] {
                if (confirmDelete(window()))
                    data.deleteRecord();
            });
        break;
    case Qt::Key_Escape:
        return handled([&] { data.cancel(); });
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The grid keeps Tab for itself, with Ctrl too: it never changes pages.
        if (ctrl) {
            focusNextPrevChild(event->key() == Qt::Key_Tab);
            return event->accept();
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

bool RegisterGrid::editorKeyPressed(QLineEdit& editor, const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        focusNextPrevChild(event.key() == Qt::Key_Tab);
        return true;
    case Qt::Key_Escape: {
        // Esc takes back the cell's change; with none, the record's edit.
        const bool changed = editor.isModified();
        closeEditor(&editor, QAbstractItemDelegate::RevertModelCache);
        setFocus();
        if (!changed)
            reportErrors(this, [&] { dataSet().cancel(); });
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        closeOpenEditor();
        setFocus();
        keyPressEvent(const_cast<QKeyEvent*>(&event));
        return true;
    default:
        return false;
    }
}

void RegisterGrid::closeOpenEditor() {
    if (auto* editor = indexWidget(currentIndex()); editor && state() == EditingState) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        setFocus();
    }
}

void RegisterGrid::handOver() {
    if (state() != EditingState)
        return;
    if (auto* editor = indexWidget(currentIndex()))
        commitData(editor);
}

// Leaving the grid drops a new record that was never changed.
void RegisterGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyGeometry();
}

void RegisterGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
    const Register& data = dataSet();
    if (hasFocusWithin() || event->reason() == Qt::PopupFocusReason ||
        event->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (data.state() == DatasetState::Inserting && !data.isModified())
        reportErrors(this, [&] { dataSet().cancel(); });
}

} // namespace zimbrel
