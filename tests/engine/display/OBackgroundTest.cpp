/*
 * Builds tiled backgrounds on a 1280 by 720 stage and checks how many tiles they hold, where these
 * stand and which picture they show. A picture comes either as bitmap data or as a class that
 * draws it. The list of pictures and an index go into the constructor, and setting the index later
 * lays the tiles anew.
 */
#include "engine/display/OBackground.h"

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace {

class OBackgroundTest : public EngineFixture {
 protected:
  OBackgroundTest() : EngineFixture(1280, 720) {}
  static rt::Value Bitmap(int w, int h) { return rt::Value::object(rt::BitmapData::create(w, h, false, 0xFF00FF00)); }
};

TEST_F(OBackgroundTest, TilesCoverTheStageFromItsTopLeftCorner) {
  struct Case {
    int pictureWidth, pictureHeight;
    int tiles;
    double lastX, lastY;
  };
  const std::vector<Case> cases = {
      {500, 300, 9, 1000, 600},  // 2 x 2 whole tiles and a part each way
      {640, 360, 4, 640, 360},   // exactly 2 x 2
      {2000, 300, 0, 0, 0},      // wider than the stage: nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pictureWidth);
    OBackground background(rt::makeArray({Bitmap(c.pictureWidth, c.pictureHeight)}));
    ASSERT_EQ(background.numChildren(), c.tiles);
    // With no tiles the last index would be -1, so the position checks are skipped.
    if (!c.tiles) continue;
    EXPECT_EQ(background.x(), -160) << "the stage's left edge, left of the design frame";
    EXPECT_EQ(background.y(), 0);
    auto last = background.getChildAt(c.tiles - 1);
    EXPECT_EQ(last->x(), c.lastX);
    EXPECT_EQ(last->y(), c.lastY);
    EXPECT_EQ(last->width(), c.pictureWidth) << "tiles keep the picture's pixel size";
  }
}

// The squares span 700 by 400 pixels, so 2 x 2 tiles cover the stage. Index 7 in a list of two
// gives 1, which both clamping and wrapping would yield, so this case does not tell them apart.
TEST_F(OBackgroundTest, AClassIsDrawnOnWhiteAndTheIndexStaysInTheList) {
  // Two corner squares: the middle of the picture shows the white beneath.
  const rt::Value corners = rt::makeClass("Corners", [](const std::vector<rt::Value>&) {
    auto s = std::make_shared<rt::Sprite>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, 10, 10);
    s->graphics().drawRect(690, 390, 10, 10);
    return OSprite::Wrap(s);
  });
  OBackground background(rt::makeArray({Bitmap(100, 100), corners}), 7);
  EXPECT_EQ(background.prIInd(), 1);
  ASSERT_EQ(background.numChildren(), 4);
  auto tile = std::dynamic_pointer_cast<rt::Bitmap>(background.getChildAt(0));
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->bitmapData()->getPixel32(5, 5), 0xFFFF0000u);
  EXPECT_EQ(tile->bitmapData()->getPixel32(350, 200), 0xFFFFFFFFu);

  // Going back to the 100 pixel picture replaces the 4 tiles: 1280 / 100 rounds up to 13 columns
  // and 720 / 100 to 8 rows.
  background.prIInd(0);
  EXPECT_EQ(background.numChildren(), 13 * 8);

  OBackground none;
  EXPECT_EQ(none.prIInd(), -1);
  EXPECT_EQ(none.numChildren(), 0);
}

}  // namespace
