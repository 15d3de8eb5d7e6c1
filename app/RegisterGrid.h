#pragma once

#include "register/Register.h"

#include <QTableView>

#include <functional>

class QLineEdit;

namespace zimbrel {

class Register;
class RegisterTableModel;

// What the grid's drawing handler is told about a cell it just painted.
struct GridCell {
    QRect rect;
    int column = 0;
    QString text;
    int recNo = -1;        // the painted record's number, -1 while inserted
    bool selected = false; // the grid's current cell, focused or not
};

// The data grid over the register: a column per field, the indicator column,
// in-place editing and the keys of a data grid (Insert, Ctrl+Delete, Down on
// the last record appends, Tab across cells and records, Esc, F2,
// Ctrl+Home/End). Each painted cell is handed to a drawing handler.
class RegisterGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int defaultTextLeft = 3;
    static constexpr int redrawTextLeft = 2;
    static constexpr int textTop = 2;

    RegisterGrid(Register& data, QWidget* parent);
    ~RegisterGrid() override;

    Register& dataSet() const;
    int currentColumn() const { return m_column; }
    bool hasFocusWithin() const;

    using DrawColumnCell = std::function<void(QPainter&, const GridCell&)>;
    void setOnDrawColumnCell(DrawColumnCell handler) { m_onDrawColumnCell = std::move(handler); }
    void drawColumnCell(QPainter& painter, const GridCell& cell) const;
    // Fills the cell with `fill` and writes the text in the painter's pen.
    void defaultDrawDataCell(QPainter& painter, const QRect& rect, const QString& text,
                             const QColor& fill, int textLeft = redrawTextLeft) const;

    // Keys typed into the in-place editor that the grid handles itself.
    bool editorKeyPressed(QLineEdit& editor, const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void applyGeometry();
    void rememberTopRow();
    void showCurrent(ResyncMode mode);
    void moveToRow(int row);
    void moveDown();
    void tabToCell(bool forward);
    void closeOpenEditor();
    void handOver();
    int visibleRows() const;

    Register& m_data;
    RegisterTableModel* m_model;
    DrawColumnCell m_onDrawColumnCell;
    int m_column = 0;
    int m_topRowBeforeReset = 0;
    bool m_syncing = false;
};

} // namespace zimbrel
