/*
 * Checks the helpers of ModalBox.h: a box that comes is read and answered, an expected box that
 * never comes fails the test, and a box where none was expected fails the test and is closed.
 */
#include "ModalBox.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

TEST(ModalBox, BoxThatComesIsAnsweredAndRead) {
    const auto seen = answerNextBox([](QMessageBox& box) { box.accept(); });
    QMessageBox(QMessageBox::Information, u"Título"_s, u"Texto"_s, QMessageBox::Ok).exec();
    EXPECT_EQ(seen->title, u"Título"_s);
    EXPECT_EQ(seen->text, u"Texto"_s);
    EXPECT_EQ(seen->buttons, QStringList{u"OK"_s});
}

TEST(ModalBox, BoxThatNeverComesFailsTheTestThatExpectedIt) {
    // EXPECT_NONFATAL_FAILURE catches the failure that ExpectedBox's destructor adds when no box
    // has come after 100 ms, so this test itself passes.
    EXPECT_NONFATAL_FAILURE(
        { const auto seen = answerNextBox([](QMessageBox& box) { box.accept(); }, 100); },
        "a message box was expected");
}

TEST(ModalBox, BoxWhereNoneWasExpectedFailsTheTestAndIsClosed) {
    EXPECT_NONFATAL_FAILURE(
        {
            const NoBoxExpected none;
            QMessageBox(QMessageBox::Question, u"Título"_s, u"Pergunta?"_s, QMessageBox::Ok).exec();
        },
        "no message box was expected, but one asked: Pergunta?");
}

} // namespace
} // namespace zimbrel::test
