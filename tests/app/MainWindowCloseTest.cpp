/*
 * Closes the shown main window while a newly typed child is pending and checks the save question,
 * each way of answering it, and the cases where nothing is asked. The fixture opens the register
 * with one child named ANA, and typeNewChild starts an insert and types a name into DBEdit1
 * without posting. Each test arms answerNextBox before calling close, since the question is modal
 * and shows up during that call. names reads every record's first field so that the outcome can be
 * compared after the answer.
 */
#include "ModalBox.h"
#include "ShownMainWindow.h"
#include "app/RecordNavigator.h"
#include "register/ChildRecord.h"
#include "register/DatabaseError.h"
#include "register/Register.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// Matches a button's text exactly, so the '&' of a mnemonic is part of the name; returns null when
// no button matches.
QAbstractButton* buttonNamed(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

class ClosingTheWindow : public ShownMainWindow {
protected:
    void SetUp() override {
        ShownMainWindow::SetUp();
        data().open(childFields(), {Record{u"ANA"_s}});
    }

    Register& data() const { return *child<Register>(u"cdsZimbrel"_s); }

    void clickNavigator(NavigatorButton button) {
        QTest::mouseClick(child<RecordNavigator>(u"DBNavigator1"_s)->button(button),
                          Qt::LeftButton);
    }

    // A new child typed into the name and left there, not handed over.
    void typeNewChild() {
        // Insert leaves the register in the Inserting state until the name is posted or dropped.
        clickNavigator(NavigatorButton::Insert);
        auto* name = child<QLineEdit>(u"DBEdit1"_s);
        name->setFocus();
        // Typed in lower case; the field keeps it as BIA, as the answer cases expect.
        QTest::keyClicks(name, u"bia"_s);
    }

    QStringList names() const {
        QStringList names;
        for (int i = 0; i < data().recordCount(); ++i)
            names << data().record(i)[0];
        return names;
    }
};

// The answer only rejects the box, so the window is not meant to close here; the test checks only
// what the question showed.
TEST_F(ClosingTheWindow, AsksInPortugueseWithSimNaoAndCancelar) {
    typeNewChild();
    const auto seen = answerNextBox([](QMessageBox& box) { box.reject(); });
    m_form->close();
    EXPECT_EQ(seen->objectName, u"saveChangesBox"_s);
    EXPECT_EQ(seen->title, QApplication::applicationName());
    EXPECT_EQ(seen->text, u"Gravar as alterações da criança em edição?"_s);
    EXPECT_EQ(seen->buttons, (QStringList{u"Sim"_s, u"Não"_s, u"Cancelar"_s}));
}

// closes is what close() must return and the reverse of the window's visibility afterwards; names
// and state are read after the answer.
struct AnswerCase {
    const char* name;
    std::function<void(QMessageBox&)> answer;
    bool closes;
    QStringList names; // posted once the answer is taken
    DatasetState state;
};

// Return picks Sim, the default; Escape and closing the box count as Cancelar. Both cases that
// post BIA list it first, ahead of ANA. Every refusal keeps the insert open.
const AnswerCase answerCases[] = {
    {"SimSavesAndCloses",
     [](QMessageBox& box) { buttonNamed(box, u"&Sim"_s)->click(); },
     true,
     {u"BIA"_s, u"ANA"_s},
     DatasetState::Browsing},
    {"EnterMeansSim",
     [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
     true,
     {u"BIA"_s, u"ANA"_s},
     DatasetState::Browsing},
    {"NaoDropsAndCloses",
     [](QMessageBox& box) { buttonNamed(box, u"&Não"_s)->click(); },
     true,
     {u"ANA"_s},
     DatasetState::Browsing},
    {"CancelarKeepsTheWindowAndTheChange",
     [](QMessageBox& box) { buttonNamed(box, u"Cancelar"_s)->click(); },
     false,
     {u"ANA"_s},
     DatasetState::Inserting},
    {"EscapeMeansCancelar",
     [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
     false,
     {u"ANA"_s},
     DatasetState::Inserting},
    {"CloseBoxMeansCancelar",
     [](QMessageBox& box) { box.close(); },
     false,
     {u"ANA"_s},
     DatasetState::Inserting},
};

class Answer : public ClosingTheWindow, public testing::WithParamInterface<AnswerCase> {};

TEST_P(Answer, DecidesWhatBecomesOfTheTypedChildAndTheWindow) {
    typeNewChild();
    const auto seen = answerNextBox(GetParam().answer);
    EXPECT_EQ(m_form->close(), GetParam().closes);
    EXPECT_EQ(m_form->isVisible(), !GetParam().closes);
    EXPECT_EQ(names(), GetParam().names);
    EXPECT_EQ(data().state(), GetParam().state);
    // The window stayed open, so the typed name must still be in the editor, shown in capitals.
    if (!GetParam().closes) {
        EXPECT_EQ(child<QLineEdit>(u"DBEdit1"_s)->text(), u"BIA"_s) << "the typing stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, Answer, testing::ValuesIn(answerCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct QuietCase {
    const char* name;
    std::optional<NavigatorButton> press;
};

// Starting an edit or an insert without typing anything leaves nothing to save.
const QuietCase quietCases[] = {
    {"Browsing", std::nullopt},
    {"EditUntouched", NavigatorButton::Edit},
    {"InsertUntouched", NavigatorButton::Insert},
};

class NothingPending : public ClosingTheWindow, public testing::WithParamInterface<QuietCase> {};

TEST_P(NothingPending, ClosesWithoutAsking) {
    if (GetParam().press)
        clickNavigator(*GetParam().press);
    // For the scope of the test, any box would be a failure.
    const NoBoxExpected none;
    EXPECT_TRUE(m_form->close());
    EXPECT_EQ(names(), QStringList{u"ANA"_s});
}

INSTANTIATE_TEST_SUITE_P(States, NothingPending, testing::ValuesIn(quietCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClosingTheWindow, SaveThatFailsIsReportedAndTheWindowStays) {
    typeNewChild();
    std::optional<ExpectedBox> error;
    // The answer arms the failure and the expected error box before clicking Sim, because the save
    // and its error box both happen inside that click.
    const auto question = answerNextBox([this, &error](QMessageBox& box) {
        // From here on the name cannot be handed over.
        QObject::connect(&data(), &Register::handOverRequested,
                         [] { throw DatabaseError(u"Field 'nome' cannot be modified"_s); });
        error.emplace([](QMessageBox& shown) { shown.accept(); }, 10000);
        buttonNamed(box, u"&Sim"_s)->click();
    });
    // A failed save keeps the window open, reports the error in the standard box and leaves the
    // insert in progress.
    EXPECT_FALSE(m_form->close());
    EXPECT_TRUE(m_form->isVisible());
    ASSERT_TRUE(error);
    EXPECT_EQ((*error)->objectName, u"standardErrorBox"_s);
    EXPECT_EQ((*error)->text, u"Field 'nome' cannot be modified."_s);
    EXPECT_EQ(data().state(), DatasetState::Inserting);
}

} // namespace
} // namespace zimbrel::test
