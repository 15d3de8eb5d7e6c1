/*
 * Checks that a pictogram icon is drawn in the palette's button text colour for the normal and
 * disabled modes, at the pixel size each screen scale asks for, while offering only its 16 by 16
 * size.
 */
#include "app/Pictogram.h"

#include <QPalette>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {
namespace {

// Every pixel the shape covers takes the colour; the rest stays clear.
bool drawnIn(const QPixmap& pixmap, const QColor& colour) {
    // Converting to ARGB32 gives every pixel an alpha to test, whatever format the pixmap came in.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    bool covered = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            if (seen.alpha() == 0)
                continue;
            covered = true;
            // rgb() leaves alpha out, so pixels that are only partly covered must still carry
            // exactly the colour.
            if (seen.rgb() != colour.rgb())
                return false;
        }
    }
    // False for a wholly clear pixmap, so an icon that drew nothing does not pass.
    return covered;
}

TEST(Pictogram, TakesTheButtonTextColourOfEachLookAtTheSizeTheScreenNeeds) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(255, 255, 255));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 160, 200));
    const QIcon icon = Pictogram::icon(u":/pictures/nav-insert-16.png"_s, palette);
    const struct {
        qreal screenScale;
        QIcon::Mode mode;
        QColor colour;
        QSize pixels;
    } cases[] = {
        {1.0, QIcon::Normal, {255, 255, 255}, {16, 16}},
        {1.0, QIcon::Disabled, {120, 160, 200}, {16, 16}},
        {2.0, QIcon::Normal, {255, 255, 255}, {32, 32}},
        {2.0, QIcon::Disabled, {120, 160, 200}, {32, 32}},
    };
    for (const auto& row : cases) {
        // A 16 by 16 request at screen scale 2.0 must give a 32 by 32 pixmap, as the cases expect.
        const QPixmap pixmap = icon.pixmap(QSize(16, 16), row.screenScale, row.mode);
        EXPECT_EQ(pixmap.size(), row.pixels) << row.screenScale << " " << row.mode;
        EXPECT_TRUE(drawnIn(pixmap, row.colour)) << row.screenScale << " " << row.mode;
    }
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
}

} // namespace
} // namespace zimbrel
