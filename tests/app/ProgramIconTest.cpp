/*
 * Checks that the program icon offers its five drawn sizes and that its 256 by 256 image has an
 * alpha channel with a clear top left corner.
 */
#include "app/ProgramIcon.h"

#include <gtest/gtest.h>

namespace zimbrel {
namespace {

TEST(ProgramIcon, ComesInEverySizeItIsDrawnAt) {
    const QIcon icon = ProgramIcon().icon();
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}}));
    const QImage largest = icon.pixmap(QSize(256, 256), 1.0).toImage();
    EXPECT_TRUE(largest.hasAlphaChannel());
    EXPECT_EQ(largest.pixelColor(0, 0).alpha(), 0) << "the corners are clear";
}

} // namespace
} // namespace zimbrel
