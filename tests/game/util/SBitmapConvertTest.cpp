/*
 * Checks how SBitmapConvert turns a clip's frames into bitmaps of one common size, either within
 * the constructor or step by step through DrawNext. The measured area, iSize, is the union of the
 * frames' bounds in the parent's coordinates, widened by the border on every side. The deferred
 * form measures first and draws afterwards, since the common size must be known before the first
 * bitmap can be made.
 */
#include "game/util/SBitmapConvert.h"

#include <gtest/gtest.h>

#include "../../engine/EngineFixture.h"
#include "ClipFixture.h"

namespace {

class SBitmapConvertTest : public EngineFixture {};

// The top byte of an ARGB pixel: 0 is clear, 255 opaque.
uint32_t alphaAt(const rt::BitmapData& b, int x, int y) { return b.getPixel32(x, y) >> 24; }

TEST_F(SBitmapConvertTest, BitmapsAreTheUnionOfTheFramesBoundsPlusTwiceTheBorder) {
  struct Case {
    const char* name;
    double x, y, scale, border;
    int maxFrames;
    rt::Rectangle size;
    size_t bitmaps;
    int pixelsWide, pixelsHigh;
  };
  // Frame 1 at (0, 0, 10, 10), frame 2 moved to (5, -3): the union is (0, -3) to (15, 10).
  const std::vector<Case> cases = {
      {"every frame", 0, 0, 1, 1, -1, {-1, -4, 17, 15}, 2, 17, 15},
      {"a wider border", 0, 0, 1, 3, -1, {-3, -6, 21, 19}, 2, 21, 19},
      {"the clip's own position and scale count", 20, 30, 2, 1, -1, {19, 23, 32, 28}, 2, 32, 28},
      {"the first frame only", 0, 0, 1, 1, 1, {-1, -1, 12, 12}, 1, 12, 12},
      {"more frames asked than there are", 0, 0, 1, 1, 5, {-1, -4, 17, 15}, 2, 17, 15},
      {"no frames asked", 0, 0, 1, 1, 0, {0, 0, 0, 0}, 0, 0, 0},
      {"fractions of a pixel are cut off", 0, 0, 1.05, 1, -1, {-1, -4.15, 17.75, 15.65}, 2, 17, 15},
  };
  // Every case needs a fresh clip under a parent, because conversion takes the clip away from it.
  // With x 20, scale 2 and border 1 the union runs from 20 to 20 + 2 * 15 = 50, so iSize starts at
  // 19 and is 30 + 2 = 32 wide.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = RectClip({{0, 0, 10, 10}, {5, -3, 10, 10}});
    auto former = std::make_shared<rt::Sprite>();
    former->addChild(clip);
    clip->x(c.x);
    clip->y(c.y);
    clip->scaleX(c.scale);
    clip->scaleY(c.scale);
    SBitmapConvert converter(clip, c.border, c.maxFrames);
    // The tolerance is for scale 1.05, which has no exact binary form. There 13 * 1.05 + 2 = 15.65
    // is the height, and the bitmap gets 15 rows.
    EXPECT_NEAR(converter.iSize.x, c.size.x, 1e-9);
    EXPECT_NEAR(converter.iSize.y, c.size.y, 1e-9);
    EXPECT_NEAR(converter.iSize.width, c.size.width, 1e-9);
    EXPECT_NEAR(converter.iSize.height, c.size.height, 1e-9);
    ASSERT_EQ(converter.iList.size(), c.bitmaps);
    for (const auto& b : converter.iList) {
      EXPECT_EQ(b->width(), c.pixelsWide);
      EXPECT_EQ(b->height(), c.pixelsHigh);
    }
    EXPECT_EQ(stage().numChildren(), 0) << "the holder leaves the stage";
    EXPECT_EQ(former->numChildren(), 0) << "the clip leaves its former parent";
  }
}

TEST_F(SBitmapConvertTest, ADeferredClipIsMeasuredAFewFramesACallThenDrawnAFrameACall) {
  // Twelve squares, the last one moved: the union takes every frame's bounds.
  std::vector<rt::Rectangle> rects(12, rt::Rectangle{0, 0, 10, 10});
  rects.back() = {20, 5, 10, 10};
  SBitmapConvert frames(SBitmapConvert::kDeferred, RectClip(rects), 1);
  // Division rounded up: a last, partly filled measuring call counts in full.
  const int measureCalls = (12 + SBitmapConvert::kMeasuresPerCall - 1) / SBitmapConvert::kMeasuresPerCall;
  int calls = 0;
  while (frames.DrawNext()) {
    ++calls;
    if (calls <= measureCalls) {
      EXPECT_TRUE(frames.iList.empty()) << "call " << calls;
    }
    // Complete must not turn true before the last of the twelve drawing calls.
    EXPECT_FALSE(frames.Complete() && calls < measureCalls + 12);
  }
  EXPECT_EQ(calls, measureCalls + 12);
  EXPECT_TRUE(frames.Complete());
  EXPECT_EQ(frames.iSize, (rt::Rectangle{-1, -1, 32, 17}));
  ASSERT_EQ(frames.iList.size(), 12u);
  EXPECT_EQ(frames.iList.back()->width(), 32);
  EXPECT_EQ(stage().numChildren(), 0) << "the holder leaves the stage";
}

// Pixels are offset by the union's corner without the border: frame 1 at y 0 lands at 0 - (-3) =
// 3. The border of 1 therefore shows up as two clear pixels on the right and at the bottom.
TEST_F(SBitmapConvertTest, ContentTouchesTheTopLeftCornerAndTheMarginLiesRightAndBelow) {
  SBitmapConvert converter(RectClip({{0, 0, 10, 10}, {5, -3, 10, 10}}), 1);
  ASSERT_EQ(converter.iList.size(), 2u);
  const auto& first = *converter.iList[0];  // its square at (0, 3) .. (10, 13)
  EXPECT_EQ(alphaAt(first, 0, 2), 0u);
  EXPECT_EQ(alphaAt(first, 0, 3), 255u);
  EXPECT_EQ(alphaAt(first, 9, 12), 255u);
  const auto& second = *converter.iList[1];  // at (5, 0) .. (15, 10)
  EXPECT_EQ(alphaAt(second, 5, 0), 255u);
  EXPECT_EQ(alphaAt(second, 14, 9), 255u);
  EXPECT_EQ(alphaAt(second, 15, 9), 0u);
  EXPECT_EQ(alphaAt(second, 14, 10), 0u);
}

TEST_F(SBitmapConvertTest, WithoutAClipNothingIsDrawn) {
  SBitmapConvert converter(nullptr);
  EXPECT_TRUE(converter.iList.empty());
  EXPECT_EQ(converter.iSize, (rt::Rectangle{0, 0, 0, 0}));
}

}  // namespace
