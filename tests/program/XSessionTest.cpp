#include "XSession.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel::test {
namespace {

// A person's actions follow each other closely: every one must reach the
// server, however soon after the one before it comes.
TEST(XSession, EveryRequestReachesTheServerInQuickSuccession) {
    const XSession x;
    ASSERT_TRUE(x.isRunning());
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(x.xdotool({u"mousemove"_s, QString::number(i), u"10"_s})) << "move " << i;
        // The root window takes no close request, but the request is sent.
        ASSERT_TRUE(x.closeWindow(x.rootWindow())) << "close request " << i;
    }
}

} // namespace
} // namespace zimbrel::test
