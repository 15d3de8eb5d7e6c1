/*
 * Drives the whole PreviewWindow through the PreviewTest fixture. It covers the title and status,
 * the toolbar's commands, moving between pages by commands, keys and the page field, zoom, and the
 * four page displays. It also covers production beyond the first step, closing while pages are
 * still being made, errors, and printing from the preview. Most tests open numbered children (ten
 * to a page), settle, act through named actions, keys or typed fields, and read the result from
 * the view, the status label, the fields and the actions' states. Table-driven cases run one after
 * another on the same window, so each case starts where the one before it left off.
 */
#include "PreviewFixture.h"
#include "labels/ui/PrintPreview.h"
#include "tests/labels/ReaderTools.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The order of this list is the order of the digits that navigationState returns.
const QStringList navigation{u"firstPageCommand"_s, u"previousPageCommand"_s, u"nextPageCommand"_s,
                             u"lastPageCommand"_s};

// Which of first, previous, next and last page are enabled, as "1100".
QString navigationState(const std::function<QAction*(const QString&)>& command) {
    QString state;
    for (const QString& name : navigation)
        state += command(name)->isEnabled() ? u'1' : u'0';
    return state;
}

// 25 children make three pages. The window opens on page 1, with whole-page zoom and single-page
// display checked.
TEST_F(PreviewTest, ShowsTheFirstPageAndTheCount) {
    openAndSettle(25);
    EXPECT_EQ(m_window->windowTitle(), u"Visualizando impressão"_s);
    EXPECT_TRUE(m_window->isModal());
    EXPECT_EQ(m_window->producer().pages().size(), 3);
    EXPECT_EQ(status(), u"Página 1 de 3"_s);
    EXPECT_EQ(closeText(), u"Fechar"_s);
    EXPECT_EQ(child<QLineEdit>(u"pageNumberField"_s)->text(), u"1"_s);
    EXPECT_TRUE(command(u"wholePageCommand"_s)->isChecked());
    EXPECT_TRUE(command(u"singlePageCommand"_s)->isChecked());
    EXPECT_EQ(child<QLabel>(u"previewStatus"_s)->width(), 275);
}

// Only named actions that have a tooltip are counted, so separators are left out, and visible and
// hidden actions are listed apart in toolbar order.
TEST_F(PreviewTest, ToolBarHoldsTheCommandsInOrderWithTheirHints) {
    openAndSettle(5);
    QStringList shown;
    QStringList hidden;
    for (QAction* action : child<QToolBar>(u"previewToolBar"_s)->actions()) {
        if (action->isSeparator() || action->toolTip().isEmpty() || action->objectName().isEmpty())
            continue;
        (action->isVisible() ? shown : hidden).append(action->toolTip());
    }
    EXPECT_EQ(shown,
              (QStringList{u"Imprimir"_s, u"Exibir a barra de busca de texto"_s,
                           u"Página inteira"_s, u"Largura da página"_s, u"100 %"_s,
                           u"Primeira página"_s, u"Página anterior"_s, u"Próxima página"_s,
                           u"Ultima página"_s, u"Página única"_s, u"Página contínua"_s,
                           u"Página dupla"_s, u"Página contínua Página dupla"_s, u"Fechar"_s}));
    EXPECT_EQ(hidden, (QStringList{u"Email"_s, u"Procurar"_s}));
    EXPECT_TRUE(command(u"printCommand"_s)->isEnabled());
    // Toggling text search switches its tooltip to the wording for hiding the bar.
    trigger(u"textSearchCommand"_s);
    EXPECT_EQ(command(u"textSearchCommand"_s)->toolTip(), u"Esconder a barra de busca de texto"_s);
}

struct MoveCase {
    const char* name;
    std::function<void(PreviewTest&)> move;
    int page;
    const char* navigation; // first, previous, next, last enabled
};

// Through one series of moves over three pages.
const MoveCase moveCases[] = {
    {"Start", [](PreviewTest&) {}, 1, "0011"},
    {"Next", [](PreviewTest& t) { t.trigger(u"nextPageCommand"_s); }, 2, "1111"},
    {"CtrlPageDown", [](PreviewTest& t) { t.press(Qt::Key_PageDown, Qt::ControlModifier); }, 3,
     "1100"},
    {"NextOnTheLast", [](PreviewTest& t) { t.trigger(u"nextPageCommand"_s); }, 3, "1100"},
    {"CtrlPageUp", [](PreviewTest& t) { t.press(Qt::Key_PageUp, Qt::ControlModifier); }, 2, "1111"},
    {"CtrlHome", [](PreviewTest& t) { t.press(Qt::Key_Home, Qt::ControlModifier); }, 1, "0011"},
    {"CtrlEnd", [](PreviewTest& t) { t.press(Qt::Key_End, Qt::ControlModifier); }, 3, "1100"},
    {"Previous", [](PreviewTest& t) { t.trigger(u"previousPageCommand"_s); }, 2, "1111"},
    {"First", [](PreviewTest& t) { t.trigger(u"firstPageCommand"_s); }, 1, "0011"},
    {"Last", [](PreviewTest& t) { t.trigger(u"lastPageCommand"_s); }, 3, "1100"},
};

// Each case starts on the page the previous case reached. NextOnTheLast stays on page 3 because
// there is no page 4, and the buttons then read 1100. The status shows "de 3" because all pages
// are already known.
TEST_F(PreviewTest, CommandsFollowThePageThroughASeriesOfMoves) {
    openAndSettle(25);
    for (const MoveCase& move : moveCases) {
        move.move(*this);
        EXPECT_EQ(pageInView(), move.page) << move.name;
        EXPECT_EQ(navigationState([this](const QString& name) { return command(name); }),
                  QString::fromLatin1(move.navigation))
            << move.name;
        EXPECT_EQ(status(), u"Página %1 de 3"_s.arg(move.page)) << move.name;
        EXPECT_EQ(child<QLineEdit>(u"pageNumberField"_s)->text(), QString::number(move.page))
            << move.name;
    }
}

struct FieldCase {
    const char* name;
    const char16_t* typed;
    int expected;
};

// From page 2 of 3.
const FieldCase pageFieldCases[] = {
    {"Letters", u"abc", 2}, {"Negative", u"-3", 1}, {"Zero", u"0", 2},
    {"InRange", u"3", 3},   {"Beyond", u"99", 3},
};

// goToPage(1) puts the view on page 2 before each entry. Letters and zero leave it there, a
// negative number goes to page 1, and a number past the end goes to the last page. The field is
// then rewritten with the page reached.
TEST_F(PreviewTest, PageFieldGoesWhereTheTypedNumberSays) {
    openAndSettle(25);
    for (const FieldCase& field : pageFieldCases) {
        view().goToPage(1);
        typeInto(u"pageNumberField"_s, QString::fromUtf16(field.typed));
        EXPECT_EQ(pageInView(), field.expected) << field.name;
        EXPECT_EQ(child<QLineEdit>(u"pageNumberField"_s)->text(), QString::number(field.expected))
            << field.name;
    }
}

// 0 keeps the zoom in force: the whole page's.
const FieldCase zoomFieldCases[] = {
    {"WithPercentSign", u"150%", 150},
    {"Number", u"150", 150},
    {"Zero", u"0", 0},
    {"Letters", u"abc", 0},
};

// The whole-page zoom is read before anything changes, and each case checks whole page again
// first, so a 0 or an unreadable entry can be seen to keep that zoom. A typed percentage unchecks
// whole page, and the field shows it back with a sign: "150" becomes "150%".
TEST_F(PreviewTest, ZoomFieldTakesAPercentage) {
    openAndSettle(25);
    const int wholePage = view().zoomPercent();
    for (const FieldCase& field : zoomFieldCases) {
        trigger(u"wholePageCommand"_s);
        typeInto(u"zoomField"_s, QString::fromUtf16(field.typed));
        const int expected = field.expected == 0 ? wholePage : field.expected;
        EXPECT_EQ(view().zoomPercent(), expected) << field.name;
        EXPECT_EQ(child<QLineEdit>(u"zoomField"_s)->text(), u"%1%"_s.arg(expected)) << field.name;
        EXPECT_EQ(command(u"wholePageCommand"_s)->isChecked(), field.expected == 0) << field.name;
    }
    trigger(u"actualSizeCommand"_s);
    EXPECT_EQ(view().zoomPercent(), 100);
    trigger(u"pageWidthCommand"_s);
    // Here page width zooms in further than whole page, and choosing it unchecks actual size.
    EXPECT_GT(view().zoomPercent(), wholePage);
    EXPECT_FALSE(command(u"actualSizeCommand"_s)->isChecked());
}

struct DisplayCase {
    const char* command;
    bool sideBySide; // page 2 right of page 1
    bool below;      // page 2, or 3 beside two, under page 1
};

const DisplayCase displayCases[] = {
    {"singlePageCommand", false, false},
    {"continuousCommand", false, true},
    {"twoPagesCommand", true, false},
    {"continuousTwoPagesCommand", true, true},
};

// 35 children make four pages, enough for a second row in the two-page displays. Neighbouring
// pages lie exactly PageView::spacing pixels apart; right() and bottom() are inclusive, hence the
// + 1.
TEST_F(PreviewTest, FourDisplaysPlaceThePages) {
    openAndSettle(35);
    for (const DisplayCase& display : displayCases) {
        trigger(QString::fromLatin1(display.command));
        trigger(u"firstPageCommand"_s);
        const int columns = display.sideBySide ? 2 : 1;
        const QRect first = view().pageRectInViewport(0);
        const QRect second = view().pageRectInViewport(1);
        EXPECT_EQ(second.left() == first.right() + 1 + PageView::spacing, display.sideBySide)
            << display.command;
        // The next row starts at index columns: page 2 in one column, page 3 in two.
        const QRect nextRow = view().pageRectInViewport(columns);
        EXPECT_EQ(nextRow.top() == first.bottom() + 1 + PageView::spacing, display.below)
            << display.command;
        EXPECT_TRUE(command(QString::fromLatin1(display.command))->isChecked());
    }
}

// At 100% in continuous display, PageDown is pressed up to 40 times, until the page in view
// changes. It must become page 2, with the status following it; four pages are known at that
// point.
TEST_F(PreviewTest, ContinuousDisplayFollowsTheScrolling) {
    openAndSettle(35);
    trigger(u"continuousCommand"_s);
    trigger(u"actualSizeCommand"_s);
    view().setFocus();
    for (int i = 0; i < 40 && pageInView() == 1; ++i)
        QTest::keyClick(&view(), Qt::Key_PageDown);
    EXPECT_EQ(pageInView(), 2);
    EXPECT_EQ(status(), u"Página 2 de 4"_s);
}

// 3000 children make 300 pages, but the first step lays out only 100, so the status leaves out the
// total while last page stays enabled. Typing 150 extends production to 200 pages, and last page
// produces all 300, after which the total is shown.
TEST_F(PreviewTest, ProducesFurtherWhenAskedBeyondTheFirstStep) {
    openAndSettle(3000);
    EXPECT_EQ(m_window->producer().pages().size(), 100);
    EXPECT_EQ(status(), u"Página 1"_s);
    EXPECT_TRUE(command(u"lastPageCommand"_s)->isEnabled());
    typeInto(u"pageNumberField"_s, u"150"_s);
    settle();
    EXPECT_EQ(pageInView(), 150);
    EXPECT_EQ(m_window->producer().pages().size(), 200);
    trigger(u"lastPageCommand"_s);
    settle();
    EXPECT_EQ(pageInView(), 300);
    EXPECT_EQ(status(), u"Página 300 de 300"_s);
}

// With no records there is still one blank page, so all four navigation commands are disabled.
TEST_F(PreviewTest, EmptyRegisterShowsOneBlankPage) {
    openAndSettle(0);
    EXPECT_EQ(status(), u"Página 1 de 1"_s);
    EXPECT_EQ(navigationState([this](const QString& name) { return command(name); }), u"0000"_s);
}

// Holding at record 15 keeps production on page two. While it runs, the close command reads
// Cancelar, the cursor waits, and neither close() nor Escape closes the window. The first close
// command cancels: its text becomes Fechar, the commands and fields are disabled, the one finished
// page stays and the cursor is restored. The second close command closes the window.
TEST_F(PreviewTest, CloseIsRefusedWhileProducingThenCancelThenClose) {
    open(300, [](ScriptedRecords& records) { records.holdAtRecord = 15; });
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return m_records->isHeld() && m_window->producer().pages().size() == 1; }));
    EXPECT_EQ(closeText(), u"Cancelar"_s);
    EXPECT_EQ(m_window->cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(command(u"textSearchCommand"_s)->isEnabled());
    m_window->close();
    press(Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());

    trigger(u"closeCommand"_s);
    EXPECT_EQ(closeText(), u"Fechar"_s);
    EXPECT_TRUE(m_window->isVisible());
    for (const QString& name :
         {u"printCommand"_s, u"textSearchCommand"_s, u"wholePageCommand"_s, u"firstPageCommand"_s,
          u"nextPageCommand"_s, u"lastPageCommand"_s, u"singlePageCommand"_s, u"twoPagesCommand"_s})
        EXPECT_FALSE(command(name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(child<QLineEdit>(u"zoomField"_s)->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(u"pageNumberField"_s)->isEnabled());
    EXPECT_EQ(m_window->producer().pages().size(), 1);
    EXPECT_NE(m_window->cursor().shape(), Qt::WaitCursor);

    trigger(u"closeCommand"_s);
    EXPECT_FALSE(m_window->isVisible());
}

// Once production has ended, Escape closes the window.
TEST_F(PreviewTest, EscapeClosesOnceProduced) {
    openAndSettle(5);
    press(Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());
}

// Record 25 fails on the third page. The error reaches the window's callback once, the two pages
// made stay viewable, and close reads Fechar. As after a cancel, next page is disabled even though
// page 2 exists.
TEST_F(PreviewTest, ErrorWhileProducingIsShownAndThePreviewStays) {
    open(300, [](ScriptedRecords& records) { records.failAtRecord = 25; });
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_errors.isEmpty(); }, 20000));
    EXPECT_EQ(m_errors, QStringList{u"Registro ilegível"_s});
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_window->producer().pages().size(), 2);
    EXPECT_EQ(closeText(), u"Fechar"_s);
    EXPECT_FALSE(command(u"nextPageCommand"_s)->isEnabled());
}

// Print from the preview: the dialog's choice goes out laid out anew, and the
// preview stays on its pages.
TEST_F(PreviewTest, PrintWritesThePageInViewToTheFileChosen) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"Etiquetas.pdf"_s);
    openAndSettle(25);
    trigger(u"nextPageCommand"_s);
    QString caption;
    // The print dialog is modal, so this zero-delay callback runs inside the dialog's event loop
    // once the dialog is open. It chooses the current page and printing to a file, fills in the
    // path and accepts.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        dialog->findChild<QRadioButton*>(u"currentPageButton"_s)->setChecked(true);
        dialog->findChild<QGroupBox*>(u"printToFileGroup"_s)->setChecked(true);
        dialog->findChild<QLineEdit*>(u"fileNameField"_s)->setText(path);
        dialog->accept();
    });
    trigger(u"printCommand"_s);
    EXPECT_EQ(caption, u"Imprimir"_s);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u' ').toStdString();
    // The PDF's text is read with readerOutput. One form feed means one page. That page is page 2,
    // which begins with CRIANÇA 10, while child 0 from page 1 is absent.
    const QString text = QString::fromUtf8(readerOutput(u"pdftotext"_s, {path, u"-"_s}));
    EXPECT_EQ(text.count(u'\f'), 1) << "one page";
    EXPECT_TRUE(text.contains(u"CRIANÇA 10"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"CRIANÇA 0\n"_s));
    // Printing leaves the preview's own three pages, and the page it shows, as they were.
    EXPECT_EQ(m_window->producer().pages().size(), 3);
    EXPECT_EQ(pageInView(), 2);
}

// When the source fails at start, printPreview throws to its caller instead of passing the error
// to the error callback, and no modal window is left open.
TEST(PrintPreview, ErrorAtStartClosesThePreviewAndReachesTheCaller) {
    ScriptedRecords records(30);
    records.failAtStart = true;
    QStringList shown;
    EXPECT_THROW(printPreview(builtInDefinition(), records, nullptr,
                              [&](QWidget*, const std::exception& error) {
                                  shown.append(QString::fromStdString(error.what()));
                              }),
                 UserError);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QApplication::activeModalWidget());
}

} // namespace
} // namespace zimbrel::test
