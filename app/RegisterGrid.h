#pragma once

#include "register/Register.h"

#include <QTableView>

class QLineEdit;

namespace zimbrel {

class Register;
class RegisterTableModel;

// The data grid over the register: a column per field, the indicator column,
// in-place editing and the keys of a data grid (Insert, Ctrl+Delete, Down on
// the last record appends, Tab across cells and records, Esc, F2,
// Ctrl+Home/End).
class RegisterGrid : public QTableView {
    Q_OBJECT

public:
    RegisterGrid(Register& data, QWidget* parent);
    ~RegisterGrid() override;

    Register& dataSet() const;
    int currentColumn() const { return m_column; }
    bool hasFocusWithin() const;

    // Keys typed into the in-place editor that the grid handles itself.
    bool editorKeyPressed(QLineEdit& editor, const QKeyEvent& event);
    // The user changed the in-place editor's text.
    void cellTextEdited(QLineEdit& editor);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    void applyGeometry();
    void showCurrent(ResyncMode mode);
    void moveToRow(int row);
    void moveDown();
    void tabToCell(bool forward);
    void closeOpenEditor();
    void handOver();
    int visibleRows() const;

    Register& m_data;
    RegisterTableModel* m_model;
    int m_column = 0;
    // The view's current cell follows the register, not the other way round.
    bool m_syncing = false;
};

} // namespace zimbrel
