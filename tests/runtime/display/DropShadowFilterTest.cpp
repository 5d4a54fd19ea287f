#include "runtime/display/DropShadowFilter.h"

#include <gtest/gtest.h>

#include "FilterFixtures.h"

using rt::BitmapData;
using rt::DropShadowFilter;

TEST(DropShadowFilter, ExtentFollowsDistanceAndAngle) {
    struct Case {
        double distance, angle;
        rt::FilterExtent extent;
    } cases[] = {
        {4, 90, {2, 0, 2, 6}},                           // straight down
        {4, 0, {0, 2, 6, 2}},                            // along +x
        {4, 180, {6, 2, 0, 2}},   {0, 45, {2, 2, 2, 2}}, // a glow in all but name
        {7.5, 90, {2, 0, 2, 10}},                        // a fraction of a pixel takes a whole one
    };
    for (const auto& c : cases) {
        DropShadowFilter f(c.distance, c.angle, 0x000000, 1, 4, 4, 1, 1);
        EXPECT_EQ(f.extent(), c.extent) << c.distance << " @ " << c.angle;
    }
}

TEST(DropShadowFilter, ShadowLiesBelowTheShape) {
    DropShadowFilter f(4, 90, 0x202020, 0.5, 2, 2, 1, 2);
    auto out = f.apply(*redSquare());
    ASSERT_EQ(out->height(), 10 + f.extent().bottom);
    uint32_t below = out->getPixel32(f.extent().left + 5, 11);
    EXPECT_EQ(below & 0xFFFFFF, 0x202020u);
    EXPECT_NEAR(static_cast<int>(below >> 24), 128, 1);
    EXPECT_EQ(out->getPixel32(f.extent().left + 5, 5), 0xFFFF0000u);
}

TEST(DropShadowFilter, HideObjectShowsOnlyTheShadow) {
    DropShadowFilter f(4, 90, 0x000000, 1, 2, 2, 1, 1, false, false, true);
    auto out = f.apply(*redSquare());
    int l = f.extent().left;
    EXPECT_EQ(out->getPixel32(l + 5, 1) >> 24, 0u);    // above the shadow: nothing
    EXPECT_EQ(out->getPixel32(l + 5, 8), 0xFF000000u); // the shadow, not the red square
}

TEST(DropShadowFilter, InnerShadowDarkensTheFarEdge) {
    DropShadowFilter f(3, 90, 0x000000, 1, 2, 2, 1, 1, true);
    auto out = f.apply(*redSquare());
    ASSERT_EQ(out->height(), 10);
    EXPECT_LT(out->getPixel32(5, 0) >> 16 & 0xFF, 0x40u); // top edge in shadow
    EXPECT_EQ(out->getPixel32(5, 9), 0xFFFF0000u);        // bottom edge clear
}
