#pragma once

#include "labels/definition/LabelDefinition.h"
#include "register/DataFile.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace zimbrel {

class BoundComboBox;
class BoundLineEdit;
class RegisterGrid;
class RecordNavigator;
class Register;

// The main window: the page "Cadastro" with the child's eight bound inputs,
// the page "Listagem" with the grid, the search and the print button, and
// the record navigator under both. It owns the register for the whole run.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the register from the data file; an error here ends the start.
    MainWindow();
    ~MainWindow() override;

    // The teardown: closes the register, which writes the data file.
    void closeRegister();
    // For an end that asks nothing (a logout, a lost display): a pending
    // change is posted when it posts without error, else dropped.
    void settlePendingChangeWithoutAsking();
    // Shown in front of the other windows, as far as the desktop allows.
    void comeForward();

    void onSearchClicked();
    void onPrintClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createEntryPage();
    void createListPage();
    void setTabOrder();
    // Enter moves the focus like Tab, and never into the navigator.
    bool moveFocusOnEnter(const QKeyEvent& event);
    bool switchPage(bool forward);
    bool hasPendingChange();
    // Whether the window may close: a pending change is saved, dropped or
    // kept with the window open, as the user answers.
    bool settlePendingChange();
    QList<QWidget*> focusCycle() const;

    DataFile m_dataFile;

    // Each keeps the object name that tests and the rest of the program know it by.
    Register* m_register = nullptr;

    QTabWidget* m_pages = nullptr;
    QWidget* m_entryPage = nullptr;
    QWidget* m_listPage = nullptr;
    QLabel* m_searchLabel = nullptr;
    QLabel* m_ageLabel = nullptr;
    QLabel* m_churchLabel = nullptr;
    QLabel* m_shoeLabel = nullptr;
    QLabel* m_trousersLabel = nullptr;
    QLabel* m_shirtLabel = nullptr;
    QLabel* m_schoolYearLabel = nullptr;
    QLabel* m_sexLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_sheetFormatLabel = nullptr;
    BoundLineEdit* m_nameEdit = nullptr;
    BoundLineEdit* m_ageEdit = nullptr;
    BoundLineEdit* m_churchEdit = nullptr;
    BoundLineEdit* m_shoeEdit = nullptr;
    BoundLineEdit* m_trousersEdit = nullptr;
    BoundLineEdit* m_shirtEdit = nullptr;
    BoundComboBox* m_schoolYearBox = nullptr;
    BoundComboBox* m_sexBox = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QToolButton* m_searchButton = nullptr;
    QToolButton* m_printButton = nullptr;
    RegisterGrid* m_grid = nullptr;
    RecordNavigator* m_navigator = nullptr;
    LabelDefinition m_labelReport;
};

} // namespace zimbrel
