/*
 * Checks the size, colour and falloff of glow filters on a 10 x 10 red square, and how filters
 * chain. An outer glow needs room around the source, so the output grows by the filter's extent on
 * each side and source coordinates shift by that amount; an inner glow keeps the size. Expected
 * alphas are worked out from a box blur, counting how much of the box overlaps the square. The
 * last test feeds one filter's result to the next and adds up the extents.
 */
#include "runtime/display/GlowFilter.h"

#include <gtest/gtest.h>

#include "FilterFixtures.h"

using rt::BitmapData;
using rt::GlowFilter;

namespace {
uint32_t alphaOf(uint32_t p) { return p >> 24; }
} // namespace

TEST(GlowFilter, OuterGlowGrowsByTheBlurReach) {
    struct Case {
        double blur;
        int quality;
        int reach;
    } cases[] = {{4, 1, 2}, {4, 3, 6}, {5, 1, 2}, {6, 2, 6}, {1, 3, 0}, {0.8, 3, 0}, {8, 0, 0}};
    for (const auto& c : cases) {
        GlowFilter f(0x0000FF, 1, c.blur, c.blur, 1, c.quality);
        EXPECT_EQ(f.extent(), (rt::FilterExtent{c.reach, c.reach, c.reach, c.reach})) << c.blur << " q" << c.quality;
        auto out = f.apply(*redSquare());
        EXPECT_EQ(out->width(), 10 + 2 * c.reach);
    }
}

TEST(GlowFilter, OuterGlowColourAndFalloff) {
    GlowFilter f(0x0000FF, 1, 4, 4, 1, 1);
    auto out = f.apply(*redSquare());
    // Box of width 4: two pixels out only the half tap reaches the square.
    uint32_t far = out->getPixel32(0, 7), near = out->getPixel32(1, 7);
    EXPECT_NEAR(alphaOf(far), 32, 1);  // 0.5 / 4
    EXPECT_NEAR(alphaOf(near), 96, 1); // 1.5 / 4
    EXPECT_EQ(far & 0xFFFFFF, 0x0000FFu);
    // With a reach of 2, output (7, 7) is source pixel (5, 5).
    EXPECT_EQ(out->getPixel32(7, 7), 0xFFFF0000u); // the source stays on top
}

TEST(GlowFilter, StrengthIsCutAtFullCoverage) {
    GlowFilter f(0x00FF00, 0.5, 4, 4, 8, 1);
    auto out = f.apply(*redSquare());
    // The cut comes before the alpha: 0.375 * 8 = 3 becomes 1, then times 0.5 gives about 128.
    // Cutting only at the end would give 255.
    EXPECT_NEAR(alphaOf(out->getPixel32(1, 7)), 128, 1); // 0.375 * 8 cut to 1, times alpha 0.5
}

TEST(GlowFilter, InnerGlowStaysInsideTheShape) {
    GlowFilter f(0x0000FF, 1, 4, 4, 1, 1, true);
    EXPECT_EQ(f.extent(), rt::FilterExtent{});
    auto out = f.apply(*redSquare());
    ASSERT_EQ(out->width(), 10);
    uint32_t edge = out->getPixel32(0, 5), centre = out->getPixel32(5, 5);
    EXPECT_EQ(alphaOf(edge), 255u);
    // At the left edge 1.5 of the 4 box units fall outside the square, so the blue is near 96; the
    // bound leaves some slack. The centre is 5 pixels in, beyond the blur's reach.
    EXPECT_GT(edge & 0xFF, 60u);    // tinted blue at the edge
    EXPECT_EQ(centre, 0xFFFF0000u); // untouched in the middle
}

TEST(GlowFilter, KnockoutLeavesOnlyTheGlow) {
    GlowFilter outer(0x0000FF, 1, 4, 4, 1, 1, false, true);
    auto out = outer.apply(*redSquare());
    // Knockout removes the source's own pixels, while the glow outside keeps the same strength as
    // without it.
    EXPECT_EQ(alphaOf(out->getPixel32(7, 7)), 0u);
    EXPECT_NEAR(alphaOf(out->getPixel32(1, 7)), 96, 1);
    GlowFilter inner(0x0000FF, 1, 4, 4, 1, 1, true, true);
    auto in = inner.apply(*redSquare());
    EXPECT_EQ(alphaOf(in->getPixel32(5, 5)), 0u);
    // Without the red beneath, the edge is pure blue; in the plain inner glow it was a mixture of
    // both.
    EXPECT_EQ(in->getPixel32(0, 5) & 0xFFFFFF, 0x0000FFu);
}

TEST(GlowFilter, FiltersRunInOrderOnTheResultBefore) {
    rt::FilterList list{std::make_shared<GlowFilter>(0x0000FF, 1, 4, 4, 1, 1),
                        std::make_shared<GlowFilter>(0x00FF00, 1, 4, 4, 1, 1)};
    rt::FilterExtent total;
    auto out = rt::applyFilters(list, *redSquare(), &total);
    // Each glow reaches 2 pixels and the second starts from the grown picture, so the reaches add
    // up to 4 and the width is 10 + 2 * 4 = 18.
    EXPECT_EQ(total, (rt::FilterExtent{4, 4, 4, 4}));
    EXPECT_EQ(rt::filtersExtent(list), total);
    EXPECT_EQ(out->width(), 18);
    // The second glow surrounds the first: its green lies beyond the blue.
    uint32_t outer = out->getPixel32(0, 9);
    EXPECT_EQ(outer & 0xFFFFFF, 0x00FF00u);
    EXPECT_GT(alphaOf(outer), 0u);
}
