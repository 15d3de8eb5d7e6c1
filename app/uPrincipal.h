#pragma once

#include "labels/LabelDefinition.h"
#include "register/DataFile.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace zimbrel {

class DataSource;
class DBComboBox;
class DBEdit;
class DBGrid;
class DBNavigator;
class Register;
struct GridCell;

// The main window: the page "Cadastro" with the child's eight bound inputs,
// the page "Listagem" with the grid, the search and the print button, and
// the record navigator under both. It owns the register for the whole run.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    // Opens the register from the data file; an error here ends the start.
    TForm2();
    ~TForm2() override;

    // The teardown: closes the register, which writes the data file.
    void closeRegister();

    void btnBuscarClick();
    void btnImprimirClick();
    void DBGrid1DrawColumnCell(QPainter& painter, const GridCell& cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createCadastro();
    void createListagem();
    void setTabOrder();
    // Enter moves the focus like Tab, and never into the navigator.
    bool FormKeyPress(const QKeyEvent& event);
    bool switchPage(bool forward);
    QList<QWidget*> focusCycle() const;

    DataFile m_dataFile;

    // The components, named as every part of the program knows them.
    Register* cdsZimbrel = nullptr;
    DataSource* dsZimbrel = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    DBEdit* DBEdit1 = nullptr;
    DBEdit* DBEdit2 = nullptr;
    DBEdit* DBEdit3 = nullptr;
    DBEdit* DBEdit4 = nullptr;
    DBEdit* DBEdit5 = nullptr;
    DBEdit* DBEdit6 = nullptr;
    DBComboBox* DBComboBox1 = nullptr;
    DBComboBox* DBComboBox2 = nullptr;
    QLineEdit* txtBuscar = nullptr;
    QToolButton* btnBuscar = nullptr;
    QToolButton* btnImprimir = nullptr;
    DBGrid* DBGrid1 = nullptr;
    DBNavigator* DBNavigator1 = nullptr;
    LabelDefinition ppReport1;
};

// The main window, set as soon as its construction starts.
extern TForm2* Form2;

} // namespace zimbrel
