/*
 * Shows that a Bitmap takes its bounds, hit area and content version from the BitmapData it holds.
 * Setting its size changes the scale and leaves the data as it is.
 */
#include "runtime/display/Bitmap.h"

#include <gtest/gtest.h>

TEST(Bitmap, BoundsAndHitsFollowTheData) {
    auto data = rt::BitmapData::create(4, 2, true, 0);
    // The one opaque pixel in a clear 4 x 2 picture, so that a hit on the box and a hit on a
    // painted pixel give different answers.
    data->setPixel32(0, 0, 0xFF000000);
    rt::Bitmap bmp(data);
    EXPECT_EQ(bmp.contentBounds(), (rt::Rectangle{0, 0, 4, 2}));
    EXPECT_TRUE(bmp.hitTestContent({3.5, 1.5}, false));
    // With true the pixel under the point must be painted; with false, lying inside the box is
    // enough.
    EXPECT_FALSE(bmp.hitTestContent({3.5, 1.5}, true)); // transparent there
    EXPECT_TRUE(bmp.hitTestContent({0.5, 0.5}, true));
    EXPECT_FALSE(bmp.hitTestContent({4.5, 0.5}, false));
    EXPECT_FALSE(bmp.isInteractive());
    rt::Bitmap empty;
    EXPECT_TRUE(empty.contentBounds().isEmpty());
}

TEST(Bitmap, StretchedBySettingItsSize) {
    rt::Bitmap bmp(rt::BitmapData::create(20, 10, true, 0));
    bmp.width(50);
    bmp.height(5);
    // The scale is the wanted size over the data's size: 50 / 20 and 5 / 10.
    EXPECT_DOUBLE_EQ(bmp.scaleX(), 2.5);
    EXPECT_DOUBLE_EQ(bmp.scaleY(), 0.5);
}

TEST(Bitmap, NewDataIsAChangeOfContent) {
    rt::Bitmap bmp;
    auto before = bmp.contentVersion();
    bmp.bitmapData(rt::BitmapData::create(1, 1));
    // Checked for being different rather than larger, so the test does not depend on how the
    // version is counted.
    EXPECT_NE(bmp.contentVersion(), before);
}
