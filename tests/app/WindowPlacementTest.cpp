/*
 * Checks desktopCentre against worked placements whose expected points are the desktop's left plus
 * half its width less half the window's width, each half in whole pixels: for 1280 by 1024 and 768
 * by 525 that is 640 - 384 = 256 and 512 - 262 = 250, and a window larger than the desktop sits at
 * 0, 0 rather than at -64, -22.
 */
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

namespace zimbrel {
namespace {

struct PlacementCase {
    const char* name;
    QRect desktop;
    QSize outer;
    QPoint at;
};

const PlacementCase placementCases[] = {
    {"OneScreen", {0, 0, 1280, 1024}, {768, 525}, {256, 250}},
    {"HalvesRoundDown", {0, 0, 1281, 1025}, {769, 526}, {256, 249}},
    {"TwoScreensSideBySide", {0, 0, 3840, 1080}, {768, 525}, {1536, 278}},
    {"ScreenLeftOfPrimary", {-1920, 0, 3840, 1080}, {768, 525}, {-384, 278}},
    {"LargerThanDesktop", {0, 0, 640, 480}, {768, 525}, {0, 0}},
};

class DesktopCentre : public testing::TestWithParam<PlacementCase> {};

TEST_P(DesktopCentre, CentresOnAllScreensTogether) {
    EXPECT_EQ(desktopCentre(GetParam().desktop, GetParam().outer), GetParam().at);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopCentre, testing::ValuesIn(placementCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zimbrel
