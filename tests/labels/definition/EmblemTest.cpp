/*
 * Checks the emblem picture built into the program. Its PNG header must give 220 by 197 pixels and
 * 8-bit colour with alpha, and it must match, pixel for pixel, what drawEmblem paints. Sample
 * pixels must show transparent corners, a blue globe and a white dove.
 */
#include "assets/emblem/EmblemPainter.h"
#include "labels/definition/BuiltInDefinition.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zimbrel::test {
namespace {

TEST(Emblem, IsA220By197EightBitRgbaPng) {
    const QByteArray png = emblemPng();
    // 26 bytes reach the end of the header fields read below.
    ASSERT_GE(png.size(), 26);
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    // After the 8-byte signature and the 4-byte chunk length, the first chunk must be IHDR.
    EXPECT_EQ(png.mid(12, 4), "IHDR");
    const auto byte = [&](int i) {
        return quint8(png[i]);
    };
    // Width and height are big-endian 32-bit numbers in bytes 16 to 19 and 20 to 23.
    EXPECT_EQ((byte(16) << 24) | (byte(17) << 16) | (byte(18) << 8) | byte(19), 220);
    EXPECT_EQ((byte(20) << 24) | (byte(21) << 16) | (byte(22) << 8) | byte(23), 197);
    EXPECT_EQ(byte(24), 8); // bit depth
    EXPECT_EQ(byte(25), 6); // colour with alpha
}

// The committed picture is what its source draws, so neither drifts.
TEST(Emblem, IsWhatItsSourceDraws) {
    const QImage committed = QImage::fromData(emblemPng()).convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = drawEmblem();
    ASSERT_EQ(committed.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = committed.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            // Each channel may differ by up to 8; a pixel beyond that on any channel counts as
            // differing.
            if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 ||
                std::abs(qBlue(a) - qBlue(b)) > 8 || std::abs(qAlpha(a) - qAlpha(b)) > 8)
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(Emblem, WhiteDoveOverBlueGlobeInATransparentSurround) {
    const QImage image = QImage::fromData(emblemPng()).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // The bottom-right pixel of a 220 by 197 image.
    EXPECT_EQ(qAlpha(image.pixel(219, 196)), 0);
    const QRgb globe = image.pixel(60, 150);
    EXPECT_EQ(qAlpha(globe), 255);
    EXPECT_GT(qBlue(globe), qRed(globe) + 60);
    const QRgb dove = image.pixel(110, 110);
    EXPECT_GT(qRed(dove), 240);
    EXPECT_GT(qGreen(dove), 240);
    EXPECT_GT(qBlue(dove), 240);
}

} // namespace
} // namespace zimbrel::test
