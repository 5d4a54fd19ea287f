/*
 * Checks the colour arithmetic: each channel is multiplied, then offset, then cut to 0..255, on
 * unpremultiplied values. The constructor takes four multipliers and then four offsets, each in
 * the order red, green, blue, alpha. Single pixels go through apply, and the last test sends a
 * whole bitmap through the same rule.
 */
#include "runtime/display/ColorTransform.h"

#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"

using rt::ColorTransform;

TEST(ColorTransform, AppliesMultipliersAndOffsetsToAPixel) {
    struct Case {
        ColorTransform ct;
        uint32_t in, out;
    } cases[] = {
        {ColorTransform(), 0x80336699, 0x80336699},
        {ColorTransform(0.5, 0.5, 0.5, 1), 0xFFFFFFFF, 0xFF7F7F7F}, // truncated, not rounded
        {ColorTransform(1, 1, 1, 0.5), 0xFF102030, 0x7F102030},
        {ColorTransform(1, 1, 1, 1, 300, -300, 16, 0), 0xFF102030, 0xFFFF0040}, // cut to 0..255
        {ColorTransform(2, 0, 1, 1, 0, 10, 0, -0x40), 0xC0402010, 0x80800A10},
    };
    for (const auto& c : cases) EXPECT_EQ(c.ct.apply(c.in), c.out) << std::hex << c.in;
}

TEST(ColorTransform, TintColourKeepsAlpha) {
    ColorTransform ct;
    ct.color(0x3366CC);
    EXPECT_EQ(ct.color(), 0x3366CCu);
    // White shows that the tint replaces the colour: with multipliers still at 1, the offsets
    // would be added to 255 and the pixel would stay white.
    EXPECT_EQ(ct.apply(0x80FFFFFF), 0x803366CCu);
}

TEST(ColorTransform, ConcatAppliesTheSecondFirst) {
    ColorTransform parent(0.5, 1, 1, 1, 100, 0, 0, 0);
    ColorTransform child(1, 1, 1, 1, 20, 0, 0, 0);
    ColorTransform combined = parent;
    combined.concat(child);
    uint32_t px = 0xFF400000;
    EXPECT_EQ(combined.apply(px), parent.apply(child.apply(px)));
    // The child's offset passes through the parent's multiplier: 20 * 0.5 + 100 = 110. Red 64 thus
    // becomes 142 either way; the opposite order would give 152.
    EXPECT_DOUBLE_EQ(combined.redOffset, 110);
}

TEST(ColorTransform, AppliedToABitmapWorksOnUnpremultipliedColour) {
    rt::BitmapData bd(2, 1, true, 0x80FF0000);
    // Green gets the full 255 although alpha is only 0x80, which works only if the colour is not
    // scaled by alpha at that moment.
    bd.colorTransform(bd.rect(), ColorTransform(0, 1, 1, 1, 0, 255, 0, 0));
    EXPECT_EQ(bd.getPixel32(0, 0), 0x8000FF00u);
    EXPECT_EQ(bd.getPixel32(1, 0), 0x8000FF00u);
}
