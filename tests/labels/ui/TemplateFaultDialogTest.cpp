/*
 * Checks that TemplateFaultDialog's question about a template error turns each way of closing the
 * message box into an answer. Each case arms answerNextBox with an action on the box, then calls
 * askAboutFault with one error text and compares the returned answer, the title, the text with its
 * added question line and the three button captions.
 */
#include "labels/ui/TemplateFaultDialog.h"

#include "tests/app/ModalBox.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

using Answer = TemplateFaultHandler::Answer;

// Matches the raw caption including its '&' mnemonic marker, as the button holds it; returns null
// when no button matches.
QAbstractButton* buttonNamed(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

struct AnswerCase {
    const char* name;
    std::function<void(QMessageBox&)> act;
    Answer expected;
};

// Enter takes Ignore as the default button; Escape and closing the window both count as Cancel.
const AnswerCase answerCases[] = {
    {"IgnoreButton", [](QMessageBox& box) { buttonNamed(box, u"&Ignorar"_s)->click(); },
     Answer::Ignore},
    {"CancelButton", [](QMessageBox& box) { buttonNamed(box, u"Cancelar"_s)->click(); },
     Answer::Cancel},
    {"IgnoreAllButton", [](QMessageBox& box) { buttonNamed(box, u"Ignorar &tudo"_s)->click(); },
     Answer::IgnoreAll},
    {"EnterTakesTheDefault", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
     Answer::Ignore},
    {"EscapeCancels", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
     Answer::Cancel},
    {"CloseBoxCancels", [](QMessageBox& box) { box.close(); }, Answer::Cancel},
};

class TemplateFaultDialogAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(TemplateFaultDialogAnswer, GivesTheButtonsMeaning) {
    const auto seen = answerNextBox(GetParam().act);
    TemplateFaultDialog dialog;
    EXPECT_EQ(
        dialog.askAboutFault(u"Error reading ppLabel1.Shadow: Property Shadow does not exist"_s),
        GetParam().expected);
    EXPECT_EQ(seen->title, u"Erro lendo a matriz"_s);
    EXPECT_EQ(seen->text, u"Error reading ppLabel1.Shadow: Property Shadow does not exist\n"
                          u"Ignorar o erro e continuar?"_s);
    // The captions seen here come without '&', unlike the ones clicked in the cases.
    EXPECT_EQ(seen->buttons, (QStringList{u"Ignorar"_s, u"Cancelar"_s, u"Ignorar tudo"_s}));
}

INSTANTIATE_TEST_SUITE_P(Dialog, TemplateFaultDialogAnswer, testing::ValuesIn(answerCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel::test
