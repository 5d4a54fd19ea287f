/*
 * Exercises the painting calls of BitmapData: placing one picture on another with an opacity,
 * tiling through a mask, stretching to the full size, and drawing text. Each test starts from a
 * small target of known colour, paints into it and reads pixels back as unpremultiplied ARGB. The
 * last test also saves its result as a PNG file and removes the file again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "runtime/display/BitmapData.h"
#include "runtime/text/TextLayout.h"

using rt::BitmapData;

TEST(BitmapDataPaint, PaintComposesAtAPlaceAndAnOpacity) {
    BitmapData target(6, 4, true, 0);
    BitmapData red(2, 2, true, 0xFFFF0000);
    target.paint(red, 3, 1, 0.5);
    EXPECT_EQ(target.getPixel32(2, 1), 0u);
    EXPECT_NEAR(static_cast<double>(target.getPixel32(3, 1) >> 24), 128, 1);
    // Half opacity lowers alpha only: read back unpremultiplied, the colour is still full red.
    EXPECT_EQ(target.getPixel32(4, 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(target.getPixel32(5, 3), 0u);
    const uint64_t before = target.version();
    target.paint(red, 0, 0, 7); // no more than fully opaque
    EXPECT_EQ(target.getPixel32(0, 0), 0xFFFF0000u);
    // The version must rise with a paint, so that a holder of an older number can tell that the
    // pixels changed.
    EXPECT_GT(target.version(), before);
}

TEST(BitmapDataPaint, TiledRepeatsThroughTheMask) {
    BitmapData tile(2, 1, true, 0xFFFF0000);
    tile.setPixel32(1, 0, 0xFF0000FF);
    BitmapData mask(8, 2, true, 0);
    mask.fillRect({4, 0, 4, 2}, 0xFF000000);
    BitmapData target(8, 2, true, 0);
    // The tile is two columns wide, red then blue, and one row high. Column 4 shows red (4 % 2 =
    // 0), columns 5 and 7 show blue, and row 1 repeats row 0. The target starts clear, so unmasked
    // pixels stay 0.
    target.paintTiled(tile, mask);
    EXPECT_EQ(target.getPixel32(2, 0), 0u); // the mask is clear there
    EXPECT_EQ(target.getPixel32(4, 1), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(5, 1), 0xFF0000FFu);
    EXPECT_EQ(target.getPixel32(7, 0), 0xFF0000FFu);
}

TEST(BitmapDataPaint, StretchedKeepsItsEdgeColours) {
    BitmapData source(2, 1, false, 0xFFFF0000);
    source.setPixel32(1, 0, 0xFF0000FF);
    // The opaque black background would darken the border if smoothing mixed in anything from
    // beyond the source's edges.
    BitmapData target(40, 10, false, 0xFF000000);
    target.paintStretched(source);
    // The outermost pixels keep the edges' own colours, not faded into black.
    for (int y : {0, 9}) {
        EXPECT_EQ(target.getPixel32(0, y), 0xFFFF0000u);
        EXPECT_EQ(target.getPixel32(39, y), 0xFF0000FFu);
    }
    // Column 20 lies about halfway between the two source pixels, so both red and blue must be
    // present. The thresholds do not fix the exact blend.
    const uint32_t middle = target.getPixel32(20, 5);
    EXPECT_GT(middle & 0xFF, 0x20u); // smoothed between the two
    EXPECT_GT((middle >> 16) & 0xFF, 0x20u);
}

TEST(BitmapDataPaint, TextAndPngFile) {
    rt::TextStyle style;
    style.size = 20;
    style.color = 0x00FF00;
    rt::TextLayout text("WW", style);
    BitmapData target(80, 40, true, 0);
    target.paintText(text, 30, 5);
    // Glyph shapes depend on the font, so the test counts painted pixels instead of comparing
    // colours: enough of them overall, and none with x below 30.
    int inked = 0, left = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (target.getPixel32(x, y) >> 24) {
                ++inked;
                left += x < 30;
            }
    EXPECT_GT(inked, 20);
    EXPECT_EQ(left, 0); // nothing left of where the box was put

    // The process id keeps test runs going on at the same time from writing to the same file.
    const auto path = std::filesystem::temp_directory_path() / ("gnaw-paint-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(target.writePng(path.string()));
    // file_size throws when the file does not exist, so this also proves that the file was
    // created.
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
    // A folder that does not exist is reported through the return value, not by an exception.
    EXPECT_FALSE(target.writePng("/nonexistent-folder/x.png"));
}
