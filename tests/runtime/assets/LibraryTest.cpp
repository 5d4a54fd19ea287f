/*
 * Creates symbols from the test library by file and name and checks the display objects that come
 * out: sprites with named parts, clips with frames, text and hit areas. The tests share one
 * library but ask it for a fresh object each time, so moving or scaling one leaves the others
 * alone. Bounds are taken relative to a chosen object, which shows whether parts stand where the
 * file puts them.
 */
#include "runtime/assets/Library.h"
#include "gnaw/SourcePaths.h"

#include <gtest/gtest.h>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace {
rt::Library& testLibrary() {
    // Built on first use and kept for the whole run.
    static rt::Library lib(GNAW_TEST_DATA "/library");
    return lib;
}
} // namespace

TEST(Library, MakesASpriteWithNamedParts) {
    auto obj = testLibrary().create("test", "Badge");
    // The cast gives null for another type as well as for a missing symbol, so the assertion has
    // to come before the first use.
    auto sprite = std::dynamic_pointer_cast<rt::Sprite>(obj);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->numChildren(), 4);
    auto left = sprite->getChildByName("left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->getBounds(sprite.get()), (rt::Rectangle{-40, -20, 30, 20}));
    auto caption = std::dynamic_pointer_cast<rt::TextField>(sprite->getChildByName("caption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Сир");
    EXPECT_DOUBLE_EQ(caption->size(), 12);
    EXPECT_EQ(caption->textColor(), 0x336699u);
    EXPECT_TRUE(caption->bold());
    // Centred on the file's anchor at x 0, its baseline on y 20.
    EXPECT_NEAR(caption->x() + caption->width() / 2, 0, 1e-9);
    EXPECT_NEAR(caption->y() + 2 + caption->layout().baseline(), 20, 1e-9);
}

TEST(Library, EveryRequestIsANewInstance) {
    auto a = testLibrary().create("test", "Badge");
    auto b = testLibrary().create("test", "Badge");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Moving one instance must not move the other, which a shared object under two pointers would
    // do.
    a->x(10);
    EXPECT_DOUBLE_EQ(b->x(), 0);
}

TEST(Library, ClipsBecomeMovieClips) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(testLibrary().create("test", "Walker"));
    ASSERT_TRUE(clip);
    // Stops the clip first, so that the frames below are chosen by the test alone.
    clip->stop();
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_EQ(clip->getBounds(clip.get()), (rt::Rectangle{0, 0, 10, 10}));
    clip->gotoAndStop(2);
    EXPECT_TRUE(clip->getChildByName("tail"));
    // The tail exists on frame 2 only and stretches the width from 10 to 26; leaving the frame has
    // to remove it again.
    EXPECT_EQ(clip->getBounds(clip.get()), (rt::Rectangle{0, 0, 26, 10}));
    clip->gotoAndStop(3);
    EXPECT_FALSE(clip->getChildByName("tail"));
}

TEST(Library, PicturesStretchBySettingTheirSize) {
    auto obj = testLibrary().create("test", "Badge");
    obj->width(200);
    obj->height(30);
    EXPECT_NEAR(obj->width(), 200, 1e-9);
    // Setting a size works through the scale: 200 over a natural width of 100 gives 2, and 30 over
    // a natural height of 60 gives 0.5.
    EXPECT_NEAR(obj->scaleX(), 2, 1e-9);
    EXPECT_NEAR(obj->scaleY(), 0.5, 1e-9);
}

TEST(Library, PartsAreHitWhereTheirArtIs) {
    auto obj = testLibrary().create("test", "Badge");
    auto right = std::dynamic_pointer_cast<rt::Sprite>(obj)->getChildByName("right"); // a circle about (25, -10)
    EXPECT_TRUE(right->hitTestPoint(25, -10, true));
    // The circle has radius 10, so its bounds run from (15, -20) to (35, 0) and hold this point.
    // It lies 9 across and 9 up from the centre, about 12.7 away, so the shape test misses it.
    EXPECT_TRUE(right->hitTestPoint(16, -19, false)); // inside the bounds
    EXPECT_FALSE(right->hitTestPoint(16, -19, true)); // outside the circle
}

TEST(Library, UnknownNameGivesNull) { EXPECT_EQ(testLibrary().create("test", "Nobody"), nullptr); }

TEST(Library, APartStandsAtItsGroupsTranslationAndScalesAboutIt) {
    auto sprite = std::dynamic_pointer_cast<rt::Sprite>(testLibrary().create("test", "Badge"));
    ASSERT_TRUE(sprite);
    auto right = sprite->getChildByName("right");
    ASSERT_TRUE(right);
    EXPECT_DOUBLE_EQ(right->x(), 25);
    EXPECT_DOUBLE_EQ(right->y(), -10);
    EXPECT_EQ(right->getBounds(sprite.get()), (rt::Rectangle{15, -20, 20, 20}));
    // Folding the part keeps its origin where it was, like a leaf on its hinge.
    right->scaleX(0.5);
    // The origin is the circle's centre at x 25, so half the scale leaves 5 on either side: from
    // 20 to 30.
    EXPECT_EQ(right->getBounds(sprite.get()), (rt::Rectangle{20, -20, 10, 20}));
    // A part without a translation keeps its origin at the symbol's.
    EXPECT_DOUBLE_EQ(sprite->getChildByName("left")->x(), 0);
}

TEST(Library, APartWithFramesBecomesAClipShowingOneFrameAtATime) {
    auto sprite = std::dynamic_pointer_cast<rt::Sprite>(testLibrary().create("test", "Panel"));
    ASSERT_TRUE(sprite);
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(sprite->getChildByName("switch"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 2);
    EXPECT_DOUBLE_EQ(clip->x(), 50);
    // Frame 1 and the dot drawn over every frame, where the file puts them.
    EXPECT_EQ(clip->getBounds(sprite.get()), (rt::Rectangle{40, 20, 20, 20}));
    clip->gotoAndStop(2);
    // Frame 2 is wider but only 10 high. Had frame 1 stayed on display, the bounds would still
    // reach from y 20 to 40.
    EXPECT_EQ(clip->getBounds(sprite.get()), (rt::Rectangle{30, 25, 40, 10}));
}
