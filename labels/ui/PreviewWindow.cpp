/*
 * The print preview window: a PageProducer builds the pages, and the PageView, the side
 * PreviewPanel and the TextSearchBar each hold a pointer to its page list and are told of growth
 * through pagesChanged. Production starts once, a moment after the first show, and the producer's
 * pageAdded, productionStopped and failed signals then move the view and panel. A request for a
 * page not yet made is kept in m_wantedPage while the producer is asked for more, and is honoured
 * when the page arrives or production stops. updateCommands rebuilds every command state, field
 * text, the status and the cursor, and is called after each change.
 */
#include "PreviewWindow.h"

#include "OutputRun.h"
#include "PageView.h"
#include "PreviewPanel.h"
#include "PreviewPlacement.h"
#include "PrintDialog.h"
#include "TextSearchBar.h"
#include "labels/layout/RecordSource.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// The preview waits this long after showing before it starts, and before
// showing an error of the production, so the window is drawn first.
constexpr int settleMilliseconds = 10;
constexpr int statusPanelWidth = 275;

} // namespace

PreviewWindow::PreviewWindow(const LabelDefinition& definition, RecordSource& records,
                             ErrorBox showError, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , m_producer(definition, records)
    , m_showError(std::move(showError)) {
    setObjectName(u"previewWindow"_s);
    setWindowTitle(u"Visualizando impressão"_s);
    setModal(true);
    // Default size only; restorePlacement at the end replaces it when the settings file holds a
    // placement.
    resize(800, 600);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view = new PageView(this);
    m_view->setObjectName(u"pageView"_s);
    // The view reads the producer's list directly, so it sees each page as it is added; the same
    // list goes to the panel and the search bar below.
    m_view->setPages(&m_producer.pages());
    buildToolBar();
    layout->addWidget(m_toolBar);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(u"previewSplitter"_s);
    m_panel = new PreviewPanel(definition.printSettings, definition.printerSetup.documentName,
                               m_splitter);
    m_panel->setObjectName(u"previewPanel"_s);
    m_panel->setPages(&m_producer.pages());
    m_splitter->addWidget(m_panel);
    // The search bar lives inside the panel and stays hidden until the text search command is
    // checked.
    m_searchBar = new TextSearchBar(definition.printSettings.textSearch, m_panel);
    m_searchBar->setObjectName(u"searchBar"_s);
    m_searchBar->setPages(&m_producer.pages());
    m_searchBar->setVisible(false);
    m_panel->setSearchBar(m_searchBar);
    // A match found by the search moves the view through goToPage, which may first ask the
    // producer for more pages.
    connect(m_searchBar, &TextSearchBar::matchFound, this, &PreviewWindow::goToPage);
    connect(m_searchBar, &TextSearchBar::marksChanged, m_view, &PageView::setMarks);
    // buildToolBar must have run before these two lines, and the search bar must already exist,
    // because checking the command fires its toggled handler, which shows the bar.
    m_textSearch->setVisible(definition.printSettings.textSearch.enabled);
    m_textSearch->setChecked(definition.printSettings.textSearch.visible);
    m_splitter->addWidget(m_view);
    // Index 1 is the view, so it takes any extra width; the panel starts at 200 pixels and the
    // view at 600.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({200, 600});
    layout->addWidget(m_splitter, 1);
    auto* statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    m_status = new QLabel(statusBar);
    m_status->setObjectName(u"previewStatus"_s);
    m_status->setFixedWidth(statusPanelWidth);
    statusBar->addWidget(m_status);
    layout->addWidget(statusBar);

    // These three signals drive the window once production runs: each new page, the end or a
    // cancel, and an error.
    connect(&m_producer, &PageProducer::pageAdded, this, &PreviewWindow::onPageAdded);
    connect(&m_producer, &PageProducer::productionStopped, this,
            &PreviewWindow::onProductionStopped);
    connect(&m_producer, &PageProducer::failed, this, &PreviewWindow::onProductionFailed);
    connect(m_view, &PageView::currentPageChanged, this, &PreviewWindow::updateCommands);
    connect(m_view, &PageView::currentPageChanged, m_panel, &PreviewPanel::setCurrentPage);
    connect(m_panel, &PreviewPanel::pageChosen, this, &PreviewWindow::goToPage);
    connect(m_view, &PageView::zoomChanged, this, &PreviewWindow::updateCommands);
    // Runs before production starts; while the list is empty the status stays blank because
    // m_started is still false.
    updateCommands();
    m_view->setFocus();
    // Comes after resize so a stored placement overrides the 800 by 600 default.
    restorePlacement(*this);
}

// The action is parented to the window and appended to the toolbar, so the call order in
// buildToolBar fixes the button order; picture "printer" loads ":/pictures/printer-16.png".
// m_toolBar must exist before the first call.
QAction* PreviewWindow::addCommand(const QString& name, const QString& hint,
                                   const QString& picture) {
    auto* action = new QAction(hint, this);
    action->setObjectName(name);
    action->setToolTip(hint);
    if (!picture.isEmpty())
        action->setIcon(QIcon(u":/pictures/"_s + picture + u"-16.png"_s));
    m_toolBar->addAction(action);
    return action;
}

void PreviewWindow::buildToolBar() {
    // Created first because addCommand appends to it.
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(u"previewToolBar"_s);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setIconSize(QSize(16, 16));

    m_print = addCommand(u"printCommand"_s, u"Imprimir"_s, u"printer"_s);
    connect(m_print, &QAction::triggered, this, &PreviewWindow::onPrintTriggered);
    // Present on the toolbar but hidden and connected to no handler.
    addCommand(u"emailCommand"_s, u"Email"_s)->setVisible(false);
    addCommand(u"searchCriteriaCommand"_s, u"Procurar"_s)->setVisible(false);
    m_textSearch =
        addCommand(u"textSearchCommand"_s, u"Exibir a barra de busca de texto"_s, u"binoculars"_s);
    m_textSearch->setCheckable(true);
    // Opening shows the bar; closing hides it and clears it. The caption and tooltip swap to say
    // what the next click will do.
    connect(m_textSearch, &QAction::toggled, this, [this](bool open) {
        const QString hint =
            open ? u"Esconder a barra de busca de texto"_s : u"Exibir a barra de busca de texto"_s;
        m_textSearch->setText(hint);
        m_textSearch->setToolTip(hint);
        m_searchBar->setVisible(open);
        if (!open)
            m_searchBar->clear();
    });
    m_toolBar->addSeparator();

    m_zoomGroup = new QActionGroup(this);
    // A typed zoom leaves none of the three checked.
    m_zoomGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const auto addZoom = [this](const QString& name, const QString& hint, const QString& picture,
                                ZoomMode mode) {
        QAction* action = addCommand(name, hint, picture);
        action->setCheckable(true);
        m_zoomGroup->addAction(action);
        // Re-checks the action because under ExclusiveOptional a second click on the checked mode
        // would uncheck it, leaving no mode marked.
        connect(action, &QAction::triggered, this, [this, action, mode] {
            action->setChecked(true);
            m_view->setZoom(mode);
            updateCommands();
        });
        return action;
    };
    m_wholePage = addZoom(u"wholePageCommand"_s, u"Página inteira"_s, u"preview-whole-page"_s,
                          ZoomMode::WholePage);
    m_pageWidth = addZoom(u"pageWidthCommand"_s, u"Largura da página"_s, u"preview-page-width"_s,
                          ZoomMode::PageWidth);
    m_actualSize =
        addZoom(u"actualSizeCommand"_s, u"100 %"_s, u"preview-actual-size"_s, ZoomMode::Percent);
    // Only the mark is set here; setChecked does not fire triggered, so the view is not told.
    m_wholePage->setChecked(true);
    m_zoomField = new QLineEdit(m_toolBar);
    m_zoomField->setObjectName(u"zoomField"_s);
    m_zoomField->setFixedWidth(60);
    // addWidget returns the action standing for the field, kept so updateCommands can enable the
    // field along with the other commands.
    m_zoomFieldAction = m_toolBar->addWidget(m_zoomField);
    connect(m_zoomField, &QLineEdit::returnPressed, this, &PreviewWindow::onZoomTyped);
    m_toolBar->addSeparator();

    m_firstPage = addCommand(u"firstPageCommand"_s, u"Primeira página"_s, u"nav-first"_s);
    m_firstPage->setShortcut(Qt::CTRL | Qt::Key_Home);
    connect(m_firstPage, &QAction::triggered, this, [this] { goToPage(0); });
    m_previousPage = addCommand(u"previousPageCommand"_s, u"Página anterior"_s, u"nav-prior"_s);
    m_previousPage->setShortcut(Qt::CTRL | Qt::Key_PageUp);
    // At page 0 this would ask for page -1, but updateCommands disables the command there, which
    // also silences its shortcut.
    connect(m_previousPage, &QAction::triggered, this,
            [this] { goToPage(m_view->currentPage() - 1); });
    m_pageField = new QLineEdit(m_toolBar);
    m_pageField->setObjectName(u"pageNumberField"_s);
    m_pageField->setFixedWidth(60);
    m_pageFieldAction = m_toolBar->addWidget(m_pageField);
    connect(m_pageField, &QLineEdit::returnPressed, this, &PreviewWindow::onPageTyped);
    m_nextPage = addCommand(u"nextPageCommand"_s, u"Próxima página"_s, u"nav-next"_s);
    m_nextPage->setShortcut(Qt::CTRL | Qt::Key_PageDown);
    // The next page may not exist yet; goToPage then asks the producer for it.
    connect(m_nextPage, &QAction::triggered, this, [this] { goToPage(m_view->currentPage() + 1); });
    m_lastPage = addCommand(u"lastPageCommand"_s, u"Ultima página"_s, u"nav-last"_s);
    m_lastPage->setShortcut(Qt::CTRL | Qt::Key_End);
    connect(m_lastPage, &QAction::triggered, this, &PreviewWindow::goToLastPage);
    m_toolBar->addSeparator();

    m_displayGroup = new QActionGroup(this);
    const auto addDisplay = [this](const QString& name, const QString& hint, const QString& picture,
                                   PageDisplay display) {
        QAction* action = addCommand(name, hint, picture);
        action->setCheckable(true);
        m_displayGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, display] {
            m_view->setDisplay(display);
            updateCommands();
        });
        return action;
    };
    addDisplay(u"singlePageCommand"_s, u"Página única"_s, u"preview-single-page"_s,
               PageDisplay::Single)
        ->setChecked(true);
    addDisplay(u"continuousCommand"_s, u"Página contínua"_s, u"preview-continuous"_s,
               PageDisplay::Continuous);
    addDisplay(u"twoPagesCommand"_s, u"Página dupla"_s, u"preview-two-pages"_s,
               PageDisplay::TwoPages);
    addDisplay(u"continuousTwoPagesCommand"_s, u"Página contínua Página dupla"_s,
               u"preview-continuous-two-pages"_s, PageDisplay::ContinuousTwoPages);
    m_toolBar->addSeparator();

    // The one command that reads as a caption rather than a picture.
    m_closeOrCancel = addCommand(u"closeCommand"_s, u"Fechar"_s);
    // widgetForAction gives the toolbar's button for this action; the toolbar shows icons only and
    // this command has none, so this one button is switched to text to keep its caption, which
    // changes between "Fechar" and "Cancelar", visible.
    qobject_cast<QToolButton*>(m_toolBar->widgetForAction(m_closeOrCancel))
        ->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(m_closeOrCancel, &QAction::triggered, this, &PreviewWindow::onCloseOrCancel);
}

void PreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent runs again on every later show, such as after restoring a minimised window;
    // m_started makes production start only once.
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(settleMilliseconds, this, &PreviewWindow::startProducing);
}

void PreviewWindow::startProducing() {
    // After start returns, updateCommands replaces this with statusText, which shows the same text
    // while no page exists.
    m_status->setText(u"Acessando os dados..."_s);
    // An error from start keeps the exception for printPreview to rethrow and closes the window at
    // once; done stores the placement on the way.
    try {
        m_producer.start();
    } catch (...) {
        m_startError = std::current_exception();
        done(Rejected);
        return;
    }
    updateCommands();
}

// The print dialog, then the run it asks for on a walk of its own, so the
// preview's pages stay as they are unless the run was for another setup.
void PreviewWindow::onPrintTriggered() {
    const std::optional<PrintRequest> request =
        askForPrint(m_producer.definition(), m_view->currentPage(), this);
    if (!request)
        return;
    // The walk is a new RecordSource owned here and dropped on return. When runOutput returns
    // false nothing is produced again; otherwise the pages are laid out anew with the printer
    // setup the dialog ended with.
    const std::unique_ptr<RecordSource> walk = m_producer.newWalk();
    if (!runOutput(m_producer.definition(), *walk, *request, this, {m_showError}))
        return;
    LabelDefinition definition = m_producer.definition();
    definition.printerSetup = request->printerSetup;
    produceAnew(definition);
}

void PreviewWindow::produceAnew(const LabelDefinition& definition) {
    // Old page numbers and search results no longer fit the new layout, so a pending page and the
    // search are dropped first.
    m_wantedPage = -1;
    m_searchBar->clear();
    try {
        m_producer.restart(definition);
    } catch (const std::exception& error) {
        m_showError(this, error);
    }
    m_view->pagesChanged();
    m_panel->pagesChanged();
    updateCommands();
}

void PreviewWindow::goToPage(int page) {
    const int count = int(m_producer.pages().size());
    // A page already produced, or a list that will not grow further, goes straight to the view.
    if (page < count || m_producer.isComplete() || m_producer.isCancelled()) {
        m_view->goToPage(page);
        return;
    }
    m_wantedPage = page;
    // Asks for at least the wanted page and at least pageStep pages beyond what exists: page 12
    // with 10 pages asks for 13 or 10 + pageStep, whichever is larger.
    m_producer.produceUpTo(std::max(page + 1, count + PageProducer::pageStep));
    updateCommands();
}

void PreviewWindow::goToLastPage() {
    if (m_producer.isComplete() || m_producer.isCancelled()) {
        m_view->goToPage(int(m_producer.pages().size()) - 1);
        return;
    }
    // No page index in onPageAdded ever reaches the largest int, so the move waits for
    // onProductionStopped, where the min with count - 1 lands on the last page.
    m_wantedPage = std::numeric_limits<int>::max();
    m_producer.produceAll();
    updateCommands();
}

void PreviewWindow::onPageAdded(int index) {
    m_view->pagesChanged();
    m_panel->pagesChanged();
    // The first page to arrive is shown at once in both the view and the panel.
    if (index == 0) {
        m_view->goToPage(0);
        m_panel->setCurrentPage(0);
    }
    // Example: m_wantedPage is 12 while pages 10, 11 and 12 arrive; the move happens at index 12
    // and the request is cleared.
    if (m_wantedPage >= 0 && index >= m_wantedPage) {
        m_view->goToPage(m_wantedPage);
        m_wantedPage = -1;
    }
    updateCommands();
}

void PreviewWindow::onProductionStopped() {
    // Production ended short of the wanted page, as after a cancel or a shorter report, so the
    // view goes to the last page that exists instead.
    if (m_wantedPage >= 0) {
        m_view->goToPage(std::min(m_wantedPage, int(m_producer.pages().size()) - 1));
        m_wantedPage = -1;
    }
    updateCommands();
}

void PreviewWindow::onProductionFailed() {
    // Deferred by settleMilliseconds like the start, so the box opens over a drawn window; the
    // window stays open, and only std::exception types are caught.
    QTimer::singleShot(settleMilliseconds, this, [this] {
        try {
            std::rethrow_exception(m_producer.error());
        } catch (const std::exception& error) {
            m_showError(this, error);
        }
    });
}

void PreviewWindow::onCloseOrCancel() {
    // The same command cancels while pages are being produced and closes otherwise; updateCommands
    // swaps its caption to match.
    if (m_producer.isProducing())
        m_producer.cancel();
    else
        close();
}

void PreviewWindow::reject() {
    // Escape does nothing while producing, so the Cancel command has to stop production first.
    if (!m_producer.isProducing())
        QDialog::reject();
}

void PreviewWindow::done(int result) {
    // Accepting, rejecting and the start error all pass through here, so the placement is stored
    // on each of these ways out.
    storePlacement(*this);
    QDialog::done(result);
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    // The title bar's close is refused while producing, as Escape is in reject.
    if (m_producer.isProducing())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// A number above 0 goes to that page, a negative one to the first, anything
// else changes nothing; the field then shows the page in view.
void PreviewWindow::onPageTyped() {
    bool number = false;
    // Example: "7" goes to index 6 and "-3" to the first page; "0", "" or "x" go nowhere, and
    // updateCommands then puts the current page number back into the field.
    const int page = m_pageField->text().trimmed().toInt(&number);
    if (number && page > 0)
        goToPage(page - 1);
    else if (number && page < 0)
        goToPage(0);
    updateCommands();
}

// A number above 0, a "%" after it or not, zooms to that percentage.
void PreviewWindow::onZoomTyped() {
    bool number = false;
    // Example: "150%" and " 150 " both give 150.
    const int percent = m_zoomField->text().remove(u'%').trimmed().toInt(&number);
    if (number && percent > 0) {
        // The group's ExclusiveOptional policy allows this unchecking, so no mode stays marked
        // once a percentage is typed.
        if (QAction* checked = m_zoomGroup->checkedAction())
            checked->setChecked(false);
        m_view->setZoom(ZoomMode::Percent, percent);
    }
    // Rewrites the field from the view's zoom, so a refused entry shows the previous value again.
    updateCommands();
}

QString PreviewWindow::statusText() const {
    const int count = int(m_producer.pages().size());
    // With no pages: nothing before start, then the waiting text until the first page arrives.
    if (count == 0)
        return m_started ? u"Acessando os dados..."_s : QString();
    const int page = m_view->currentPage() + 1;
    // The total is shown only once production is complete, as "Página 3 de 12"; before that just
    // "Página 3".
    if (m_producer.isComplete())
        return u"Página %1 de %2"_s.arg(page).arg(count);
    return u"Página %1"_s.arg(page);
}

void PreviewWindow::updateCommands() {
    const bool producing = m_producer.isProducing();
    // After a cancel every command but close is disabled, and unchecking text search fires
    // toggled, which hides and clears the bar.
    const bool usable = !m_producer.isCancelled();
    const int count = int(m_producer.pages().size());
    const int page = m_view->currentPage();
    // While more pages may come, next and last stay enabled even on the last produced page;
    // complete with 5 pages and page index 4 disables both.
    const bool onLast = m_producer.isComplete() && page >= count - 1;

    m_print->setEnabled(usable);
    m_textSearch->setEnabled(usable && !producing);
    if (!usable)
        m_textSearch->setChecked(false);
    m_zoomGroup->setEnabled(usable);
    m_zoomFieldAction->setEnabled(usable);
    m_displayGroup->setEnabled(usable);
    m_firstPage->setEnabled(usable && page > 0);
    m_previousPage->setEnabled(usable && page > 0);
    m_pageFieldAction->setEnabled(usable);
    m_nextPage->setEnabled(usable && !onLast);
    m_lastPage->setEnabled(usable && !onLast);
    m_closeOrCancel->setText(producing ? u"Cancelar"_s : u"Fechar"_s);
    m_closeOrCancel->setToolTip(m_closeOrCancel->text());

    // The field counts pages from 1 and stays empty while there are none.
    m_pageField->setText(count > 0 ? QString::number(page + 1) : QString());
    m_zoomField->setText(u"%1%"_s.arg(m_view->zoomPercent()));
    m_status->setText(statusText());
    if (producing)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

} // namespace zimbrel
