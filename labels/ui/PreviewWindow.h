#pragma once

#include "PageProducer.h"

#include <QDialog>

#include <exception>
#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QSplitter;
class QToolBar;

namespace zimbrel {

class PageView;
class PreviewPanel;
class TextSearchBar;
class RecordSource;

// Shows an error in the program's standard error box.
using ErrorBox = std::function<void(QWidget* parent, const std::exception& error)>;

// The print preview "Visualizando impressão": the pages of one run, produced
// on a worker as they are needed, with the commands to page through them,
// zoom and choose how many show at once. Production starts shortly after the
// window shows; an error then closes the window and is kept for the caller,
// an error later stops the production and is shown while the window stays.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    PreviewWindow(const LabelDefinition& definition, RecordSource& records, ErrorBox showError,
                  QWidget* parent = nullptr);

    std::exception_ptr startError() const { return m_startError; }
    const PageProducer& producer() const { return m_producer; }

public Q_SLOTS:
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolBar();
    // A toolbar command; `picture` names its pictogram, none for a caption.
    QAction* addCommand(const QString& name, const QString& hint, const QString& picture = {});
    void startProducing();
    void onPrintTriggered();
    // Lays the pages out anew, as another printer's paper needs.
    void produceAnew(const LabelDefinition& definition);
    void goToPage(int page);
    void goToLastPage();
    void onPageAdded(int index);
    void onProductionStopped();
    void onProductionFailed();
    void onCloseOrCancel();
    void onPageTyped();
    void onZoomTyped();
    void updateCommands();
    QString statusText() const;

    PageProducer m_producer;
    ErrorBox m_showError;
    std::exception_ptr m_startError;
    bool m_started = false;
    // A page asked for before it existed, gone to once it does.
    int m_wantedPage = -1;

    QToolBar* m_toolBar = nullptr;
    QAction* m_print = nullptr;
    QAction* m_textSearch = nullptr;
    QActionGroup* m_zoomGroup = nullptr;
    QAction* m_wholePage = nullptr;
    QAction* m_pageWidth = nullptr;
    QAction* m_actualSize = nullptr;
    QLineEdit* m_zoomField = nullptr;
    QAction* m_zoomFieldAction = nullptr;
    QAction* m_firstPage = nullptr;
    QAction* m_previousPage = nullptr;
    QLineEdit* m_pageField = nullptr;
    QAction* m_pageFieldAction = nullptr;
    QAction* m_nextPage = nullptr;
    QAction* m_lastPage = nullptr;
    QActionGroup* m_displayGroup = nullptr;
    QAction* m_closeOrCancel = nullptr;
    QSplitter* m_splitter = nullptr;
    PreviewPanel* m_panel = nullptr;
    TextSearchBar* m_searchBar = nullptr;
    PageView* m_view = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace zimbrel
