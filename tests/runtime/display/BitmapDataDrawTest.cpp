/*
 * Draws display trees and other bitmaps into a BitmapData and reads single pixels back to see what
 * arrived. The rule under test is that the object passed to draw is painted in its own coordinate
 * space: its own position, scale, alpha, visibility and filters do not count, while those of its
 * descendants do. A matrix and a colour transform given to draw apply to the result as a whole.
 * Sample points are chosen so that a wrongly applied property would change the pixel read.
 */
#include <gtest/gtest.h>

#include "../render/RenderFixtures.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/Sprite.h"

using rt::BitmapData;

TEST(BitmapDataDraw, IgnoresTheSourcesTransformAndHonoursItsDescendants) {
    auto source = std::make_shared<rt::Sprite>();
    // Each of these settings would spoil the picture if it counted: x 50 alone moves the content
    // off the 40 pixel wide target, and invisibility would leave it blank.
    source->x(50);
    source->scaleX(3);
    source->alpha(0.2);
    source->visible(false);
    auto inner = std::make_shared<rt::Sprite>();
    inner->x(10);
    inner->scaleX(2);
    inner->addChild(filledRect(0xFF0000, 5, 5)); // lands on x 10..20
    // Large enough to cover the whole target, so a hidden child drawn by mistake would show at x
    // 21.
    auto hidden = filledRect(0x0000FF, 40, 20);
    hidden->visible(false);
    auto faint = filledRect(0x000000, 5, 5, 30, 0);
    faint->alpha(0.5);
    source->addChild(inner);
    source->addChild(hidden);
    source->addChild(faint);

    BitmapData bd(40, 10, true, 0);
    bd.draw(*source);
    EXPECT_EQ(bd.getPixel32(15, 2), 0xFFFF0000u);
    EXPECT_EQ(bd.getPixel32(9, 2), 0u);
    EXPECT_EQ(bd.getPixel32(21, 2), 0u);          // nothing of the hidden child
    EXPECT_EQ(bd.getPixel32(32, 2) >> 24, 0x80u); // the child's alpha counts
}

TEST(BitmapDataDraw, MatrixAndColourTransformApplyToTheWhole) {
    auto source = filledRect(0xFF0000, 4, 4);
    BitmapData bd(20, 20, true, 0);
    // The 4 x 4 square doubles to 8 and moves to x 5.5..13.5, y 5..13. The colour transform
    // removes red and adds 255 to blue, so opaque red comes out as opaque blue.
    bd.draw(*source, rt::Matrix(2, 0, 0, 2, 5.5, 5), rt::ColorTransform(0, 1, 1, 1, 0, 0, 255, 0));
    EXPECT_EQ(bd.getPixel32(8, 8), 0xFF0000FFu);
    EXPECT_EQ(bd.getPixel32(4, 8), 0u);
    // The fraction of a pixel is painted, not rounded away.
    EXPECT_GT(bd.getPixel32(5, 8) >> 24, 0x60u);
    EXPECT_LT(bd.getPixel32(5, 8) >> 24, 0xA0u);
}

TEST(BitmapDataDraw, ChildFiltersAreDrawn) {
    auto holder = std::make_shared<rt::Sprite>();
    auto sq = filledRect(0xFF0000, 10, 10, 5, 5);
    sq->filters({std::make_shared<rt::DropShadowFilter>(4, 90, 0x000000, 1, 2, 2, 1, 1)});
    holder->addChild(sq);
    // Had this filter run, its shadow, 4 pixels to the right, would cover x 9..19 and colour the
    // point (17, 10) green.
    holder->filters({std::make_shared<rt::DropShadowFilter>(4, 0, 0x00FF00, 1, 2, 2, 1, 1)}); // its own: ignored
    BitmapData bd(30, 30, true, 0);
    bd.draw(*holder);
    EXPECT_EQ(bd.getPixel32(10, 10), 0xFFFF0000u);
    // The square spans y 5..15 and its shadow y 9..19, so y 17 lies in the shadow alone.
    EXPECT_EQ(bd.getPixel32(10, 17), 0xFF000000u); // the child's shadow below
    EXPECT_EQ(bd.getPixel32(17, 10), 0u);          // no green to the right
}

TEST(BitmapDataDraw, DrawsOtherPictures) {
    BitmapData src(2, 2, true, 0xFF00FF00);
    BitmapData bd(6, 6, true, 0);
    bd.draw(src, rt::Matrix(1, 0, 0, 1, 3, 3));
    EXPECT_EQ(bd.getPixel32(4, 4), 0xFF00FF00u);
    EXPECT_EQ(bd.getPixel32(2, 2), 0u);
    // Source and target are the same picture: the square at 3..4 must arrive at 0..1, so (1, 1)
    // takes its colour from (4, 4).
    bd.draw(bd, rt::Matrix(1, 0, 0, 1, -3, -3)); // into itself
    EXPECT_EQ(bd.getPixel32(1, 1), 0xFF00FF00u);
}
