/*
 * Checks how the sky effect chooses its colours and what it paints into a shape. Init derives the
 * sky and cloud colours from a hue or takes them from a registered record, and Apply draws clouds
 * that change from one call to the next.
 */
#include "engine/display/effects/OEffectSky.h"

#include <gtest/gtest.h>

#include "../../EngineFixture.h"
#include "engine/display/ODisplay.h"

namespace {

class Sky : public EngineFixture {
 protected:
  static rt::Value Rect() { return LayoutRow::Write(ODisplay::SpriteRectRow{ODisplay::SpriteRectF(), 40, 30}); }
};

}  // namespace

TEST_F(Sky, DefaultSkyAndAHueText) {
  OEffectSky sky;
  EXPECT_EQ(sky.iSkyColor, ODisplay::HSBAToRGBA(0, 0.9, 0.6, 1));
  EXPECT_EQ(sky.iStarColor, 0xFFFCFCFCu);
  sky.Init("200", "cell");
  EXPECT_EQ(sky.iSkyColor, ODisplay::HSBAToRGBA(200, 0.9, 0.6, 1));
  EXPECT_EQ(sky.iCloudColor, ODisplay::HSBAToRGBA(200, 0.5, 0.99, 1));
  EXPECT_EQ(sky.iStarColor, 0xFFFCFCFCu);
  EXPECT_EQ(sky.iBaseX, 64);
  // A record without sky fields takes the default's.
  sky.RegisterColor("yellow", rt::makeRecord({{"iCH", 60}, {"iCS", 0.6}}));
  sky.Init("yellow", "cell");
  EXPECT_EQ(sky.iNumOctaves, 8);
  // Hue 0 is the default sky. Neither the record's own hue of 60 nor the 200 of the previous Init
  // shows through.
  EXPECT_EQ(sky.iSkyColor, ODisplay::HSBAToRGBA(0, 0.9, 0.6, 1));
}

TEST_F(Sky, ShapeShowsTheSkyAndTheOutsideStaysClear) {
  OEffectSky sky;
  auto a = sky.Apply(Rect());
  auto b = sky.Apply(Rect());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->iBM->getPixel32(0, 0), 0u);
  EXPECT_EQ(a->iBM->getPixel32(20, 15) >> 24, 255u);
  EXPECT_DOUBLE_EQ(a->iWidth, 40);
  // Every rendering has new clouds.
  int differing = 0;
  // Starting at 2 leaves out the clear border and the shape's first edge pixels, so the comparison
  // is of painted sky.
  for (int y = 2; y < 30; ++y)
    for (int x = 2; x < 40; ++x) differing += a->iBM->getPixel32(x, y) != b->iBM->getPixel32(x, y);
  EXPECT_GT(differing, 0);
}
