/*
 * Checks the text helpers behind the program's error messages and the two message boxes built from
 * them. Table-driven suites feed cases to applicationTitle and standardErrorText, a single test
 * fixes the startupErrorText layout, and another walks a nested exception down to its innermost
 * message and kind. The box tests in zimbrel::test answer each box through answerNextBox and
 * compare the caption, text and buttons it recorded.
 */
#include "app/ErrorText.h"

#include "ModalBox.h"
#include "app/ErrorBoxes.h"
#include "register/DatabaseError.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {
namespace {

// One executable path and the title expected from it; name becomes the generated test's suffix.
struct TitleCase {
    const char* name;
    QString path;
    QString title;
};

// Only the first letter's case is kept: an all-capitals name is lowered after it, and everything
// from the first dot on is dropped.
const TitleCase titleCases[] = {
    {"Capitalised", u"/opt/Zimbrel"_s, u"Zimbrel"_s},
    {"AllCapitalsKeepsOnlyTheFirst", u"C:/Programas/ZIMBREL.EXE"_s, u"Zimbrel"_s},
    {"LowerCase", u"/usr/bin/zimbrel"_s, u"zimbrel"_s},
    {"CutAtFirstDot", u"/x/Zimbrel.v2.exe"_s, u"Zimbrel"_s},
};

class ApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, FollowsTheExecutableName) {
    EXPECT_EQ(applicationTitle(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Names, ApplicationTitle, testing::ValuesIn(titleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A message and the text the standard box is expected to show.
struct FullStopCase {
    const char* name;
    QString message;
    QString shown;
};

// A full stop is added after a letter, a digit or a question mark, including a non-ASCII letter.
// Text ending in '.', '!', ')' or a space is left alone, and so is the empty string.
const FullStopCase fullStopCases[] = {
    {"Letter", u"Field 'sexo' not found"_s, u"Field 'sexo' not found."_s},
    {"Digit", u"Error 42"_s, u"Error 42."_s},
    {"QuestionMark", u"Delete record?"_s, u"Delete record?."_s},
    {"FullStop", u"Done."_s, u"Done."_s},
    {"Exclamation", u"Stop!"_s, u"Stop!"_s},
    {"Parenthesis", u"(none)"_s, u"(none)"_s},
    {"Space", u"Trailing "_s, u"Trailing "_s},
    {"Empty", u""_s, u""_s},
    {"NonAsciiLetter", u"Arquivo não encontrado: ção"_s, u"Arquivo não encontrado: ção."_s},
};

class StandardErrorText : public testing::TestWithParam<FullStopCase> {};

TEST_P(StandardErrorText, AddsAFullStopAfterCharactersPastTheDot) {
    EXPECT_EQ(standardErrorText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, StandardErrorText, testing::ValuesIn(fullStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The address is written as sixteen upper-case hex digits, lines end in CR LF, and a message that
// already ends in a full stop gets no second one.
TEST(StartupErrorText, FollowsTheApplicationErrorLayout) {
    EXPECT_EQ(
        startupErrorText(u"DatabaseError"_s, u"Zimbrel"_s, 0x4A2F10, u"Field 'sexo' not found"_s),
        u"Exception DatabaseError in module Zimbrel at 00000000004A2F10.\r\n"
        u"Field 'sexo' not found.\r\n"_s);
    EXPECT_EQ(startupErrorText(u"E"_s, u"Z"_s, 0, u"Ends."_s),
              u"Exception E in module Z at 0000000000000000.\r\nEnds.\r\n"_s);
}

TEST(InnermostError, IsTheDeepestNestedOne) {
    // std::throw_with_nested wraps the DatabaseError inside a runtime_error, so the caught outer
    // error holds the inner one as its nested exception.
    try {
        try {
            throw DatabaseError(u"Cannot open file \"x\". Permission denied"_s);
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (const std::exception& error) {
        EXPECT_EQ(innermostMessage(error), u"Cannot open file \"x\". Permission denied"_s);
        EXPECT_EQ(innermostKind(error), u"DatabaseError"_s);
    }
    // An exception with nothing nested gives its own what() text.
    EXPECT_EQ(innermostMessage(std::runtime_error("plain")), u"plain"_s);
}

} // namespace
} // namespace zimbrel

namespace zimbrel::test {
namespace {

TEST(ErrorBoxes, StandardBoxIsCaptionedWithTheTitleAndShowsTheInnermostMessage) {
    // The answer accepts the box so that showStandardError returns; seen then holds what the box
    // showed.
    const auto seen = answerNextBox([](QMessageBox& box) { box.accept(); });
    showStandardError(nullptr, DatabaseError(u"Field 'sexo' not found"_s));
    EXPECT_EQ(seen->title, QApplication::applicationName());
    EXPECT_EQ(seen->text, u"Field 'sexo' not found."_s);
    EXPECT_EQ(seen->buttons, QStringList{u"OK"_s});
}

TEST(ErrorBoxes, StartupBoxIsApplicationError) {
    const auto seen = answerNextBox([](QMessageBox& box) { box.accept(); });
    // The box's text starts with the startup layout, so the message ends with the added full stop
    // and CR LF.
    showStartupError(DatabaseError(u"Damaged data packet at line 1"_s), nullptr);
    EXPECT_EQ(seen->title, u"Application Error"_s);
    EXPECT_TRUE(seen->text.startsWith(u"Exception DatabaseError in module "_s))
        << seen->text.toStdString();
    EXPECT_TRUE(seen->text.endsWith(u".\r\nDamaged data packet at line 1.\r\n"_s));
}

} // namespace
} // namespace zimbrel::test
