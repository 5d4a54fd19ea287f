/*
 * Fixes the basic contract of BitmapData: which sizes it accepts, how pixels are written and read,
 * and how fills and copies behave at borders and on overlap. Colours pass in and out as
 * unpremultiplied 0xAARRGGBB. Coordinates outside the picture are harmless: writes are dropped and
 * reads give 0. A disposed picture behaves in the same way, as one without pixels.
 */
#include "runtime/display/BitmapData.h"

#include <gtest/gtest.h>

#include <stdexcept>

using rt::BitmapChannel;
using rt::BitmapData;

TEST(BitmapData, RefusesEmptyOrNegativeSizes) {
    // The last pair has two positive sides, so there is an upper limit on a side as well, reported
    // by the same exception.
    for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-1, 5}, {5, -3}, {40000, 1}})
        EXPECT_THROW(BitmapData(w, h), std::invalid_argument) << w << " x " << h;
}

TEST(BitmapData, PixelsRoundTripUnpremultiplied) {
    BitmapData bd(4, 4, true, 0);
    EXPECT_EQ(bd.getPixel32(1, 1), 0u);
    bd.setPixel32(1, 1, 0xFF336699);
    // A half-transparent colour must come back exactly. If it is held premultiplied, green 0x80
    // becomes 64 and returns as 64 * 255 / 128 = 127.5, which has to round up to 128.
    bd.setPixel32(2, 1, 0x80FF8000);
    EXPECT_EQ(bd.getPixel32(1, 1), 0xFF336699u);
    EXPECT_EQ(bd.getPixel32(2, 1), 0x80FF8000u);
    bd.setPixel32(9, 9, 0xFFFFFFFF); // outside: ignored
    EXPECT_EQ(bd.getPixel32(9, 9), 0u);
}

TEST(BitmapData, OpaquePicturesIgnoreAlpha) {
    // The alpha byte given is 00, yet the pixel reads as FF: without transparency, alpha is forced
    // to full on fills and on single writes alike.
    BitmapData bd(2, 2, false, 0x00123456);
    EXPECT_FALSE(bd.transparent());
    EXPECT_EQ(bd.getPixel32(0, 0), 0xFF123456u);
    bd.setPixel32(1, 1, 0x10ABCDEF);
    EXPECT_EQ(bd.getPixel32(1, 1), 0xFFABCDEFu);
}

TEST(BitmapData, FillRectIsCutToThePicture) {
    BitmapData bd(4, 4, true, 0);
    // The rectangle reaches to 12, but only its overlap with the picture, columns and rows 2 and
    // 3, is filled.
    bd.fillRect({2, 2, 10, 10}, 0xFF00FF00);
    EXPECT_EQ(bd.getPixel32(1, 1), 0u);
    EXPECT_EQ(bd.getPixel32(3, 3), 0xFF00FF00u);
}

TEST(BitmapData, CloneIsIndependent) {
    BitmapData bd(3, 3, true, 0xFF0000FF);
    auto copy = bd.clone();
    copy->setPixel32(0, 0, 0xFFFF0000);
    EXPECT_EQ(bd.getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(copy->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(copy->getPixel32(2, 2), 0xFF0000FFu);
}

TEST(BitmapData, CopyPixelsReplacesOrMerges) {
    BitmapData src(2, 2, true, 0x80FF0000);
    BitmapData dst(4, 4, true, 0xFF0000FF);
    // A plain copy replaces alpha too, so opaque blue turns half transparent instead of blending.
    dst.copyPixels(src, {0, 0, 2, 2}, 1, 1);
    EXPECT_EQ(dst.getPixel32(1, 1), 0x80FF0000u);
    EXPECT_EQ(dst.getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFF0000FFu);
    BitmapData merged(4, 4, true, 0xFF0000FF);
    // The last argument selects blending: 0x80 red over opaque blue gives about 128 red and 127
    // blue, and the result stays opaque.
    merged.copyPixels(src, {0, 0, 2, 2}, 0, 0, true);
    uint32_t p = merged.getPixel32(0, 0);
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 1);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 127, 1);
}

TEST(BitmapData, CopyPixelsWithinOnePicture) {
    BitmapData bd(3, 1, true, 0);
    bd.setPixel32(0, 0, 0xFF111111);
    bd.setPixel32(1, 0, 0xFF222222);
    // Source and destination overlap at column 1. A plain left-to-right copy would overwrite
    // 0x222222 before reading it, and column 2 would end up as 0x111111.
    bd.copyPixels(bd, {0, 0, 2, 1}, 1, 0);
    EXPECT_EQ(bd.getPixel32(1, 0), 0xFF111111u);
    EXPECT_EQ(bd.getPixel32(2, 0), 0xFF222222u);
}

TEST(BitmapData, CopyChannelMovesOneChannel) {
    BitmapData src(2, 2, true, 0xFF00C000); // green 0xC0
    BitmapData dst(2, 2, true, 0xFFFFFFFF);
    // Green 0xC0 becomes the alpha, and the white beneath must stay FF in each colour channel
    // instead of being scaled down with it.
    dst.copyChannel(src, src.rect(), 0, 0, BitmapChannel::Green, BitmapChannel::Alpha);
    EXPECT_EQ(dst.getPixel32(1, 1), 0xC0FFFFFFu);
    // Works on the result of the first copy: the source's blue is 0, so red drops to 00 while the
    // new alpha C0 stays.
    dst.copyChannel(src, src.rect(), 0, 0, BitmapChannel::Blue, BitmapChannel::Red);
    EXPECT_EQ(dst.getPixel32(0, 0), 0xC000FFFFu);
}

TEST(BitmapData, DisposedPictureIsEmptyAndInert) {
    BitmapData bd(2, 2, true, 0xFFFFFFFF);
    bd.dispose();
    EXPECT_TRUE(bd.disposed());
    EXPECT_EQ(bd.width(), 0);
    bd.setPixel32(0, 0, 0xFF000000);
    EXPECT_EQ(bd.getPixel32(0, 0), 0u);
    // There is nothing left to copy, so clone gives a null pointer; callers have to check for it.
    EXPECT_EQ(bd.clone(), nullptr);
}
