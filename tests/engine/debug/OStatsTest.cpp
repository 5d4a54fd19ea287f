/*
 * Puts the OStats debug panel on the fixture's stage and drives it with timed frames and pointer
 * presses. The panel builds its text lines and graph when it is added to the stage and drops them
 * when it is taken off. In between, frames update its figures and presses change the stage's frame
 * rate.
 */
#include "engine/debug/OStats.h"

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"

namespace {

class OStatsTest : public EngineFixture {};

TEST_F(OStatsTest, BuildsOnTheStageAndReleasesWhenTakenOff) {
  auto stats = std::make_shared<OStats>();
  EXPECT_EQ(stats->Line(0), "");
  EXPECT_EQ(stats->numChildren(), 0);
  stage().addChild(stats);
  EXPECT_EQ(stats->Line(0), "FPS:");
  EXPECT_EQ(stats->Line(3), "MAX:");
  ASSERT_TRUE(stats->Graph());
  EXPECT_EQ(stats->Graph()->width(), 70);
  EXPECT_EQ(stats->Graph()->height(), 50);
  // The test's own shared pointer keeps the panel alive after removal, so its released state can
  // still be inspected.
  stage().removeChild(stats.get());
  EXPECT_FALSE(stats->Graph());
  EXPECT_EQ(stats->numChildren(), 0);
  frame();  // no listener left to run
  EXPECT_EQ(stats->Line(1), "");
}

TEST_F(OStatsTest, ShowsEachFrameTimeAndRefreshesOnceASecondHasPassed) {
  auto stats = std::make_shared<OStats>();
  stage().addChild(stats);
  frame(20);
  EXPECT_EQ(stats->Line(1), "MS: 20");
  EXPECT_EQ(stats->Line(0), "FPS:");
  // With the frame above this makes 50 frames and exactly 1000 ms. The refresh needs more than
  // that, so it comes with frame 51 at 1020 ms and counts 51.
  for (int i = 0; i < 49; ++i) frame(20);  // 1000 ms: not yet more than a second
  EXPECT_EQ(stats->Line(0), "FPS:");
  frame(20);
  EXPECT_EQ(stats->Line(0), "FPS: 51 / 60");
  EXPECT_GT(stats->Memory(), 0);
  // After a single refresh the peak can be nothing other than the current value.
  EXPECT_EQ(stats->MaxMemory(), stats->Memory());
  EXPECT_EQ(stats->Line(2).rfind("MEM: ", 0), 0u);
  // The new right-most column carries marks; the column left of it none yet.
  int marked = 0;
  for (int y = 0; y < 50; ++y) marked += stats->Graph()->getPixel32(69, y) != stats->Graph()->getPixel32(68, y);
  EXPECT_GT(marked, 0);
}

TEST_F(OStatsTest, APressOnTheUpperHalfRaisesTheFrameRateOnTheLowerLowersIt) {
  auto stats = std::make_shared<OStats>();
  stage().addChild(stats);
  stage().frameRate(60);
  platform->pointerDown(30, 20);
  // A press at y 20 falls in the upper half and one at y 80 in the lower. The rate goes 60, 61,
  // 60, 59, one step per press.
  platform->pointerUp(30, 20);
  EXPECT_EQ(stage().frameRate(), 61);
  platform->pointerDown(30, 80);
  platform->pointerUp(30, 80);
  platform->pointerDown(30, 80);
  platform->pointerUp(30, 80);
  EXPECT_EQ(stage().frameRate(), 59);
}

TEST_F(OStatsTest, ANewPanelTakesThePreviousOffItsParent) {
  auto first = std::make_shared<OStats>();
  stage().addChild(first);
  // Constructing the second panel is enough to remove the first; it is never added to the stage
  // itself.
  auto second = std::make_shared<OStats>();
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_FALSE(first->Graph());
}

}  // namespace
