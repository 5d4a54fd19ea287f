/*
 * Checks a clip built from lists of children per frame: which children it holds, its bounds, and
 * how it moves between frames. Frames count from 1, and a jump swaps the frame's own children
 * while those added by code stay. Playback is driven by hand through the shared FrameLoop
 * instance, one step per delivered event, so no timer is involved.
 */
#include "runtime/display/MovieClip.h"

#include <gtest/gtest.h>

#include "../render/RenderFixtures.h"
#include "runtime/core/FrameLoop.h"

using rt::MovieClip;

namespace {
// Frame 2 has two children, and the second sits at x = 30 with width 5, so that frame is 35 wide.
// Frame 3 starts at (-5, -5) to cover negative origins.
std::shared_ptr<MovieClip> threeFrames() {
    return std::make_shared<MovieClip>(std::vector<MovieClip::Frame>{
        {filledRect(0, 10, 10)},
        {filledRect(0, 20, 10), filledRect(0, 5, 5, 30, 0)},
        {filledRect(0, 10, 30, -5, -5)},
    });
}
} // namespace

TEST(MovieClip, ShowsTheChildrenOfTheCurrentFrame) {
    auto clip = threeFrames();
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->numChildren(), 1);
    auto extra = filledRect(0, 1, 1);
    clip->addChild(extra); // added by code: stays on every frame, on top
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->numChildren(), 3);
    EXPECT_EQ(clip->getChildAt(0), clip->frameChildren(2)[0]);
    EXPECT_EQ(clip->getChildAt(2), extra);
    // Leaving a frame detaches its children, though the clip still keeps them for a later visit.
    EXPECT_EQ(clip->frameChildren(1)[0]->parent(), nullptr);
}

TEST(MovieClip, BoundsFollowTheFrame) {
    auto clip = threeFrames();
    struct Case {
        int frame;
        rt::Rectangle bounds;
    } cases[] = {{1, {0, 0, 10, 10}}, {2, {0, 0, 35, 10}}, {3, {-5, -5, 10, 30}}};
    for (const auto& c : cases) {
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->getBounds(clip.get()), c.bounds) << c.frame;
        EXPECT_EQ(clip->frameBounds(c.frame), c.bounds) << c.frame;
    }
}

TEST(MovieClip, GotoClampsToTheEnds) {
    auto clip = threeFrames();
    clip->gotoAndStop(9);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->gotoAndStop(-2);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST(MovieClip, PlayingAdvancesEachFrameAndWraps) {
    auto clip = threeFrames();
    // From frame 2 the first event leads to 3 and the second wraps to 1. After stop() a further
    // event changes nothing.
    clip->gotoAndPlay(2);
    EXPECT_TRUE(clip->isPlaying());
    auto& loop = rt::FrameLoop::instance();
    loop.deliverFrameEvent();
    EXPECT_EQ(clip->currentFrame(), 3);
    loop.deliverFrameEvent();
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->stop();
    loop.deliverFrameEvent();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}
