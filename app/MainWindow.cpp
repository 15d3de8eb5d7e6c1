/*
 * Builds the register's main window: a two-page tab control with bound inputs on the first page
 * and search, print and a grid on the second, plus a record navigator below. An application-wide
 * event filter turns Enter into a step along a fixed focus cycle and Ctrl+Tab into page changes.
 * Closing settles the register's pending change, by asking or, from outside, without asking.
 * Printing walks the register through a label template.
 */
#include "MainWindow.h"

#include "BoundComboBox.h"
#include "BoundLineEdit.h"
#include "ErrorBoxes.h"
#include "FieldTextValidator.h"
#include "RecordNavigator.h"
#include "RegisterGrid.h"
#include "SaveChangesQuestion.h"
#include "labels/definition/BuiltInDefinition.h"
#include "labels/layout/RegisterRecordSource.h"
#include "labels/load/LabelTemplate.h"
#include "labels/ui/PrintPreview.h"
#include "labels/ui/TemplateFaultDialog.h"
#include "register/Register.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// The window's client area; the tab control takes the top 417 pixels and the navigator sits below
// it at y 423.
constexpr QSize clientSize{752, 486};
constexpr int pageControlHeight = 417;

QFont tahoma(int pixelSize) {
    QFont font(u"Tahoma"_s);
    font.setPixelSize(pixelSize);
    return font;
}

template <typename Widget> Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLabel* pageLabel(QWidget* page, const QString& name, const QString& caption, QPoint at,
                  int pixelSize) {
    auto* label = named(new QLabel(caption, page), name);
    label->setFont(tahoma(pixelSize));
    label->move(at);
    label->adjustSize();
    return label;
}

QToolButton* speedButton(QWidget* page, const QString& name, const QString& caption,
                         const QString& picture, QSize pictureSize, QRect geometry) {
    auto* button = named(new QToolButton(page), name);
    button->setText(caption);
    button->setIcon(QIcon(picture));
    button->setIconSize(pictureSize);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Buttons never take the focus, so a click leaves it in the input where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setGeometry(geometry);
    return button;
}

} // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(u"Form2"_s);
    setWindowTitle(u"Cadastro de Zimbrel - Vantoro Revizerodi"_s);
    setFont(tahoma(11));
    resize(clientSize);

    m_labelReport = builtInDefinition();
    m_register = named(new Register(this), u"cdsZimbrel"_s);

    m_pages = named(new QTabWidget(this), u"PageControl1"_s);
    m_pages->setGeometry(0, 0, width(), pageControlHeight);
    m_entryPage = named(new QWidget, u"TabSheet1"_s);
    m_listPage = named(new QWidget, u"TabSheet2"_s);
    m_pages->addTab(m_entryPage, QIcon(u":/pictures/tab-cadastro-16.png"_s), u"Cadastro"_s);
    m_pages->addTab(m_listPage, QIcon(u":/pictures/tab-listagem-16.png"_s), u"Listagem"_s);
    createEntryPage();
    createListPage();

    m_navigator = named(new RecordNavigator(*m_register, this), u"DBNavigator1"_s);
    m_navigator->setGeometry(8, 423, 720, 55);
    setTabOrder();
    // At first the tab strip has the focus; one Enter or Tab reaches the name.
    m_pages->tabBar()->setFocus();
    // Filtering the whole application sees key presses before the window's inputs handle them.
    qApp->installEventFilter(this);

    // Opened last: every bound control is connected by now and binds to its field on the opened
    // signal.
    m_dataFile.open(*m_register);
}

MainWindow::~MainWindow() {
    // Removed so the application no longer calls into a window being destroyed.
    qApp->removeEventFilter(this);
}

void MainWindow::closeRegister() {
    // Closes the register through the same data file that opened it.
    m_dataFile.close(*m_register);
}

void MainWindow::createEntryPage() {
    struct LabelRow {
        const char16_t* name;
        const char16_t* caption;
        QPoint at;
    };
    const LabelRow labels[] = {
        {u"Label9", u"Nome da Criança:", {16, 9}},    {u"Label2", u"Idade:", {568, 9}},
        {u"Label3", u"Igreja/comunidade:", {16, 85}}, {u"Label4", u"Calçado:", {16, 160}},
        {u"Label5", u"Calça:", {118, 160}},           {u"Label6", u"Blusa:", {208, 160}},
        {u"Label7", u"Escolaridade:", {293, 160}},    {u"Label8", u"Sexo:", {484, 160}},
    };
    QLabel** labelMembers[] = {&m_nameLabel,     &m_ageLabel,   &m_churchLabel,     &m_shoeLabel,
                               &m_trousersLabel, &m_shirtLabel, &m_schoolYearLabel, &m_sexLabel};
    // The eight names, captions and positions pair by index with the eight label members.
    for (int i = 0; i < 8; ++i)
        *labelMembers[i] = pageLabel(m_entryPage, QString::fromUtf16(labels[i].name),
                                     QString::fromUtf16(labels[i].caption), labels[i].at, 21);

    const auto edit = [this](const QString& name, const QString& field, CharCase charCase,
                             QRect geometry) {
        auto* input = named(new BoundLineEdit(*m_register, field, charCase, m_entryPage), name);
        input->setFont(tahoma(21));
        input->setGeometry(geometry);
        return input;
    };
    // Name and church are held in capitals, the other fields as typed.
    m_nameEdit = edit(u"DBEdit1"_s, u"nome"_s, CharCase::UpperCase, {16, 40, 538, 33});
    m_ageEdit = edit(u"DBEdit2"_s, u"idade"_s, CharCase::AsTyped, {568, 40, 82, 33});
    m_churchEdit = edit(u"DBEdit3"_s, u"igreja"_s, CharCase::UpperCase, {16, 116, 538, 33});
    m_shoeEdit = edit(u"DBEdit4"_s, u"calcado"_s, CharCase::AsTyped, {24, 191, 49, 33});
    m_trousersEdit = edit(u"DBEdit5"_s, u"calca"_s, CharCase::AsTyped, {118, 191, 57, 33});
    m_shirtEdit = edit(u"DBEdit6"_s, u"blusa"_s, CharCase::AsTyped, {208, 191, 58, 33});

    const auto combo = [this](const QString& name, const QString& field, const QStringList& entries,
                              QRect geometry) {
        auto* input = named(new BoundComboBox(*m_register, field, entries, m_entryPage), name);
        input->setFont(tahoma(21));
        input->setGeometry(geometry);
        return input;
    };
    // The entries only offer choices; any other text can still be typed into the field.
    m_schoolYearBox =
        combo(u"DBComboBox1"_s, u"escolaridade"_s,
              {u"Escolinha"_s, u"Pré Escola"_s, u"1º Ano"_s, u"2º Ano"_s, u"3º Ano"_s, u"4º Ano"_s,
               u"5º Ano"_s, u"6º Ano"_s, u"7º Ano"_s, u"8º Ano"_s, u"9º Ano"_s},
              {296, 191, 146, 33});
    m_sexBox =
        combo(u"DBComboBox2"_s, u"sexo"_s, {u"Masculino"_s, u"Feminino"_s}, {484, 191, 145, 33});

    m_ageLabel->setBuddy(m_ageEdit);
    m_churchLabel->setBuddy(m_churchEdit);
    m_shoeLabel->setBuddy(m_shoeEdit);
    m_trousersLabel->setBuddy(m_trousersEdit);
    m_shirtLabel->setBuddy(m_shirtEdit);
}

void MainWindow::createListPage() {
    m_searchLabel = pageLabel(m_listPage, u"Label1"_s, u"Digite o nome a procurar"_s, {19, 3}, 11);
    m_sheetFormatLabel =
        pageLabel(m_listPage, u"Label10"_s, u"Formato A4350/A4250 Pimaco"_s, {579, 40}, 11);

    m_searchEdit = named(new QLineEdit(m_listPage), u"txtBuscar"_s);
    m_searchEdit->setGeometry(18, 22, 150, 21);
    // Search text is put in capitals as it is typed and, with no width set, has no length limit.
    FieldTextValidator::install(*m_searchEdit, CharCase::UpperCase);

    m_searchButton = speedButton(m_listPage, u"btnBuscar"_s, u"Buscar"_s,
                                 u":/pictures/binoculars-16.png"_s, {16, 16}, {174, 21, 74, 22});
    // Errors from the handlers appear in the standard error box instead of leaving the slot.
    connect(m_searchButton, &QToolButton::clicked, this,
            [this] { reportErrors(this, [this] { onSearchClicked(); }); });
    m_printButton = speedButton(m_listPage, u"btnImprimir"_s, u"Imprimir"_s,
                                u":/pictures/printer-24.png"_s, {24, 24}, {627, 3, 97, 34});
    connect(m_printButton, &QToolButton::clicked, this,
            [this] { reportErrors(this, [this] { onPrintClicked(); }); });

    m_grid = named(new RegisterGrid(*m_register, m_listPage), u"DBGrid1"_s);
    m_grid->setGeometry(3, 56, 721, 316);
    m_grid->setFont(tahoma(16));
    m_grid->horizontalHeader()->setFont(tahoma(11));
}

void MainWindow::setTabOrder() {
    const QList<QWidget*> cycle = focusCycle();
    // Each widget is chained to the next; the 11 widgets of the cycle make 10 links.
    for (qsizetype i = 1; i < cycle.size(); ++i)
        QWidget::setTabOrder(cycle[i - 1], cycle[i]);
}

QList<QWidget*> MainWindow::focusCycle() const {
    // The cycle runs from the tab strip through the entry page's inputs to the grid and the search
    // edit.
    return {m_pages->tabBar(), m_nameEdit,     m_ageEdit,   m_churchEdit,
            m_shoeEdit,        m_trousersEdit, m_shirtEdit, m_schoolYearBox,
            m_sexBox,          m_grid,         m_searchEdit};
}

// The label definition is replaced by the template file before every print.
// The walk has a row of its own, so the current record stays where it was.
void MainWindow::onPrintClicked() {
    TemplateFaultDialog faults(this);
    // Faults found in the template are reported through this dialog.
    loadLabelTemplate(m_labelReport, labelTemplatePath(), faults);
    // A template that closes the data source closes the register as the
    // shutdown does, writing what was posted, once the preview is closed.
    RegisterRecordSource records(
        *m_register, m_labelReport.dataPipeline, [this] { m_dataFile.open(*m_register); },
        [this] { m_dataFile.close(*m_register); });
    // Errors arising during the preview are shown in the standard error box.
    printPreview(m_labelReport, records, this, &showStandardError);
    records.finishRun();
}

void MainWindow::onSearchClicked() {
    // Moves to a record whose name field matches the search text; what counts as a match is the
    // register's rule.
    m_register->locate(u"nome", m_searchEdit->text());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Key presses aimed at other windows, such as dialogs, are left alone.
    if (!widget || widget->window() != this)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    // Forward only for Tab without Shift; Ctrl+Shift+Tab arrives as Backtab or as Tab with Shift,
    // and both go back.
    if (ctrl && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab))
        return switchPage(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    return moveFocusOnEnter(key);
}

bool MainWindow::moveFocusOnEnter(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!enter || event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QList<QWidget*> cycle = focusCycle();
    QWidget* focus = QApplication::focusWidget();
    // Focus outside the cycle counts as being on its last widget, so the next step starts again at
    // the tab strip.
    qsizetype start = cycle.size() - 1;
    for (qsizetype i = 0; i < cycle.size(); ++i) {
        // A combo box's edit part counts as its combo box, through isAncestorOf.
        if (focus && (cycle[i] == focus || cycle[i]->isAncestorOf(focus)))
            start = i;
    }
    // Widgets that are hidden, disabled or not reachable by Tab are skipped; from the sex box on
    // the entry page the grid and search edit are hidden, so Enter passes over them toward the tab
    // strip.
    for (qsizetype step = 1; step < cycle.size(); ++step) {
        QWidget* candidate = cycle[(start + step) % cycle.size()];
        if (candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    // Every plain Enter in the window is consumed, even when no widget took the focus.
    return true;
}

// Ctrl+Tab and Ctrl+Shift+Tab change pages from the tab strip or an input;
// the grid keeps Tab for itself.
bool MainWindow::switchPage(bool forward) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == m_grid || m_grid->isAncestorOf(focus))
        return false;
    QWidget* leaving = m_pages->currentWidget();
    const bool focusOnPage = leaving->isAncestorOf(focus);
    const int count = m_pages->count();
    // Adding count - 1 steps back without going negative: with two pages, going back from 0 gives
    // (0 + 1) % 2 = 1.
    m_pages->setCurrentIndex((m_pages->currentIndex() + (forward ? 1 : count - 1)) % count);
    // Focus on the tab strip stays there; focus inside a page moves to the first input of the new
    // page.
    if (focusOnPage) {
        QWidget* first = m_pages->currentWidget() == m_entryPage ? static_cast<QWidget*>(m_nameEdit)
                                                                 : static_cast<QWidget*>(m_grid);
        first->setFocus(Qt::TabFocusReason);
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window closes only when the change is saved, discarded or none is pending.
    event->setAccepted(settlePendingChange());
}

// Text still in an input counts as a change, so the inputs hand it over
// before anything is decided.
bool MainWindow::hasPendingChange() {
    const DatasetState state = m_register->state();
    if (state != DatasetState::Editing && state != DatasetState::Inserting)
        return false;
    // Each bound input's link answers this by writing its modified text into the field.
    m_register->requestHandOver();
    // Only a real change of the record counts; an edit with nothing altered asks nothing.
    return m_register->isModified();
}

bool MainWindow::settlePendingChange() {
    if (!hasPendingChange())
        return true;
    switch (askToSaveChanges(this)) {
    case SaveChangesAnswer::Save: {
        bool saved = false;
        // A failed post shows its error and keeps the window open, since saved stays false.
        reportErrors(this, [this, &saved] {
            m_register->post();
            saved = true;
        });
        return saved;
    }
    case SaveChangesAnswer::Discard:
        m_register->cancel();
        return true;
    case SaveChangesAnswer::Cancel:
        return false;
    }
    return false;
}

// Settles a pending change with no box: it posts, and if the post throws, the change is cancelled
// and the error is not shown.
void MainWindow::settlePendingChangeWithoutAsking() {
    if (!hasPendingChange())
        return;
    try {
        m_register->post();
    } catch (const std::exception&) {
        m_register->cancel();
    }
}

// A dialog the window has open stays in front of it.
void MainWindow::comeForward() {
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // The modal widget is raised after the window, so it ends up on top.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only the width follows the window; the tab control's height stays 417 pixels.
    m_pages->setGeometry(0, 0, width(), pageControlHeight);
}

} // namespace zimbrel
