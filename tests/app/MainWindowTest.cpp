/*
 * Drives the main window through Qt Test with real key and mouse events and checks focus movement,
 * register data, grid painting and layout. A gtest fixture builds and shows one window per test,
 * waits until it is active, and finds its widgets by object name. Each test opens the register
 * with name-only records, acts on whatever holds the focus, then reads back the register's state
 * and values and the navigator's enabled buttons. Message boxes are prepared with answerNextBox
 * before the click that raises them. The modal preview is inspected from a zero-delay timer,
 * because the print click returns only once the preview closes.
 */
#include "app/MainWindow.h"

#include "ModalBox.h"
#include "app/RecordNavigator.h"
#include "app/RegisterGrid.h"
#include "core/DataFolder.h"
#include "register/ChildRecord.h"
#include "register/Register.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Gives every window test a shown, active window and lookups by object name; the Grid and
// parameterised suites build on it.
class MainWindowTest : public testing::Test {
protected:
    // Waiting for activation matters because key helpers send to QApplication::focusWidget(),
    // which is null or elsewhere until the window is active; the ASSERT stops the test there if
    // activation never comes.
    void SetUp() override {
        m_form = std::make_unique<zimbrel::MainWindow>();
        m_form->show();
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }

    // A missing child is reported by name as a non-fatal failure, and null is returned.
    template <typename Widget = QWidget> Widget* child(const QString& name) const {
        auto* widget = m_form->findChild<Widget*>(name);
        EXPECT_TRUE(widget) << name.toStdString();
        return widget;
    }

    Register& data() const { return *child<Register>(u"cdsZimbrel"_s); }
    QTabWidget& pages() const { return *child<QTabWidget>(u"PageControl1"_s); }
    // Returned as a plain widget so focusName can compare it with the focus widget.
    QWidget* tabStrip() const { return pages().tabBar(); }

    // Each name becomes a record holding only that value; an empty list opens an empty register
    // with the same fields.
    void openWithNames(const QStringList& names) {
        QList<Record> records;
        for (const QString& name : names)
            records.append(Record{name});
        data().open(childFields(), records);
    }

    // The name of the widget holding the focus: a page's input, the grid, or
    // "tabs" for the tab strip.
    QString focusName() const {
        // With no focus widget the loop below never runs and the empty string is returned.
        QWidget* focus = QApplication::focusWidget();
        if (focus == tabStrip())
            return u"tabs"_s;
        // Walks up from the focus widget so an inner part, such as a combo box's line edit or the
        // grid's cell editor, reports the nearest ancestor with a name of its own; unnamed
        // widgets, Qt's "qt_" internals, parentless widgets and the window itself are skipped.
        for (QWidget* widget = focus; widget; widget = widget->parentWidget()) {
            if (!widget->objectName().isEmpty() &&
                widget->objectName() != u"qt_spinbox_lineedit"_s && widget->parentWidget() &&
                widget != m_form.get() && !widget->objectName().startsWith(u"qt_"_s))
                return widget->objectName();
        }
        return {};
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Sent to whichever widget holds the focus at that moment, as a user's key would be.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Types character by character as a keyboard would, accents included.
    void type(const QString& text) {
        // Each character goes out as a separate click with Qt::Key_unknown and the character as
        // text, so accented letters arrive as text without needing a key code.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
    }

    // One '1' or '0' per button, in the order of allNavigatorButtons; "0000101000" means only the
    // fifth and seventh are enabled.
    QString navigatorState() const {
        QString enabled;
        auto* navigator = child<RecordNavigator>(u"DBNavigator1"_s);
        for (NavigatorButton button : allNavigatorButtons)
            enabled += navigator->button(button)->isEnabled() ? u'1' : u'0';
        return enabled;
    }

    // The click goes to the button widget, so a disabled button ignores it, as it would for a
    // user.
    void clickNavigator(NavigatorButton button) {
        QTest::mouseClick(child<RecordNavigator>(u"DBNavigator1"_s)->button(button),
                          Qt::LeftButton);
    }

    // Rebuilt in SetUp and destroyed after each test, so no focus or register state carries over.
    std::unique_ptr<zimbrel::MainWindow> m_form;
};

// One page's Enter cycle: the page index and the focus names expected after each press, the first
// being the starting focus.
struct EnterCase {
    const char* name;
    int page;
    QStringList cycle; // starting at the tab strip
};

// The navigator's buttons appear in neither cycle; on Listagem the focus goes grid, search box,
// tab strip.
const EnterCase enterCases[] = {
    {"Cadastro",
     0,
     {u"tabs"_s, u"DBEdit1"_s, u"DBEdit2"_s, u"DBEdit3"_s, u"DBEdit4"_s, u"DBEdit5"_s, u"DBEdit6"_s,
      u"DBComboBox1"_s, u"DBComboBox2"_s, u"tabs"_s}},
    {"Listagem", 1, {u"tabs"_s, u"DBGrid1"_s, u"txtBuscar"_s, u"tabs"_s}},
};

class EnterKey : public MainWindowTest, public testing::WithParamInterface<EnterCase> {};

// Presses Enter one time fewer than the cycle's length, since the first name is the starting
// focus: ten names on Cadastro means nine presses.
TEST_P(EnterKey, MovesTheFocusAroundThePageNeverIntoTheNavigator) {
    openWithNames({u"ANA"_s});
    pages().setCurrentIndex(GetParam().page);
    tabStrip()->setFocus();
    QStringList seen{focusName()};
    for (qsizetype i = 1; i < GetParam().cycle.size(); ++i) {
        press(Qt::Key_Return);
        seen << focusName();
    }
    EXPECT_EQ(seen, GetParam().cycle);
    // Record 1 stays current after Enter has passed through txtBuscar.
    EXPECT_EQ(data().recNo(), 1) << "Enter in the search box searches nothing";
}

// The case's own name becomes the test name, for example
// Pages/EnterKey.Moves...NeverIntoTheNavigator/Cadastro.
INSTANTIATE_TEST_SUITE_P(Pages, EnterKey, testing::ValuesIn(enterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// input is an object name kept as a UTF-16 literal; typed goes out key by key and shown is the
// text expected afterwards.
struct TypingCase {
    const char* name;
    const char16_t* input;
    QString typed;
    QString shown;
};

// Worked limits: 51 lower-case x's show as 50 upper-case X's, and "12a" shows "12" because the age
// takes two characters at most; in the shoe size and the school-year combo the text stays as
// typed.
const TypingCase typingCases[] = {
    {"NameUpperCase", u"DBEdit1", u"ana çé"_s, u"ANA ÇÉ"_s},
    {"ChurchUpperCase", u"DBEdit3", u"igreja"_s, u"IGREJA"_s},
    {"AgeAsTypedAndTwoAtMost", u"DBEdit2", u"12a"_s, u"12"_s},
    {"ShoeAsTyped", u"DBEdit4", u"3b"_s, u"3b"_s},
    {"NameFiftyAtMost", u"DBEdit1", QString(51, u'x'), QString(50, u'X')},
    {"SchoolYearNotInList", u"DBComboBox1", u"Supletivo"_s, u"Supletivo"_s},
    {"SearchUpperCase", u"txtBuscar", u"maria"_s, u"MARIA"_s},
};

class Typing : public MainWindowTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, LettersAndLengthsFollowTheInput) {
    openWithNames({u"ANA"_s});
    auto* input = child(QString::fromUtf16(GetParam().input));
    // Assumes the input is a direct child of its page, so its parent is the page to show.
    pages().setCurrentWidget(input->parentWidget());
    input->setFocus();
    // Any input that is not a QLineEdit is taken to be a QComboBox; clearing first leaves only the
    // typed text to compare.
    if (auto* line = qobject_cast<QLineEdit*>(input))
        line->clear();
    else
        qobject_cast<QComboBox*>(input)->clearEditText();
    type(GetParam().typed);
    const QString shown = qobject_cast<QLineEdit*>(input)
                              ? qobject_cast<QLineEdit*>(input)->text()
                              : qobject_cast<QComboBox*>(input)->currentText();
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Typing, testing::ValuesIn(typingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs one session on a single empty register, checking the navigator after each step.
TEST_F(MainWindowTest, NavigatorFollowsASessionOfInsertsPostsCancelsAndDeletes) {
    openWithNames({});
    EXPECT_EQ(navigatorState(), u"0000101000"_s) << "empty";

    // The navigator buttons take no focus, so DBEdit1 keeps it for all the typing below.
    child(u"DBEdit1"_s)->setFocus();
    type(u"a"_s);
    EXPECT_EQ(data().state(), DatasetState::Inserting);
    EXPECT_EQ(navigatorState(), u"0000100110"_s) << "typing into an empty register inserts";

    clickNavigator(NavigatorButton::Post);
    // Posting stores the upper-cased "A" as record 1.
    EXPECT_EQ(data().record(0)[0], u"A"_s);
    EXPECT_EQ(data().recNo(), 1);
    EXPECT_EQ(navigatorState(), u"1111111000"_s) << "posting re-reads: both flags clear";

    clickNavigator(NavigatorButton::Insert);
    EXPECT_EQ(navigatorState(), u"1111110110"_s) << "inserting leaves the flags";
    clickNavigator(NavigatorButton::Cancel);
    EXPECT_EQ(data().recordCount(), 1);

    // "b" is appended to the shown "A"; moving to the next record posts "AB" even though no record
    // follows.
    type(u"b"_s);
    clickNavigator(NavigatorButton::Next);
    EXPECT_EQ(data().record(0)[0], u"AB"_s) << "moving posts what was typed";
    EXPECT_EQ(navigatorState(), u"1100111000"_s) << "no record after the only one";

    // The answer is set up before the click; rejecting the box stands for Esc.
    const auto cancelled = answerNextBox([](QMessageBox& box) { box.reject(); });
    clickNavigator(NavigatorButton::Delete);
    EXPECT_EQ(cancelled->title, u"Confirm"_s);
    EXPECT_EQ(cancelled->text, u"Delete record?"_s);
    EXPECT_EQ(data().recordCount(), 1) << "Esc keeps the record";

    // Pressing Ok confirms the deletion, leaving the register empty as at the start.
    const auto confirmed =
        answerNextBox([](QMessageBox& box) { pressButton(box, QMessageBox::Ok); });
    clickNavigator(NavigatorButton::Delete);
    EXPECT_EQ(data().recordCount(), 0);
    EXPECT_EQ(navigatorState(), u"0000101000"_s);
    EXPECT_TRUE(static_cast<QLineEdit*>(child(u"DBEdit1"_s))->text().isEmpty());
}

TEST_F(MainWindowTest, EscRestoresTheStoredValueAndSelectsIt) {
    openWithNames({u"ANA"_s});
    auto* name = static_cast<QLineEdit*>(child(u"DBEdit1"_s));
    name->setFocus();
    // Puts the cursor at the end without selecting, so "X" is appended rather than replacing
    // "ANA".
    name->end(false);
    type(u"X"_s);
    EXPECT_EQ(name->text(), u"ANAX"_s);
    // Esc brings back the stored value and selects all of it.
    press(Qt::Key_Escape);
    EXPECT_EQ(name->text(), u"ANA"_s);
    EXPECT_EQ(name->selectedText(), u"ANA"_s);
}

TEST_F(MainWindowTest, LeavingAnInputWritesItsTextIntoTheField) {
    openWithNames({u"ANA"_s});
    child(u"DBEdit2"_s)->setFocus();
    type(u"7"_s);
    // Enter moves the focus to the next input, which writes "7" into field 1 but does not post.
    press(Qt::Key_Return);
    EXPECT_EQ(data().value(1), u"7"_s);
    EXPECT_EQ(data().state(), DatasetState::Editing) << "the record is saved only by posting";
}

// Keys sent to the closed combo box, then keys sent to its list view after Alt+Down; picked is the
// entry expected in the record.
struct PickCase {
    const char* name;
    QList<Qt::Key> keys;   // on the closed combo box
    QList<Qt::Key> inList; // once Alt+Down has opened its list
    QString picked;
};

// ANA starts with no sex entry, so the first Down picks Masculino, a second Down Feminino, and Up
// goes back one.
const PickCase pickCases[] = {
    {"DownPicksTheFirstEntry", {Qt::Key_Down}, {}, u"Masculino"_s},
    {"DownAgainPicksTheNext", {Qt::Key_Down, Qt::Key_Down}, {}, u"Feminino"_s},
    {"UpGoesBack", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, {}, u"Masculino"_s},
    {"EnterInTheOpenListPicks", {}, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, u"Feminino"_s},
};

class PickFromList : public MainWindowTest, public testing::WithParamInterface<PickCase> {};

TEST_P(PickFromList, StartsEditingAndPostsTheEntry) {
    openWithNames({u"ANA"_s});
    auto* sex = child<QComboBox>(u"DBComboBox2"_s);
    sex->setFocus();
    for (const Qt::Key key : GetParam().keys)
        QTest::keyClick(sex, key);
    if (!GetParam().inList.isEmpty()) {
        QTest::keyClick(sex, Qt::Key_Down, Qt::AltModifier);
        // If Alt+Down did not open the list there is nothing to send the list keys to, so the test
        // stops.
        ASSERT_TRUE(sex->view()->isVisible());
        for (const Qt::Key key : GetParam().inList)
            QTest::keyClick(sex->view(), key);
        // Return in the open list picks the entry and closes the list.
        EXPECT_FALSE(sex->view()->isVisible());
    }
    EXPECT_EQ(data().state(), DatasetState::Editing);
    clickNavigator(NavigatorButton::Post);
    // Field 7 is sexo in the register's field order.
    EXPECT_EQ(data().record(0)[7], GetParam().picked);
}

INSTANTIATE_TEST_SUITE_P(Keys, PickFromList, testing::ValuesIn(pickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// txtBuscar upper-cases "ana m" to "ANA M"; ANA is too short and MARIANA does not begin with it,
// so ANA MARIA, record 2, is found and shown in DBEdit1.
TEST_F(MainWindowTest, SearchButtonFindsTheFirstNameThatBeginsWithTheText) {
    openWithNames({u"ANA"_s, u"ANA MARIA"_s, u"MARIANA"_s});
    pages().setCurrentIndex(1);
    child(u"txtBuscar"_s)->setFocus();
    type(u"ana m"_s);
    QTest::mouseClick(child<QToolButton>(u"btnBuscar"_s), Qt::LeftButton);
    EXPECT_EQ(data().recNo(), 2);
    EXPECT_EQ(static_cast<QLineEdit*>(child(u"DBEdit1"_s))->text(), u"ANA MARIA"_s);
}

TEST_F(MainWindowTest, ErrorOfAHandlerIsShownInTheStandardBoxAndTheWindowGoesOn) {
    // With the register closed, the search handler fails; the box is accepted and the window must
    // still be shown.
    data().close();
    pages().setCurrentIndex(1);
    const auto seen = answerNextBox([](QMessageBox& box) { box.accept(); });
    QTest::mouseClick(child<QToolButton>(u"btnBuscar"_s), Qt::LeftButton);
    EXPECT_EQ(seen->text, u"Cannot perform this operation on a closed dataset."_s);
    EXPECT_TRUE(m_form->isVisible());
}

// Writes a file that is not a template into the data folder and removes it right after the click,
// before the expectations.
TEST_F(MainWindowTest, PrintButtonReadsTheTemplateAndSaysWhenItIsDamaged) {
    const QString path = dataFolder() + u"/ETQ01.rtm"_s;
    QDir().mkpath(dataFolder());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a template");
    file.close();
    pages().setCurrentIndex(1);
    const auto seen = answerNextBox([](QMessageBox& box) { box.accept(); });
    QTest::mouseClick(child<QToolButton>(u"btnImprimir"_s), Qt::LeftButton);
    QFile::remove(path);
    // The damaged template must be reported in the box named standardErrorBox with the template
    // reader's message.
    EXPECT_EQ(seen->objectName, u"standardErrorBox"_s);
    EXPECT_EQ(seen->text, u"Formato de matriz inválido."_s);
}

// The preview is modal: what the print button showed is looked at, and
// closed, from within.
TEST_F(MainWindowTest, PrintButtonShowsThePreviewAndLeavesTheRecordWhereItWas) {
    // QFile::copy does not overwrite, so the ASSERT also needs the folder to hold no ETQ01.rtm
    // beforehand.
    QDir().mkpath(dataFolder());
    const QString path = dataFolder() + u"/ETQ01.rtm"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZIMBREL_SHIPPED_TEMPLATE), path));
    openWithNames({u"ANA"_s, u"BIA"_s, u"CAIO"_s});
    // Moves to row 1 (BIA) and leaves a written but unposted age of "7" there.
    data().next();
    child(u"DBEdit2"_s)->setFocus();
    type(u"7"_s);
    press(Qt::Key_Return);
    ASSERT_EQ(data().state(), DatasetState::Editing);
    pages().setCurrentIndex(1);

    QString caption;
    QString status;
    // The preview's own event loop runs this zero-delay call, so the preview can be read and
    // closed while the print click has not yet returned.
    QTimer::singleShot(0, [&] {
        QWidget* preview = nullptr;
        // Polls until the active modal widget is the preview and its status line has begun with
        // "Página", meaning a page has been laid out.
        const bool shown = QTest::qWaitFor([&] {
            preview = QApplication::activeModalWidget();
            return preview && preview->objectName() == u"previewWindow"_s &&
                   preview->findChild<QLabel*>(u"previewStatus"_s)->text().startsWith(u"Página"_s);
        });
        // If the preview never showed, nothing is read or closed, so the caption and status
        // expectations below fail.
        if (!shown)
            return;
        caption = preview->windowTitle();
        status = preview->findChild<QLabel*>(u"previewStatus"_s)->text();
        // Esc closes the preview, which lets the print click return.
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    QTest::mouseClick(child<QToolButton>(u"btnImprimir"_s), Qt::LeftButton);
    QFile::remove(path);
    EXPECT_EQ(caption, u"Visualizando impressão"_s);
    EXPECT_EQ(status, u"Página 1 de 1"_s);
    // The current row is still BIA's, the pending edit was posted, and BIA's field 1 holds "7".
    EXPECT_EQ(data().currentRow(), 1);
    EXPECT_EQ(data().state(), DatasetState::Browsing) << "the pending edit was posted";
    EXPECT_EQ(data().rowValue(1, 1), u"7"_s);
}

// Uses the register as the window starts, with no records opened.
TEST_F(MainWindowTest, CtrlTabChangesPagesAndFocus) {
    child(u"DBEdit3"_s)->setFocus();
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages().currentIndex(), 1);
    EXPECT_EQ(focusName(), u"DBGrid1"_s);

    child(u"txtBuscar"_s)->setFocus();
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages().currentIndex(), 0);
    EXPECT_EQ(focusName(), u"DBEdit1"_s);

    tabStrip()->setFocus();
    // From the tab strip Ctrl+Shift+Backtab still changes the page, but the focus stays on the
    // strip.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages().currentIndex(), 1);
    EXPECT_EQ(focusName(), u"tabs"_s) << "from the tab strip the focus stays";
}

// Shows the Listagem page before each grid test so the grid has geometry to paint and click.
class Grid : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        pages().setCurrentIndex(1);
        grid = child<RegisterGrid>(u"DBGrid1"_s);
    }

    // The colour in the middle of a cell, as the grid paints it.
    QColor cellColour(int row, int column) const {
        const QImage image = grid->viewport()->grab().toImage();
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        return image.pixelColor(cell.right() - 3, cell.center().y());
    }

    RegisterGrid* grid = nullptr;
};

// The two stripe colours the grid is expected to paint.
const QColor white(255, 255, 255);
const QColor lightBlue(223, 239, 255);

// Sixty records make the grid scroll; the focus is put in txtBuscar so the current cell is painted
// unfocused.
TEST_F(Grid, StripesBelongToRecordsNotRows) {
    QStringList names;
    for (int i = 1; i <= 60; ++i)
        names << u"CRIANÇA %1"_s.arg(i);
    openWithNames(names);
    child(u"txtBuscar"_s)->setFocus();
    EXPECT_EQ(cellColour(0, 1), white);
    EXPECT_EQ(cellColour(1, 1), lightBlue);
    EXPECT_EQ(cellColour(2, 1), white);

    // After scrolling one row the top row shows record 2, which must stay light blue: the stripe
    // follows the record number, not the row's place on screen.
    grid->verticalScrollBar()->setValue(1);
    const int top = grid->rowAt(0);
    ASSERT_EQ(top, 1);
    EXPECT_EQ(cellColour(top, 1), lightBlue) << "record 2 on the top row";
}

TEST_F(Grid, CurrentCellIsPlainWithoutFocusAndHighlightedWithIt) {
    openWithNames({u"A"_s, u"B"_s, u"C"_s});
    data().next();
    child(u"txtBuscar"_s)->setFocus();
    // Column 0 of record 2 is the current cell: plain white without focus, while column 1 keeps
    // the stripe; with focus it takes the palette's highlight.
    EXPECT_EQ(cellColour(1, 0), white) << "current cell of record 2, grid unfocused";
    EXPECT_EQ(cellColour(1, 1), lightBlue);
    grid->setFocus();
    EXPECT_EQ(cellColour(1, 0), grid->palette().color(QPalette::Highlight));
}

TEST_F(Grid, NewRecordIsWhiteUntilPosted) {
    openWithNames({u"A"_s, u"B"_s, u"C"_s});
    grid->setFocus();
    // Insert puts the new record on row 0, above the former record 1.
    press(Qt::Key_Insert);
    EXPECT_EQ(data().state(), DatasetState::Inserting);
    EXPECT_EQ(cellColour(0, 1), white) << "the new record has no number yet";
    EXPECT_EQ(cellColour(1, 1), white) << "record 1 moved to the second row";
    data().setValue(0, u"NOVO"_s);
    data().post();
    // After posting, the new record counts as record 1 (white) and the former record 1 becomes
    // record 2 (light blue).
    EXPECT_EQ(cellColour(0, 1), white);
    EXPECT_EQ(cellColour(1, 1), lightBlue);
}

// Runs one chain of grid keys on a two-record register, each step relying on the one before.
TEST_F(Grid, KeysActOnTheRegister) {
    openWithNames({u"A"_s, u"B"_s});
    grid->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(data().recNo(), 2);
    press(Qt::Key_Down);
    EXPECT_EQ(data().state(), DatasetState::Inserting) << "Down on the last record appends";
    // Down on an untouched appended row neither appends again nor leaves the insert.
    press(Qt::Key_Down);
    EXPECT_EQ(data().state(), DatasetState::Inserting) << "an untouched last new row stays";
    press(Qt::Key_Up);
    EXPECT_EQ(data().state(), DatasetState::Browsing);
    EXPECT_EQ(data().recordCount(), 2) << "the untouched new record was dropped";

    // Ctrl+Home and Ctrl+End go to the first and last records.
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(data().recNo(), 1);
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(data().recNo(), 2);

    type(u"z"_s);
    EXPECT_EQ(data().state(), DatasetState::Editing) << "typing opens the cell editor";
    // Enter writes the edited cell into field 0 of record 2 and moves the focus to txtBuscar.
    press(Qt::Key_Return);
    EXPECT_EQ(focusName(), u"txtBuscar"_s) << "Enter leaves the grid for the search box";
    EXPECT_EQ(data().value(0), u"z"_s);

    grid->setFocus();
    const auto confirmed =
        answerNextBox([](QMessageBox& box) { pressButton(box, QMessageBox::Ok); });
    // Ctrl+Delete asks the same question as the navigator's Delete; Ok removes one of the two
    // records.
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(confirmed->text, u"Delete record?"_s);
    EXPECT_EQ(data().recordCount(), 1);
}

// With one record: columns-1 presses of Tab reach the last column, one more appends a record at
// column 0, and Backtab drops that untouched record and returns to record 1's last column.
TEST_F(Grid, TabCrossesCellsAndRecordsAndAppendsPastTheEnd) {
    openWithNames({u"A"_s});
    grid->setFocus();
    const int columns = grid->model()->columnCount();
    for (int i = 1; i < columns; ++i)
        press(Qt::Key_Tab);
    EXPECT_EQ(grid->currentColumn(), columns - 1);
    press(Qt::Key_Tab);
    EXPECT_EQ(data().state(), DatasetState::Inserting);
    EXPECT_EQ(grid->currentColumn(), 0);
    press(Qt::Key_Backtab);
    EXPECT_EQ(data().state(), DatasetState::Browsing);
    EXPECT_EQ(data().recNo(), 1);
    EXPECT_EQ(grid->currentColumn(), columns - 1);
}

TEST_F(Grid, ColumnsFollowTheFieldsWithTheirNamesAsTitles) {
    openWithNames({u"A"_s});
    QStringList titles;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        titles << grid->model()->headerData(column, Qt::Horizontal).toString();
    // One column per field, titled with the field's name, in register order.
    EXPECT_EQ(titles, (QStringList{u"nome"_s, u"idade"_s, u"igreja"_s, u"calcado"_s, u"calca"_s,
                                   u"blusa"_s, u"escolaridade"_s, u"sexo"_s}));
    const QFontMetrics cell(grid->font());
    // The name column fits fifty '0' digits plus 4 pixels; if '0' advances 7 pixels that is 354,
    // and the row height is the font height plus 4.
    EXPECT_EQ(grid->columnWidth(0), cell.horizontalAdvance(u'0') * 50 + 4);
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), cell.height() + 4);
}

// Two hundred names padded to three digits, so "CRIANÇA 100" is record 100.
TEST_F(Grid, FoundRecordStandsInTheMiddleOfTheVisibleRows) {
    QStringList names;
    for (int i = 1; i <= 200; ++i)
        names << u"CRIANÇA %1"_s.arg(QString::number(i).rightJustified(3, u'0'));
    openWithNames(names);
    static_cast<QLineEdit*>(child(u"txtBuscar"_s))->setText(u"CRIANÇA 100"_s);
    QTest::mouseClick(child<QToolButton>(u"btnBuscar"_s), Qt::LeftButton);
    ASSERT_EQ(data().recNo(), 100);
    const int visible = grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize();
    // With 20 whole rows visible, (20 - 1) / 2 is 9 and the top row is 99 - 9 = 90, which puts row
    // 99, record 100, tenth from the top.
    EXPECT_EQ(grid->rowAt(0), 99 - (visible - 1) / 2);
}

// The first column of ink in a cell's text, counted from the cell's left edge.
int textLeftOf(const QImage& image, const QRect& cell) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x - cell.left();
        }
    }
    return -1;
}

// Two equal names leave the stripe as the only difference: row 0's text starts one pixel further
// right than that of row 1, which is striped.
TEST_F(Grid, TextStandsOnePixelFurtherLeftOverAStripe) {
    openWithNames({u"IGUAL"_s, u"IGUAL"_s});
    child(u"txtBuscar"_s)->setFocus();
    const QImage image = grid->viewport()->grab().toImage();
    const auto cell = [&](int row) {
        return grid->visualRect(grid->model()->index(row, 0));
    };
    EXPECT_EQ(textLeftOf(image, cell(0)) - textLeftOf(image, cell(1)), 1);
}

// Both ways of opening the cell editor are run in turn on the first cell and must leave the
// register browsing until its text changes.
TEST_F(Grid, CellEditorStartsTheEditOnlyWhenItsTextChanges) {
    openWithNames({u"A"_s, u"B"_s});
    grid->setFocus();
    const QPoint cell = grid->visualRect(grid->model()->index(0, 0)).center();
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"F2",
         [&] {
             press(Qt::Key_F2);
         }},
        {"double-click",
         [&] {
             // As a mouse sends it: press, release, double-click, release.
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
             QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
             QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
         }},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        grid->setFocus();
        open();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid->isAncestorOf(editor)) << "the cell editor is open";
        EXPECT_EQ(data().state(), DatasetState::Browsing);
        // Moving the focus away closes the editor without an edit having started.
        child(u"txtBuscar"_s)->setFocus();
        EXPECT_EQ(data().state(), DatasetState::Browsing) << "left without a change";
    }
    grid->setFocus();
    // Once a character is typed into the open editor, editing starts.
    press(Qt::Key_F2);
    type(u"X"_s);
    EXPECT_EQ(data().state(), DatasetState::Editing);
}

TEST_F(Grid, TypingIntoAnEmptyGridStartsANewRecord) {
    openWithNames({});
    grid->setFocus();
    // The first character both inserts a record and lands in the opened cell editor, lower case as
    // typed.
    type(u"a"_s);
    EXPECT_EQ(data().state(), DatasetState::Inserting);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && grid->isAncestorOf(editor)) << "the cell editor is open";
    EXPECT_EQ(editor->text(), u"a"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(data().value(0), u"a"_s) << "leaving the grid writes the cell";
}

// Ctrl+Tab inside the grid must act like Tab and leave the grid on the Listagem page.
TEST_F(Grid, CtrlTabMovesAsTabAndNeverChangesThePage) {
    const struct {
        const char* name;
        QStringList names;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step; // columns moved
    } cases[] = {
        {"no records", {}, Qt::Key_Tab, Qt::ControlModifier, 0},
        {"records", {u"A"_s, u"B"_s}, Qt::Key_Tab, Qt::ControlModifier, 1},
        {"records, back",
         {u"A"_s, u"B"_s},
         Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier,
         -1},
    };
    // Each case opens its own records; the first Tab moves off column 0 so a step back has a
    // column to go to, and with no records the column must not move.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        openWithNames(row.names);
        grid->setFocus();
        press(Qt::Key_Tab);
        const int from = grid->currentColumn();
        press(row.key, row.modifiers);
        EXPECT_EQ(pages().currentIndex(), 1);
        EXPECT_EQ(focusName(), u"DBGrid1"_s);
        EXPECT_EQ(grid->currentColumn(), from + row.step);
    }
}

// Keeps what the style was last told about each column title it drew.
class TitleRecorder : public QProxyStyle {
public:
    TitleRecorder()
        : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // Only CE_Header draws with a header option here; anything else passes straight through to
        // the wrapped style.
        if (const auto* title = qstyleoption_cast<const QStyleOptionHeader*>(option);
            title && element == CE_Header)
            titles[title->section] = *title;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl is const; an entry is replaced at each repaint of its section.
    mutable QHash<int, QStyleOptionHeader> titles;
};

// The recorder is given the header as parent because setStyle does not take ownership; it is then
// deleted with the header.
TEST_F(Grid, ColumnTitlesAreHotUnderThePointerPressedWhileDownAndLeftAligned) {
    openWithNames({u"A"_s, u"B"_s});
    QHeaderView* header = grid->horizontalHeader();
    auto* recorder = new TitleRecorder;
    recorder->setParent(header);
    header->setStyle(recorder);
    // A point 5 pixels into section 1, at half the header's height.
    const QPoint title(header->sectionViewportPosition(1) + 5, header->height() / 2);
    // Repaints at once so the recorder holds the states of that moment; a section never drawn
    // yields a default option with no state set.
    const auto seen = [&](int section) {
        header->viewport()->repaint();
        return recorder->titles.value(section);
    };

    QTest::mouseMove(header->viewport(), title);
    EXPECT_TRUE(seen(1).state & QStyle::State_MouseOver) << "hot under the pointer";
    EXPECT_FALSE(seen(0).state & QStyle::State_MouseOver);
    // Moving right by section 1's width lands the same distance into section 2.
    QTest::mouseMove(header->viewport(), title + QPoint(header->sectionSize(1), 0));
    EXPECT_FALSE(seen(1).state & QStyle::State_MouseOver) << "the next title is hot instead";
    EXPECT_TRUE(seen(2).state & QStyle::State_MouseOver);
    QTest::mouseMove(header->viewport(), title);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, title);
    EXPECT_TRUE(seen(1).state & QStyle::State_Sunken) << "pressed while the button is down";
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, title);
    EXPECT_FALSE(seen(1).state & QStyle::State_Sunken);
    // Neither the current column nor the current record moves after a click on a title.
    EXPECT_EQ(grid->currentColumn(), 0) << "a title click does nothing";
    EXPECT_EQ(data().recNo(), 1);
    EXPECT_EQ(seen(1).textAlignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// Finds the first column that ends past the viewport's right edge, then clicks 2 pixels in from
// that edge on two rows.
TEST_F(Grid, ClickedColumnScrollsWholeIntoViewFromAColumnEdge) {
    openWithNames({u"A"_s, u"B"_s});
    const int width = grid->viewport()->width();
    int column = 0;
    while (grid->columnViewportPosition(column) + grid->columnWidth(column) <= width)
        ++column;
    ASSERT_LT(grid->columnViewportPosition(column), width) << "a column is partly hidden";
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row);
        // Scrolling back to the left before each click makes both rows start from the same partly
        // hidden column.
        grid->horizontalScrollBar()->setValue(0);
        const int y = grid->visualRect(grid->model()->index(row, 0)).center().y();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(width - 2, y));
        EXPECT_EQ(grid->currentColumn(), column);
        const int left = grid->columnViewportPosition(column);
        EXPECT_GE(left, 0);
        EXPECT_LE(left + grid->columnWidth(column), width) << "wholly in view";
        // The scroll stops on a column boundary, so no column is cut at the left.
        EXPECT_EQ(grid->columnViewportPosition(grid->columnAt(0)), 0)
            << "the left edge is a column's edge";
    }
}

} // namespace
} // namespace zimbrel::test

namespace zimbrel::test {
namespace {

// What a user sees of the layout: each page's controls lie wholly on the
// page without covering one another, each caption stands just over its input,
// and the inputs of a row line up.
class PageLayout : public MainWindowTest, public testing::WithParamInterface<int> {};

// Checks the page's direct children only, at least six; each must lie inside the page, and each
// pair is compared once for overlap.
TEST_P(PageLayout, ControlsLieOnThePageWithoutCoveringOneAnother) {
    pages().setCurrentIndex(GetParam());
    QWidget* page = pages().currentWidget();
    const QList<QWidget*> controls =
        page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_GE(controls.size(), 6);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* control = controls[i];
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(page->rect().contains(control->geometry()));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(control->geometry().intersects(controls[j]->geometry()))
                << controls[j]->objectName().toStdString();
    }
}

// Page 0 is named Cadastro and page 1 Listagem.
INSTANTIATE_TEST_SUITE_P(Pages, PageLayout, testing::Values(0, 1), [](const auto& info) {
    return info.param == 0 ? "Cadastro" : "Listagem";
});

TEST_F(MainWindowTest, EachCaptionStandsJustOverItsInput) {
    // Each caption and the input it names.
    const std::pair<const char16_t*, const char16_t*> captions[] = {
        {u"Label9", u"DBEdit1"},     {u"Label2", u"DBEdit2"},     {u"Label3", u"DBEdit3"},
        {u"Label4", u"DBEdit4"},     {u"Label5", u"DBEdit5"},     {u"Label6", u"DBEdit6"},
        {u"Label7", u"DBComboBox1"}, {u"Label8", u"DBComboBox2"}, {u"Label1", u"txtBuscar"},
    };
    for (const auto& [captionName, inputName] : captions) {
        const QRect caption = child(QString::fromUtf16(captionName))->geometry();
        const QRect input = child(QString::fromUtf16(inputName))->geometry();
        SCOPED_TRACE(QString::fromUtf16(captionName).toStdString());
        // The caption's bottom lies at most 10 pixels above the input's top, and the two overlap
        // horizontally.
        EXPECT_LE(caption.bottom(), input.top());
        EXPECT_GE(caption.bottom(), input.top() - 10);
        EXPECT_LT(caption.left(), input.right());
        EXPECT_GT(caption.right(), input.left());
    }
}

TEST_F(MainWindowTest, InputsOfARowLineUp) {
    // The inputs of each row must share the top and height of the row's first input.
    const QStringList rows[] = {
        {u"DBEdit1"_s, u"DBEdit2"_s},
        {u"DBEdit4"_s, u"DBEdit5"_s, u"DBEdit6"_s, u"DBComboBox1"_s, u"DBComboBox2"_s},
    };
    for (const QStringList& row : rows) {
        const QRect first = child(row.first())->geometry();
        for (const QString& name : row) {
            EXPECT_EQ(child(name)->y(), first.y()) << name.toStdString();
            EXPECT_EQ(child(name)->height(), first.height()) << name.toStdString();
        }
    }
}

TEST_F(MainWindowTest, CaptionSizeAndFrame) {
    EXPECT_EQ(m_form->windowTitle(), u"Cadastro de Zimbrel - Vantoro Revizerodi"_s);
    // The window has a fixed starting size and no minimise or maximise button.
    EXPECT_EQ(m_form->size(), QSize(752, 486));
    const Qt::WindowFlags flags = m_form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(pages().tabText(0), u"Cadastro"_s);
    EXPECT_EQ(pages().tabText(1), u"Listagem"_s);
    EXPECT_EQ(pages().currentIndex(), 0);

    // After growing to 900 by 600 the pages take the new width but keep a height of 417, and the
    // navigator keeps its place and size.
    m_form->resize(900, 600);
    EXPECT_EQ(pages().geometry(), QRect(0, 0, 900, 417)) << "the pages follow the width only";
    EXPECT_EQ(child(u"DBNavigator1"_s)->geometry(), QRect(8, 423, 720, 55));
}

TEST_F(MainWindowTest, ComboBoxesOfferTheirEntriesInOrder) {
    auto* schoolYear = child<QComboBox>(u"DBComboBox1"_s);
    QStringList entries;
    for (int i = 0; i < schoolYear->count(); ++i)
        entries << schoolYear->itemText(i);
    EXPECT_EQ(entries, (QStringList{u"Escolinha"_s, u"Pré Escola"_s, u"1º Ano"_s, u"2º Ano"_s,
                                    u"3º Ano"_s, u"4º Ano"_s, u"5º Ano"_s, u"6º Ano"_s, u"7º Ano"_s,
                                    u"8º Ano"_s, u"9º Ano"_s}));
    // Eleven school years are offered, eight of them visible at once.
    EXPECT_EQ(schoolYear->maxVisibleItems(), 8);
    auto* sex = child<QComboBox>(u"DBComboBox2"_s);
    EXPECT_EQ(sex->itemText(0), u"Masculino"_s);
    EXPECT_EQ(sex->itemText(1), u"Feminino"_s);
}

TEST_F(MainWindowTest, NavigatorHintsAndNoFocus) {
    // Indexed by int(button), so the table follows the button enum's values.
    const char16_t* hints[] = {u"Primeiro Registro", u"Registro Anterior", u"Próximo Registro",
                               u"Último Registro",   u"Incluir Registro",  u"Excluir Registro",
                               u"Editar Registro",   u"Gravar Registro",   u"Cancela Editar",
                               u"Atualiza Dados"};
    auto* navigator = child<RecordNavigator>(u"DBNavigator1"_s);
    for (NavigatorButton button : allNavigatorButtons) {
        QToolButton* tool = navigator->button(button);
        EXPECT_EQ(tool->toolTip(), QString::fromUtf16(hints[int(button)]));
        EXPECT_EQ(tool->size(), QSize(72, 55));
        // No button takes focus, so clicking one leaves the focus in the input being typed into.
        EXPECT_EQ(tool->focusPolicy(), Qt::NoFocus);
    }
}

} // namespace
} // namespace zimbrel::test

namespace zimbrel::test {
namespace {

// Builds two windows one after the other on the same data file, which is removed first so only
// this session's records are in it.
TEST(Session, PostedChildrenAreThereAtTheNextStartAndUnpostedAreNot) {
    QFile::remove(dataFilePath());
    {
        zimbrel::MainWindow form;
        form.show();
        auto* name = form.findChild<QLineEdit*>(u"DBEdit1"_s);
        name->setFocus();
        QTest::keyClicks(name, u"bia"_s);
        auto* navigator = form.findChild<RecordNavigator*>(u"DBNavigator1"_s);
        QTest::mouseClick(navigator->button(NavigatorButton::Post), Qt::LeftButton);
        QTest::mouseClick(navigator->button(NavigatorButton::Insert), Qt::LeftButton);
        QTest::keyClicks(name, u"caio"_s);
        // The inner block ends here, destroying the first window with "caio" typed but never
        // posted.
        form.closeRegister();
    }
    zimbrel::MainWindow again;
    const auto* data = again.findChild<Register*>(u"cdsZimbrel"_s);
    // The second window reads only BIA, the one posted record, and has no pending change.
    ASSERT_EQ(data->recordCount(), 1);
    EXPECT_EQ(data->record(0)[0], u"BIA"_s);
    EXPECT_FALSE(data->isChanged());
}

} // namespace
} // namespace zimbrel::test
