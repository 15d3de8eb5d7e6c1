/*
 * Checks which navigator buttons are enabled after a scripted series of register operations. Each
 * case opens a register from names and runs its script. It then reads isNavigatorButtonEnabled for
 * every entry of allNavigatorButtons into a string of '0' and '1', which must equal the case's
 * pattern.
 */
#include "register/NavigatorButtons.h"

#include "RegisterScript.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

struct NavigatorCase {
    const char* name;
    QStringList initial;
    QString script;
    // One character per button, left to right: first prior next last insert
    // delete edit post cancel refresh; '1' enabled.
    const char* enabled;
};

const QStringList abc{u"A"_s, u"B"_s, u"C"_s};

// Example: "Middle" stands on B after one next, so all four moves, insert, delete and edit are on
// while post and cancel are off; refresh is off in every case here.
const NavigatorCase navigatorCases[] = {
    {"OpenedWithRecords", abc, u""_s, "0011111000"},
    {"Middle", abc, u"next"_s, "1111111000"},
    {"AfterNextOnLast", abc, u"next next next"_s, "1100111000"},
    {"Empty", {}, u""_s, "0000101000"},
    {"Editing", abc, u"next edit"_s, "1111110110"},
    {"InsertingInEmpty", {}, u"insert"_s, "0000100110"},
    {"Appending", abc, u"append"_s, "1100110110"},
    {"OnlyRecordDeleted", {u"A"_s}, u"delete"_s, "0000101000"},
    {"Closed", abc, u"close"_s, "0000000000"},
};

class Navigator : public testing::TestWithParam<NavigatorCase> {};

TEST_P(Navigator, ButtonsFollowTheRegister) {
    Register data;
    openWithNames(data, GetParam().initial);
    runScript(data, GetParam().script);
    std::string enabled;
    // The pattern is built in the order of allNavigatorButtons, so the case strings hold only
    // while that list keeps the order given in the field comment.
    for (NavigatorButton button : allNavigatorButtons)
        enabled += isNavigatorButtonEnabled(data, button) ? '1' : '0';
    EXPECT_EQ(enabled, GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(States, Navigator, testing::ValuesIn(navigatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel::test
