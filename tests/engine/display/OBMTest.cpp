#include "engine/display/OBM.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../EngineFixture.h"
#include "engine/display/OBitmap.h"
#include "engine/display/ODisplay.h"

namespace {

class Raster : public EngineFixture {
 protected:
  static rt::Value Rect(double w, double h) {
    return LayoutRow::Write(ODisplay::SpriteRectRow{ODisplay::SpriteRectF(), w, h});
  }
  static std::shared_ptr<OBM> Make(const rt::Value& row, double shapeScale, double x, double y, double border = 0) {
    return OBM::Make(LayoutRow::Write(OBM::MakeRow{{}, row, shapeScale, x, y, border}));
  }
};

}  // namespace

// The bitmap stands on whole pixels; the fraction of the point is painted in.
TEST_F(Raster, OffsetsAtFractionalPositions) {
  const struct {
    double scale, x, shapeScale;
    double iX;
    int bitmapLeft;  // device pixel of the bitmap's left edge
  } cases[] = {
      {1, 10.3, 1, -1.3, 9},
      {1.5, 10.3, 1, -1.45, 14},  // 10.3 x 1.5 = 15.45
      {1.2, 0.5, 2, -1.6, -1},    // 0.6: the bitmap starts a pixel left of the origin
      {1, 7, 1, -1, 6},
  };
  for (const auto& c : cases) {
    OGlobal::ClearScale(c.scale);
    auto r = Make(Rect(20, 10), c.shapeScale, c.x, 0);
    EXPECT_NEAR(r->iX, c.iX, 1e-9) << c.x << " at " << c.scale;
    EXPECT_DOUBLE_EQ(r->iWidth, 20 * c.scale * c.shapeScale);
    OBitmap bitmap(r, c.x, 0);
    EXPECT_NEAR(bitmap.x(), c.bitmapLeft, 1e-9) << c.x << " at " << c.scale;
  }
}

TEST_F(Raster, ShapeKeepsItsSubPixelPlaceInsideTheBitmap) {
  auto r = Make(Rect(20, 10), 1, 10.3, 0);  // edge at 10.3, bitmap from pixel 9
  EXPECT_EQ(r->iBM->width(), 24);
  EXPECT_EQ(r->iBM->getPixel32(0, 5) >> 24, 0u);
  EXPECT_NEAR(static_cast<int>(r->iBM->getPixel32(1, 5) >> 24), 178, 4);  // 0.7 of pixel 10 covered
  EXPECT_EQ(r->iBM->getPixel32(2, 5) >> 24, 255u);
  // At least one and at most three pixels stay free to the right.
  EXPECT_EQ(r->iBM->getPixel32(22, 5) >> 24, 0u);
}

TEST_F(Raster, RowOffsetFollowsTheGlobalScaleNotTheShapeScale) {
  OGlobal::ClearScale(2);
  static const rt::Value shifted = OSprite::Factory([](const rt::Array&) {
    auto s = ODisplay::SpriteRect(LayoutRow::Write(ODisplay::SpriteRectRow{{}, 10, 10}));
    s->x(5);
    return s;
  });
  auto r = Make(rt::makeArray({shifted}), 3, 0, 0);
  EXPECT_DOUBLE_EQ(r->iX, 10 - 1);  // 5 units x Scale 2, not x 6
  EXPECT_DOUBLE_EQ(r->iWidth, 60);
}

TEST_F(Raster, EmptyShapeGivesASmallClearBitmap) {
  static const rt::Value empty = OSprite::Factory([](const rt::Array&) { return std::make_shared<rt::Sprite>(); });
  auto r = Make(rt::makeArray({empty}), 1, 0, 0, 3);
  EXPECT_EQ(r->iBM->width(), 10);
  EXPECT_EQ(r->iBM->height(), 10);
  EXPECT_EQ(r->iWidth, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(r->iBM->getPixel32(x, y), 0u);
}

// A size that cuts to nothing still makes a picture of one pixel.
TEST_F(Raster, NoBitmapOfZeroSize) {
  static const rt::Value nothing = OSprite::Factory([](const rt::Array&) { return nullptr; });
  for (const rt::Value& row : {rt::Value(rt::makeArray({nothing})), Rect(0, 0)}) {
    auto r = Make(row, 1, 0, 0, -2);
    ASSERT_TRUE(r->iBM);
    EXPECT_GE(r->iBM->width(), 1);
    EXPECT_GE(r->iBM->height(), 1);
  }
  for (double bad : {0.0, -5.0, std::nan(""), HUGE_VAL}) {
    auto bm = OBM::NewBitmap(bad, 3);
    EXPECT_EQ(bm->width(), 1) << bad;
    EXPECT_EQ(bm->height(), 3);
  }
}

TEST_F(Raster, CloneCopiesThePictureAndKeepsTheOffsets) {
  auto r = Make(Rect(4, 4), 1, 0.5, 0.25);
  auto copy = r->Clone();
  EXPECT_NE(copy->iBM, r->iBM);
  EXPECT_EQ(copy->iX, r->iX);
  EXPECT_EQ(copy->iY, r->iY);
  EXPECT_EQ(copy->iWidth, r->iWidth);
  copy->iBM->fillRect(copy->iBM->rect(), 0xFF00FF00);
  EXPECT_NE(r->iBM->getPixel32(0, 0), 0xFF00FF00u);
}

TEST_F(Raster, FillShowsTheTiledBitmapInsideTheShape) {
  auto tile = rt::BitmapData::create(2, 2, true, 0xFF0000FF);
  tile->setPixel32(0, 0, 0xFFFF0000);
  auto r = OBM::MakeFill(LayoutRow::Write(OBM::MakeFillRow{{}, Rect(10, 10), 1, rt::Value::object(tile), 0, 0, 0}));
  EXPECT_EQ(r->iBM->getPixel32(0, 0) >> 24, 0u);
  const uint32_t a = r->iBM->getPixel32(4, 4), b = r->iBM->getPixel32(5, 4);
  EXPECT_EQ(a >> 24, 255u);
  EXPECT_NE(a, b);  // the pattern repeats across the shape
}
