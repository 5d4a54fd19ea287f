#include "game/util/ClipCache.h"

#include <gtest/gtest.h>

#include "../../engine/EngineFixture.h"
#include "ClipFixture.h"
#include "game/util/SBitmapConvert.h"

namespace {

class ClipCacheTest : public EngineFixture {
 protected:
  ClipCacheTest() { ClipCache::Clear(); }
  ~ClipCacheTest() override { ClipCache::Clear(); }
  ClipCache::Make Counting(int frames) {
    return [this, frames] {
      ++made;
      return SquareClip(frames);
    };
  }
  int made = 0;
};

TEST_F(ClipCacheTest, AClipIsDrawnOnceAtEachScaleAndShared) {
  auto a = ClipCache::Get("Square", 2, -1, Counting(3));
  auto b = ClipCache::Get("Square", 2, -1, Counting(3));
  EXPECT_EQ(a, b);
  EXPECT_EQ(made, 1);
  ASSERT_EQ(a->iList.size(), 3u);
  EXPECT_EQ(a->iList[0]->width(), 22);  // 10 units at scale 2, and the border on both sides
  auto first = ClipCache::Get("Square", 2, 1, Counting(3));
  auto larger = ClipCache::Get("Square", 3, -1, Counting(3));
  EXPECT_NE(first, a);
  EXPECT_EQ(first->iList.size(), 1u);
  EXPECT_EQ(larger->iList[0]->width(), 32);
  EXPECT_EQ(made, 3);
}

// Wanted clips are drawn by Prepare a step at a time (a slice of one step
// per call, and never less), and a screen asking before they are done gets them
// finished at once.
TEST_F(ClipCacheTest, WantedClipsAreDrawnAStepAtATime) {
  ClipCache::Want("Four", 1, -1, Counting(4));
  ClipCache::Want("Two", 1, -1, Counting(2));
  ClipCache::Want("Four", 1, -1, Counting(4));  // once
  EXPECT_EQ(made, 0);
  int calls = 1;
  while (!ClipCache::Prepare(1)) ++calls;
  // Each clip is made in one step, measured a few frames a step (these in
  // one) and drawn a frame a step.
  static_assert(SBitmapConvert::kMeasuresPerCall >= 4);
  EXPECT_EQ(calls, (1 + 1 + 4) + (1 + 1 + 2));
  EXPECT_EQ(made, 2);
  EXPECT_EQ(ClipCache::Get("Four", 1, -1, Counting(4))->iList.size(), 4u);
  EXPECT_EQ(made, 2);

  ClipCache::Want("Three", 1, -1, Counting(3));
  EXPECT_FALSE(ClipCache::Prepare(0));
  EXPECT_FALSE(ClipCache::Prepare(1));
  EXPECT_EQ(ClipCache::Get("Three", 1, -1, Counting(3))->iList.size(), 3u);
  EXPECT_TRUE(ClipCache::Prepare(1));
  ClipCache::Want("Five", 1, -1, Counting(5));
  EXPECT_FALSE(ClipCache::Prepare(5));  // made, measured, and three of five frames drawn
  EXPECT_TRUE(ClipCache::Prepare(5));
}

TEST_F(ClipCacheTest, AClipThatCannotBeMadeIsNotKept) {
  auto none = ClipCache::Get("Missing", 1, -1, [] { return std::shared_ptr<rt::MovieClip>(); });
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->iList.empty());
  ClipCache::Want("Missing", 1, -1, [] { return std::shared_ptr<rt::MovieClip>(); });
  EXPECT_TRUE(ClipCache::Prepare(1));
  EXPECT_EQ(ClipCache::Size(), 0u);
  EXPECT_EQ(ClipCache::Get("Missing", 1, -1, Counting(2))->iList.size(), 2u);
}

}  // namespace
