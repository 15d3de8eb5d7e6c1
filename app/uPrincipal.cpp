/*
 * Builds the main window: a tab widget with an entry page and a listing page, whose inputs and
 * grid are all bound to one data source over the register, and a record navigator below it.
 * Construction runs in a fixed order: register and data source first, because every bound widget
 * takes *dsZimbrel; then both pages, the navigator and the tab order; then the application-wide
 * key filter; the data file is opened last. focusCycle is the one list that both Tab order and the
 * Enter handling follow. Ctrl+Tab and Enter are caught in eventFilter for every widget of this
 * window before the widget itself sees them.
 */
#include "uPrincipal.h"

#include "DBComboBox.h"
#include "DBEdit.h"
#include "DBGrid.h"
#include "DBNavigator.h"
#include "DataSource.h"
#include "ErrorBoxes.h"
#include "UpperCaseValidator.h"
#include "labels/BuiltInDefinition.h"
#include "labels/LabelTemplate.h"
#include "labels/dialogs/TemplateFaultDialog.h"
#include "register/Register.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

TForm2* Form2 = nullptr;

namespace {

// The client area is 752 x 486; the tab widget takes the top 417 pixels, and the navigator sits in
// the strip below it, from y 423 to 478.
constexpr QSize clientSize{752, 486};
constexpr int pageControlHeight = 417;
const QColor evenRecordColour{223, 239, 255};

// Sizes are set in pixels, not points, so every caption and input keeps the height the fixed
// geometries below were laid out for.
QFont tahoma(int pixelSize) {
    QFont font(u"Tahoma"_s);
    font.setPixelSize(pixelSize);
    return font;
}

// Returns the same pointer, so creating, naming and storing a widget fit in one expression.
template <typename Widget> Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The label gets a position but no size; adjustSize runs after the font is set, so the box fits
// the caption at that font.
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
    // With no focus policy, a click on the button leaves the focus where it was, for example in
    // txtBuscar.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setGeometry(geometry);
    return button;
}

} // namespace

TForm2::TForm2()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    Form2 = this;
    setObjectName(u"Form2"_s);
    setWindowTitle(u"Cadastro de Zimbrel - Vantoro Revizerodi"_s);
    setFont(tahoma(11));
    resize(clientSize);

    // ppReport1 starts as the built-in definition and is replaced from the template file on every
    // print.
    ppReport1 = builtInDefinition();
    // The register and data source are children of this window, so Qt deletes them with it.
    cdsZimbrel = named(new Register(this), u"cdsZimbrel"_s);
    dsZimbrel = named(new DataSource(*cdsZimbrel, this), u"dsZimbrel"_s);

    PageControl1 = named(new QTabWidget(this), u"PageControl1"_s);
    PageControl1->setGeometry(0, 0, width(), pageControlHeight);
    // The pages get no parent here; addTab reparents them into the tab widget.
    TabSheet1 = named(new QWidget, u"TabSheet1"_s);
    TabSheet2 = named(new QWidget, u"TabSheet2"_s);
    PageControl1->addTab(TabSheet1, QIcon(u":/pictures/tab-cadastro-16.png"_s), u"Cadastro"_s);
    PageControl1->addTab(TabSheet2, QIcon(u":/pictures/tab-listagem-16.png"_s), u"Listagem"_s);
    // Both pages must exist before setTabOrder, since focusCycle dereferences their widgets.
    createCadastro();
    createListagem();

    DBNavigator1 = named(new DBNavigator(*dsZimbrel, this), u"DBNavigator1"_s);
    DBNavigator1->setGeometry(8, 423, 720, 55);
    setTabOrder();
    // At first the tab strip has the focus; one Enter or Tab reaches the name.
    PageControl1->tabBar()->setFocus();
    // Installed on the application, the filter sees key presses for every object before its target
    // does; eventFilter narrows this to widgets of this window.
    qApp->installEventFilter(this);

    // The last step, after every bound widget exists.
    m_dataFile.open(*cdsZimbrel);
}

// Undoes installEventFilter from the constructor. Form2 is cleared only if it still points here,
// so a window that has since replaced it keeps its value.
TForm2::~TForm2() {
    qApp->removeEventFilter(this);
    if (Form2 == this)
        Form2 = nullptr;
}

// Must run while the window, and with it cdsZimbrel, still exists: the register is a child deleted
// in the QWidget destructor.
void TForm2::closeRegister() {
    m_dataFile.close(*cdsZimbrel);
}

void TForm2::createCadastro() {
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
    // Parallel to labels, in the same order; the loop's 8 is the length of both, so a new label
    // means extending both arrays and the count.
    QLabel** labelMembers[] = {&Label9, &Label2, &Label3, &Label4,
                               &Label5, &Label6, &Label7, &Label8};
    for (int i = 0; i < 8; ++i)
        *labelMembers[i] = pageLabel(TabSheet1, QString::fromUtf16(labels[i].name),
                                     QString::fromUtf16(labels[i].caption), labels[i].at, 21);

    using CharCase = DBEdit::CharCase;
    const auto edit = [this](const QString& name, const QString& field, CharCase charCase,
                             QRect geometry) {
        auto* input = named(new DBEdit(*dsZimbrel, field, charCase, TabSheet1), name);
        input->setFont(tahoma(21));
        input->setGeometry(geometry);
        return input;
    };
    // nome and igreja are entered in upper case; the other four keep what is typed.
    DBEdit1 = edit(u"DBEdit1"_s, u"nome"_s, CharCase::UpperCase, {16, 40, 538, 33});
    DBEdit2 = edit(u"DBEdit2"_s, u"idade"_s, CharCase::AsTyped, {568, 40, 82, 33});
    DBEdit3 = edit(u"DBEdit3"_s, u"igreja"_s, CharCase::UpperCase, {16, 116, 538, 33});
    DBEdit4 = edit(u"DBEdit4"_s, u"calcado"_s, CharCase::AsTyped, {24, 191, 49, 33});
    DBEdit5 = edit(u"DBEdit5"_s, u"calca"_s, CharCase::AsTyped, {118, 191, 57, 33});
    DBEdit6 = edit(u"DBEdit6"_s, u"blusa"_s, CharCase::AsTyped, {208, 191, 58, 33});

    const auto combo = [this](const QString& name, const QString& field, const QStringList& entries,
                              QRect geometry) {
        auto* input = named(new DBComboBox(*dsZimbrel, field, entries, TabSheet1), name);
        input->setFont(tahoma(21));
        input->setGeometry(geometry);
        return input;
    };
    DBComboBox1 =
        combo(u"DBComboBox1"_s, u"escolaridade"_s,
              {u"Escolinha"_s, u"Pré Escola"_s, u"1º Ano"_s, u"2º Ano"_s, u"3º Ano"_s, u"4º Ano"_s,
               u"5º Ano"_s, u"6º Ano"_s, u"7º Ano"_s, u"8º Ano"_s, u"9º Ano"_s},
              {296, 191, 146, 33});
    DBComboBox2 =
        combo(u"DBComboBox2"_s, u"sexo"_s, {u"Masculino"_s, u"Feminino"_s}, {484, 191, 145, 33});

    Label2->setBuddy(DBEdit2);
    Label3->setBuddy(DBEdit3);
    Label4->setBuddy(DBEdit4);
    Label5->setBuddy(DBEdit5);
    Label6->setBuddy(DBEdit6);
}

void TForm2::createListagem() {
    Label1 = pageLabel(TabSheet2, u"Label1"_s, u"Digite o nome a procurar"_s, {19, 3}, 11);
    Label10 = pageLabel(TabSheet2, u"Label10"_s, u"Formato A4350/A4250 Pimaco"_s, {579, 40}, 11);

    // Its UpperCaseValidator matches the upper-case entry of nome, the field btnBuscarClick
    // searches.
    txtBuscar = named(new QLineEdit(TabSheet2), u"txtBuscar"_s);
    txtBuscar->setGeometry(18, 22, 150, 21);
    txtBuscar->setValidator(new UpperCaseValidator(txtBuscar));

    btnBuscar = speedButton(TabSheet2, u"btnBuscar"_s, u"Buscar"_s,
                            u":/pictures/binoculars-16.png"_s, {16, 16}, {174, 21, 74, 22});
    // Each click runs its handler inside reportErrors, given this window.
    connect(btnBuscar, &QToolButton::clicked, this,
            [this] { reportErrors(this, [this] { btnBuscarClick(); }); });
    btnImprimir = speedButton(TabSheet2, u"btnImprimir"_s, u"Imprimir"_s,
                              u":/pictures/printer-24.png"_s, {24, 24}, {627, 3, 97, 34});
    connect(btnImprimir, &QToolButton::clicked, this,
            [this] { reportErrors(this, [this] { btnImprimirClick(); }); });

    DBGrid1 = named(new DBGrid(*dsZimbrel, TabSheet2), u"DBGrid1"_s);
    DBGrid1->setGeometry(3, 56, 721, 316);
    DBGrid1->setFont(tahoma(16));
    DBGrid1->horizontalHeader()->setFont(tahoma(11));
    // Every data cell is drawn through DBGrid1DrawColumnCell.
    DBGrid1->setOnDrawColumnCell(
        [this](QPainter& painter, const GridCell& cell) { DBGrid1DrawColumnCell(painter, cell); });
}

// Chains neighbours: for the 11 widgets of focusCycle that is 10 setTabOrder calls, tab bar to
// DBEdit1, and so on up to DBGrid1 to txtBuscar.
void TForm2::setTabOrder() {
    const QList<QWidget*> cycle = focusCycle();
    for (qsizetype i = 1; i < cycle.size(); ++i)
        QWidget::setTabOrder(cycle[i - 1], cycle[i]);
}

// Labels, the buttons (no focus) and the navigator are outside this list, so neither Tab nor Enter
// lands on them. Reordering it changes both at once.
QList<QWidget*> TForm2::focusCycle() const {
    return {PageControl1->tabBar(),
            DBEdit1,
            DBEdit2,
            DBEdit3,
            DBEdit4,
            DBEdit5,
            DBEdit6,
            DBComboBox1,
            DBComboBox2,
            DBGrid1,
            txtBuscar};
}

// The label definition is replaced by the template file before every print.
void TForm2::btnImprimirClick() {
    // The dialog lives only for this call; loadLabelTemplate reports what it finds wrong in the
    // template into it. The path is read again each time, so a changed template shows at the next
    // print.
    TemplateFaultDialog faults(this);
    loadLabelTemplate(ppReport1, labelTemplatePath(), faults);
}

void TForm2::btnBuscarClick() {
    // How the text is matched against nome is decided by Register::locate.
    cdsZimbrel->locate(u"nome", txtBuscar->text());
}

// Even-numbered records are light blue; odd ones, a record not yet posted
// (number -1) and the grid's current cell keep the default look.
void TForm2::DBGrid1DrawColumnCell(QPainter& painter, const GridCell& cell) {
    // In C++ the remainder takes the sign of the dividend: record 4 gives 0 and is painted, record
    // 3 gives 1, and the unposted -1 gives -1, both returning early to the default look.
    if (cell.recNo % 2 != 0 || cell.selected)
        return;
    DBGrid1->defaultDrawDataCell(painter, cell.rect, cell.text, evenRecordColour);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets every event that is not a key press through untouched.
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Key presses in other top-level windows, such as TemplateFaultDialog, pass through.
    if (!widget || widget->window() != this)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    if (ctrl && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab))
        return switchPage(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    return FormKeyPress(key);
}

bool TForm2::FormKeyPress(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Enter with Ctrl or Alt passes through; Shift is not checked, so Shift+Enter also moves
    // forward.
    if (!enter || event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QList<QWidget*> cycle = focusCycle();
    QWidget* focus = QApplication::focusWidget();
    // If the focus is outside the cycle, for example on the navigator, start stays at the last
    // index and the first step wraps to index 0, the tab bar.
    qsizetype start = cycle.size() - 1;
    for (qsizetype i = 0; i < cycle.size(); ++i) {
        if (focus && (cycle[i] == focus || cycle[i]->isAncestorOf(focus)))
            start = i;
    }
    // Tries at most size - 1 candidates, skipping hidden, disabled or Tab-refusing ones. From
    // DBComboBox2 (8) on the entry page: DBGrid1 (9) and txtBuscar (10) are hidden, so the tab bar
    // (0) gets the focus. The key is consumed even if no candidate qualifies.
    for (qsizetype step = 1; step < cycle.size(); ++step) {
        QWidget* candidate = cycle[(start + step) % cycle.size()];
        if (candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}

// Ctrl+Tab and Ctrl+Shift+Tab change pages from the tab strip or an input;
// the grid keeps Tab for itself.
bool TForm2::switchPage(bool forward) {
    QWidget* focus = QApplication::focusWidget();
    // Returning false passes the key on, so the grid gets Ctrl+Tab itself.
    if (!focus || focus == DBGrid1 || DBGrid1->isAncestorOf(focus))
        return false;
    QWidget* leaving = PageControl1->currentWidget();
    const bool focusOnPage = leaving->isAncestorOf(focus);
    const int count = PageControl1->count();
    // Adding count - 1 instead of subtracting 1 keeps the result non-negative: with 2 pages on
    // page 0, back gives (0 + 1) % 2 = 1.
    PageControl1->setCurrentIndex((PageControl1->currentIndex() + (forward ? 1 : count - 1)) %
                                  count);
    // If the focus was on the tab bar, it stays there; only focus inside the page that is left
    // moves to the first input of the new page.
    if (focusOnPage) {
        QWidget* first = PageControl1->currentWidget() == TabSheet1
                             ? static_cast<QWidget*>(DBEdit1)
                             : static_cast<QWidget*>(DBGrid1);
        first->setFocus(Qt::TabFocusReason);
    }
    return true;
}

void TForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Keeps the tab widget full width at its fixed height; the navigator keeps the geometry set in
    // the constructor.
    PageControl1->setGeometry(0, 0, width(), pageControlHeight);
}

} // namespace zimbrel
