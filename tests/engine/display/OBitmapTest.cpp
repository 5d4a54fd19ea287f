/*
 * Checks how a bitmap display object keeps its logical position, its pixel position and its raster
 * in step at scale 1.5. A raster carries a pixel offset, which is added to the logical point times
 * the scale; without a raster the offset is absent.
 */
#include "engine/display/OBitmap.h"

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/display/ODisplay.h"

namespace {

class PositionedBitmap : public EngineFixture {
 protected:
  PositionedBitmap() { OGlobal::ClearScale(1.5); }
  static std::shared_ptr<OBM> Raster(double x, double y) {
    const rt::Value rect = LayoutRow::Write(ODisplay::SpriteRectRow{ODisplay::SpriteRectF(), 20, 10});
    return OBM::Make(LayoutRow::Write(OBM::MakeRow{{}, rect, 1, x, y, 0}));
  }
};

}  // namespace

// 10.3 x 1.5 is 15.45, yet x is 14, so the raster's offset is -1.45. That offset stays the same
// through later moves.
TEST_F(PositionedBitmap, StandsAtItsPointAndMovesByTheDifferenceTimesScale) {
  OBitmap b(Raster(10.3, 4), 10.3, 4);
  const double x0 = b.x(), y0 = b.y();
  EXPECT_DOUBLE_EQ(x0, 14);
  b.Pos(12.3, 3);
  EXPECT_DOUBLE_EQ(b.x(), x0 + 3);
  EXPECT_DOUBLE_EQ(b.y(), y0 - 1.5);
  b.Move(1, 0);
  EXPECT_DOUBLE_EQ(b.prX(), 13.3);
  EXPECT_DOUBLE_EQ(b.prWidth(), 20);
  EXPECT_DOUBLE_EQ(b.prHeight(), 10);
  b.x(500);  // set directly, as the game screen does
  // Setting y alone also recomputes x from the logical 13.3, which discards the 500.
  b.prY(3);
  EXPECT_DOUBLE_EQ(b.x(), 13.3 * 1.5 + b.iOBM->iX);
}

TEST_F(PositionedBitmap, WithoutARasterShowsNothingAtItsPoint) {
  OBitmap b(nullptr, 10, 20);
  EXPECT_EQ(b.bitmapData(), nullptr);
  EXPECT_DOUBLE_EQ(b.x(), 15);
  EXPECT_DOUBLE_EQ(b.prWidth(), 0);
  OBitmap shown(Raster(10, 20), 10, 20);
  shown.Clear();
  EXPECT_EQ(shown.bitmapData(), nullptr);
  EXPECT_DOUBLE_EQ(shown.x(), 15);
  shown.prOBM(Raster(10, 20));
  EXPECT_NE(shown.bitmapData(), nullptr);
}

TEST_F(PositionedBitmap, CopyFromSharesTheRasterAndCloneCopiesIt) {
  OBitmap a(Raster(0, 0), 0, 0);
  OBitmap shared(nullptr, 50, 50);
  shared.CopyFrom(a);
  auto copy = a.Clone();
  EXPECT_EQ(shared.prX(), 0);
  EXPECT_EQ(shared.x(), a.x());
  // The pixel is read before the fill, since painting through one owner changes what every sharer
  // shows.
  const uint32_t before = copy->bitmapData()->getPixel32(5, 5);
  a.bitmapData()->fillRect(a.bitmapData()->rect(), 0xFF123456);
  EXPECT_EQ(shared.bitmapData()->getPixel32(5, 5), 0xFF123456u);
  EXPECT_EQ(copy->bitmapData()->getPixel32(5, 5), before);
}
