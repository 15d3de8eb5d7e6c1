/*
 * Types, pastes or commits text from an input method into each input of the shown main window and
 * checks that the input holds the cleaned text and that posting stores exactly that. Each case
 * names an input by object name, the field behind it, a value already stored and how the text is
 * entered. focusInput brings the input forward and returns its line edit, enter delivers the text,
 * and the test then posts through the navigator and reads the record back. The search input has no
 * field, so its case stops after the shown text.
 */
#include "ShownMainWindow.h"
#include "app/RecordNavigator.h"
#include "app/RegisterGrid.h"
#include "register/ChildRecord.h"
#include "register/Register.h"

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// The three routes by which text reaches an input, each handled by enter.
enum class Entry { Typed, Pasted, FromInputMethod };

// input is a widget's object name; stored is the field's value before the entry, and shown is the
// text expected afterwards in the input and in the field.
struct InputCase {
    const char* name;
    const char16_t* input;
    int field; // the field edited; -1 for the search
    QString stored;
    Entry entry;
    QString text;
    QString shown;
    bool atStart = false; // entered before the stored text, not after it
};

const QString emoji = u"\U0001F600"_s;

// From these cases, DBEdit1 takes 50 characters and both combo boxes 10. An emoji counts as one
// character, and so does an e followed by a combining acute, which is stored composed as É. The
// grid cell keeps lower case and takes 2 characters. A paste that does not fit is cut at a whole
// character.
const InputCase inputCases[] = {
    {"PastedLineBreaksBecomeSpaces", u"DBEdit1", 0, u""_s, Entry::Pasted,
     u"ana\r\nbia\ncaio\rdeo\u2028eva"_s, u"ANA BIA CAIO DEO EVA"_s},
    {"PastedControlCharactersDropped", u"DBEdit3", 2, u""_s, Entry::Pasted,
     u"a\tb\u0001c\u007Fd\u009Be"_s, u"ABCDE"_s},
    {"ControlCharacterFromAnInputMethodDropped", u"DBEdit2", 1, u""_s, Entry::FromInputMethod,
     u"1\u00072"_s, u"12"_s},
    {"WholeEmojiAfterFortyNineLetters", u"DBEdit1", 0, u""_s, Entry::Typed,
     QString(49, u'a') + emoji, QString(49, u'A') + emoji},
    {"DecomposedAccentIsOneCharacter", u"DBEdit1", 0, u""_s, Entry::Typed,
     QString(49, u'a') + u"e\u0301"_s, QString(49, u'A') + u"\u00C9"_s},
    // As ever: the keystroke does nothing, not even start the edit.
    {"KeystrokePastTheWidthRefused", u"DBEdit1", 0, QString(50, u'A'), Entry::Typed, u"x"_s,
     QString(50, u'A')},
    {"LongPasteCutWithoutHalfCharacters", u"DBEdit1", 0, u""_s, Entry::Pasted,
     QString(49, u'a') + emoji + u"bc"_s, QString(49, u'A') + emoji},
    // What was just pasted gives way, not what stood after it.
    {"PasteBeforeTextCutToFit", u"DBEdit2", 1, u"1"_s, Entry::Pasted, u"23"_s, u"21"_s, true},
    {"GridCellLineBreaksBecomeSpaces", u"DBGrid1", 0, u""_s, Entry::Pasted, u"ana\r\nbia"_s,
     u"ana bia"_s},
    {"GridCellKeepsWholeEmoji", u"DBGrid1", 1, u""_s, Entry::Pasted, u"a"_s + emoji + u"b"_s,
     u"a"_s + emoji},
    {"SchoolYearOnOneLine", u"DBComboBox1", 6, u""_s, Entry::Pasted, u"1º\r\nAno"_s, u"1º Ano"_s},
    {"SchoolYearCutToWidth", u"DBComboBox1", 6, u""_s, Entry::Pasted, u"Pré Escola Municipal"_s,
     u"Pré Escola"_s},
    {"SexKeystrokePastTheWidthRefused", u"DBComboBox2", 7, QString(10, u'x'), Entry::Typed, u"y"_s,
     QString(10, u'x')},
    {"SearchOnOneLineInCapitals", u"txtBuscar", -1, u""_s, Entry::Pasted, u"ana\nmaria\t"_s,
     u"ANA MARIA"_s},
};

// Lets gtest print a case by its name alone in failure messages.
void PrintTo(const InputCase& c, std::ostream* out) {
    *out << c.name;
}

class InputText : public ShownMainWindow, public testing::WithParamInterface<InputCase> {
protected:
    Register& data() const { return *child<Register>(u"cdsZimbrel"_s); }

    // Gives the input the focus as a user would, and returns the line edit
    // that holds its text.
    QLineEdit* focusInput(const QString& name, int field) {
        QWidget* input = child(name);
        // Shows the tab page holding the input first, so it can take the focus.
        child<QTabWidget>(u"PageControl1"_s)->setCurrentWidget(input->parentWidget());
        input->setFocus();
        // A grid cell has no line edit until F2 opens its editor on row 0 in the field's column;
        // the editor then has the focus.
        if (auto* grid = qobject_cast<RegisterGrid*>(input)) {
            grid->setCurrentIndex(grid->model()->index(0, field));
            QTest::keyClick(grid, Qt::Key_F2);
            return qobject_cast<QLineEdit*>(QApplication::focusWidget());
        }
        if (auto* combo = qobject_cast<QComboBox*>(input))
            return combo->lineEdit();
        // Null if the input is none of these, which the test's ASSERT_TRUE catches.
        return qobject_cast<QLineEdit*>(input);
    }

    // Sends the text to whatever has the focus, so focusInput must run first.
    static void enter(Entry entry, const QString& text) {
        QWidget* focus = QApplication::focusWidget();
        switch (entry) {
        case Entry::Typed:
            // A key a character, as a keyboard sends them.
            for (const char32_t character : text.toUcs4())
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown,
                                    QString::fromUcs4(&character, 1), Qt::NoModifier);
            break;
        // Ctrl+V reads the clipboard, so the text is placed there before the keystroke.
        case Entry::Pasted:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            break;
        // A commit string reaches the widget without any key event, so control characters bypass
        // key filtering.
        case Entry::FromInputMethod: {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(focus, &event);
            break;
        }
        }
    }
};

TEST_P(InputText, WhatTheInputShowsIsWhatTheFieldKeeps) {
    const InputCase& c = GetParam();
    // A single record with an empty value in every field except the one edited, which starts as
    // the case's stored value.
    Record record(childFields().size());
    if (c.field >= 0)
        record[c.field] = c.stored;
    data().open(childFields(), {record});
    QLineEdit* editor = focusInput(QString::fromUtf16(c.input), c.field);
    ASSERT_TRUE(editor);
    // Puts the cursor where the case enters its text: Home for atStart, End otherwise.
    QTest::keyClick(QApplication::focusWidget(), c.atStart ? Qt::Key_Home : Qt::Key_End);
    enter(c.entry, c.text);
    const QString shown = editor->text();
    EXPECT_EQ(shown, c.shown);
    if (c.field < 0)
        return;
    // When the input refused the entry whole, the shown text still equals the stored value and the
    // register must stay in Browsing.
    EXPECT_EQ(data().state(), shown == c.stored ? DatasetState::Browsing : DatasetState::Editing)
        << "an entry refused whole starts no edit";
    // Posting through the navigator ends the edit, so the record read next is the one stored.
    QTest::mouseClick(child<RecordNavigator>(u"DBNavigator1"_s)->button(NavigatorButton::Post),
                      Qt::LeftButton);
    EXPECT_EQ(data().record(0)[c.field], shown);
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputText, testing::ValuesIn(inputCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel::test
