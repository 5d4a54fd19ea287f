#include "engine/display/OBitmapData.h"

#include <gtest/gtest.h>

TEST(OBitmapData, NormalizeLightsOnlyWhatIsAboveTheBase) {
  const struct {
    int base;
    uint32_t in, out;
  } cases[] = {
      {254, 0xFFFF0000, 0xFFFF0000}, {254, 0xFFFE0000, 0xFF000000}, {0, 0xFF010000, 0xFFFF0000},
      {0, 0xFF000000, 0xFF000000},   {127, 0xFF80FF00, 0xFFFFFF00},  // green is not a chosen channel
  };
  for (const auto& c : cases) {
    OBitmapData bm(1, 1, c.in);
    bm.Normalize(c.base, static_cast<unsigned>(rt::BitmapChannel::Red));
    EXPECT_EQ(bm.data()->getPixel32(0, 0), c.out) << c.base << " " << std::hex << c.in;
  }
}

TEST(OBitmapData, GrayscaleTakesTheMeanOfTheChannels) {
  OBitmapData bm(1, 1, 0xFF5A1E3C);  // (90, 30, 60)
  bm.Grayscale();
  EXPECT_EQ(bm.data()->getPixel32(0, 0), 0xFF3C3C3Cu);
}

TEST(OBitmapData, SoftenAveragesTheEightNeighbours) {
  OBitmapData bm(3, 3, 0xFF000000);
  bm.data()->setPixel32(1, 1, 0xFFFFFFFF);
  bm.data()->setPixel32(0, 0, 0xFF800000);
  bm.Soften();
  EXPECT_EQ(bm.data()->getPixel32(1, 1), 0xFF100000u);  // 128 / 8 in red, the centre itself not counted
  // A corner counts its repeated edge pixels too: (0,0) sees itself three times beyond the edge.
  EXPECT_EQ(bm.data()->getPixel32(0, 0) & 0xFFFF0000u, 0xFF000000u | (((128 * 3 + 255) / 8) << 16));
}

TEST(OBitmapData, SkyIsOpaqueAndChangesWithTheSeed) {
  auto sky = [](int seed) {
    return OBitmapData::GenerateSky(32, 32,
                                    rt::makeArray(
                                        {seed, false, 16, 16, 3, 0xFF0000FFu, 0xFFFFFFFFu, 0xFFFFFF00u, false}));
  };
  auto a = sky(1), b = sky(1), c = sky(2);
  int differing = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      ASSERT_EQ(a->data()->getPixel32(x, y) >> 24, 255u);
      ASSERT_EQ(a->data()->getPixel32(x, y), b->data()->getPixel32(x, y));
      differing += a->data()->getPixel32(x, y) != c->data()->getPixel32(x, y);
    }
  EXPECT_GT(differing, 100);
}
