#include "engine/display/OBitmapData.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include <string>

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
  auto sky = [](double seed) {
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

namespace {

uint32_t Red(const OBitmapData& bm, int x, int y) { return (bm.data()->getPixel32(x, y) >> 16) & 0xFF; }

// A 3 by 3 picture of red values, rows from the top, of the given alpha.
OBitmapData Reds(const std::array<uint32_t, 9>& reds, uint32_t alpha = 0xFF) {
  OBitmapData bm(3, 3, 0);
  for (int i = 0; i < 9; ++i) bm.data()->setPixel32(i % 3, i / 3, alpha << 24 | reds[static_cast<size_t>(i)] << 16);
  return bm;
}

std::string LitPattern(const OBitmapData& bm) {
  std::string s;
  for (int y = 0; y < 3; ++y) {
    if (y) s += '/';
    for (int x = 0; x < 3; ++x) s += Red(bm, x, y) == 200 ? '1' : Red(bm, x, y) == 0 ? '0' : '?';
  }
  return s;
}

// The middle column's red values, top to bottom.
std::string LitRows(const OBitmapData& bm) {
  return std::to_string(Red(bm, 1, 0)) + "/" + std::to_string(Red(bm, 1, 1)) + "/" + std::to_string(Red(bm, 1, 2));
}

using Generator = std::unique_ptr<OBitmapData> (*)(int, int, const rt::Array&);

}  // namespace

TEST(OBitmapData, SharpenPushesStepsApartAndKeepsFlatAreas) {
  const struct {
    std::array<uint32_t, 9> in;
    uint32_t centre, topMiddle;
  } cases[] = {
      {{50, 50, 50, 50, 50, 50, 50, 50, 50}, 50, 50},
      // (20 x 26 - 4 x 10) / 16 in the middle; above it the repeated edge counts as its own neighbour.
      {{10, 10, 10, 10, 26, 10, 10, 10, 10}, 30, (20 * 10 - 10 - 26 - 10 - 10) / 16},
      {{0, 0, 0, 0, 200, 0, 0, 0, 0}, 250, 0},  // cut at 0 beside the spike
      {{0, 0, 0, 0, 255, 0, 0, 0, 0}, 255, 0},  // and at 255 on it
  };
  for (const auto& c : cases) {
    OBitmapData bm = Reds(c.in);
    bm.Sharpen();
    EXPECT_EQ(Red(bm, 1, 1), c.centre);
    EXPECT_EQ(Red(bm, 1, 0), c.topMiddle);
  }
  // Alpha is kept.
  OBitmapData clear = Reds({}, 0x80);
  clear.Sharpen();
  EXPECT_EQ(clear.data()->getPixel32(1, 1), 0x80000000u);
}

TEST(OBitmapData, DetectEdgesLightsTheSideOfTheDirection) {
  // One dot of 20 in the middle: each kernel entry weighs 30 / 3 = 10, so
  // the pixels that see the dot through a positive entry get 200 and the
  // rest are cut at 0.
  const std::pair<int, const char*> cases[] = {
      {0, "000/000/111"}, {1, "000/100/110"}, {2, "100/100/100"}, {3, "110/100/000"},
      {4, "111/000/000"}, {5, "011/001/000"}, {6, "001/001/001"}, {7, "000/001/011"},
  };
  for (const auto& [direction, lit] : cases) {
    OBitmapData bm = Reds({0, 0, 0, 0, 20, 0, 0, 0, 0});
    bm.DetectEdges(direction);
    EXPECT_EQ(LitPattern(bm), lit) << "direction " << direction;
  }
  OBitmapData clear = Reds({}, 0x80);
  clear.DetectEdges(3);
  EXPECT_EQ(clear.data()->getPixel32(1, 1), 0x80000000u);
  // A row brighter above: direction 0 lights the row under the step, direction 4 none.
  OBitmapData step = Reds({5, 5, 5, 0, 0, 0, 0, 0, 0}), down = Reds({5, 5, 5, 0, 0, 0, 0, 0, 0});
  step.DetectEdges(0);
  down.DetectEdges(4);
  EXPECT_EQ(LitRows(step), "0/150/0");
  EXPECT_EQ(LitRows(down), "0/0/0");
  OBitmapData other = Reds({0, 0, 0, 0, 20, 0, 0, 0, 0});
  other.DetectEdges(8);
  EXPECT_EQ(Red(other, 1, 1), 20u);
}

TEST(OBitmapData, TexturesAreOpaqueAndFollowTheirSeed) {
  const uint32_t base = 0xFF203040u, ink = 0xC0F0E0D0u;
  const struct {
    const char* name;
    Generator generate;
    rt::Array (*data)(double seed);
  } cases[] = {
      {"perlin", &OBitmapData::GenereatePerlin,
       [](double seed) {
         return rt::makeArray({seed, false, 8, 8, 3, base, true, 0.8});
       }},
      {"plasma", &OBitmapData::GeneratePlasma,
       [](double seed) {
         return rt::makeArray({seed, false, 8, 8, 3, base, ink, 1, 1});
       }},
      {"bagels", &OBitmapData::GenerateBagels,
       [](double seed) {
         return rt::makeArray({seed, 0, base, ink, 2, 1});
       }},
      {"sands", &OBitmapData::GenerateSands,
       [](double seed) {
         return rt::makeArray({seed, false, 8, 8, 3, base, ink, 0xFFFFFFFFu});
       }},
      {"marble", &OBitmapData::GenerateMarble,
       [](double seed) {
         return rt::makeArray({seed, false, 8, 8, 3, base, ink, ink, 0xFFFFFFFFu, 0xFF000000u});
       }},
      {"grades", &OBitmapData::GenerateGrades,
       [](double seed) {
         return rt::makeArray({seed, false, 8, 8, 3, 4, base, ink, 1});
       }},
  };
  for (const auto& c : cases) {
    // The seed is truncated: 7.9 is 7.
    auto a = c.generate(24, 16, c.data(7)), b = c.generate(24, 16, c.data(7.9)), other = c.generate(24, 16, c.data(8));
    ASSERT_EQ(a->width(), 24) << c.name;
    ASSERT_EQ(a->height(), 16) << c.name;
    int differing = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 24; ++x) {
        ASSERT_EQ(a->data()->getPixel32(x, y) >> 24, 255u) << c.name;
        ASSERT_EQ(a->data()->getPixel32(x, y), b->data()->getPixel32(x, y)) << c.name;
        differing += a->data()->getPixel32(x, y) != other->data()->getPixel32(x, y);
      }
    EXPECT_GT(differing, 0) << c.name;
  }
}

TEST(OBitmapData, EachTextureIsMadeOfItsNoise) {
  const int w = 24, h = 16, seed = 5;
  OBitmapData perlin(w, h, 0xFF000000u), grain(w, h, 0xFF000000u);
  perlin.PerlinNoise(8, 8, 3, seed, false);
  grain.GrainNoise(seed);
  auto near = [](uint32_t a, uint32_t b) { return a + 1 >= b && b + 1 >= a; };
  auto grey = [&](const OBitmapData& bm, int x, int y) {
    const uint32_t p = bm.data()->getPixel32(x, y);
    return near((p >> 16) & 0xFF, (p >> 8) & 0xFF) && near((p >> 8) & 0xFF, p & 0xFF);
  };

  // Clouds drawn over black at full opacity are the noise itself; red has the
  // seed's own noise, green and blue noise of their own. At opacity 0 the colour stays.
  auto clouds = OBitmapData::GenereatePerlin(w, h, rt::makeArray({seed, false, 8, 8, 3, 0xFF000000u, false, 1}));
  auto none = OBitmapData::GenereatePerlin(w, h, rt::makeArray({seed, false, 8, 8, 3, 0xFF336699u, false, 0}));
  // Sand: white Perlin over black with a clear grain is grey noise; a clear
  // Perlin under a white grain is the grain.
  auto sandPerlin = OBitmapData::GenerateSands(w, h,
                                               rt::makeArray({seed, false, 8, 8, 3, 0xFF000000u, 0xFFFFFFFFu, 0}));
  auto sandGrain = OBitmapData::GenerateSands(w, h, rt::makeArray({seed, false, 8, 8, 3, 0xFF000000u, 0, 0xFFFFFFFFu}));
  int colourful = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      ASSERT_TRUE(near(Red(*clouds, x, y), Red(perlin, x, y))) << x << "," << y;
      colourful += !grey(*clouds, x, y);
      ASSERT_EQ(none->data()->getPixel32(x, y), 0xFF336699u);
      ASSERT_TRUE(near(Red(*sandPerlin, x, y), Red(perlin, x, y)) && grey(*sandPerlin, x, y)) << x << "," << y;
      ASSERT_TRUE(near(Red(*sandGrain, x, y), Red(grain, x, y)) && grey(*sandGrain, x, y)) << x << "," << y;
    }
  EXPECT_GT(colourful, w * h / 2);

  // Grades of 4 white levels over black, unsoftened: at most 4 bands, brighter where the noise is higher.
  auto grades = OBitmapData::GenerateGrades(w, h,
                                            rt::makeArray({seed, false, 8, 8, 3, 4, 0xFF000000u, 0xFFFFFFFFu, 0}));
  std::map<uint32_t, uint32_t> bandOfNoise;
  std::set<uint32_t> bands;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bandOfNoise[Red(perlin, x, y)] = Red(*grades, x, y);
      bands.insert(Red(*grades, x, y));
    }
  EXPECT_LE(bands.size(), 4u);
  EXPECT_GE(bands.size(), 2u);
  for (auto it = bandOfNoise.begin(); std::next(it) != bandOfNoise.end(); ++it)
    EXPECT_LE(it->second, std::next(it)->second) << "noise " << it->first;

  // Plasma lines: every lit line pixel is one of the marble's contour (the
  // same lines, unwidened), and widening them lights more pixels.
  auto lit = [](const OBitmapData& bm) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < bm.height(); ++y)
      for (int x = 0; x < bm.width(); ++x)
        if (Red(bm, x, y) == 255) out.insert({x, y});
    return out;
  };
  auto plasma = [&](int widening) {
    return OBitmapData::GeneratePlasma(w, h,
                                       rt::makeArray({seed, false, 8, 8, 3, 0xFF000000u, 0xFFFFFFFFu, widening, 0}));
  };
  auto contour = OBitmapData::GenerateMarble(w, h,
                                             rt::makeArray({seed, false, 8, 8, 3, 0xFF000000u, 0, 0xFFFFFFFFu, 0, 0}));
  const auto lines = lit(*contour), thin = lit(*plasma(0)), wide = lit(*plasma(1));
  EXPECT_FALSE(lines.empty());
  for (const auto& p : lines) EXPECT_TRUE(thin.count(p)) << p.first << "," << p.second;
  EXPECT_GT(wide.size(), thin.size());

  // Rings lie only about the grain's brightest dots: grown by 2 and blurred by 4 more.
  auto bagels = OBitmapData::GenerateBagels(w, h, rt::makeArray({seed, 0, 0xFF000000u, 0xFFFFFFFFu, 2, 1}));
  std::vector<std::pair<int, int>> dots;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (Red(grain, x, y) == 255) dots.push_back({x, y});
  ASSERT_FALSE(dots.empty());
  int ringPixels = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (Red(*bagels, x, y) == 0) continue;
      ++ringPixels;
      bool close = false;
      for (const auto& [dx, dy] : dots) close |= std::abs(dx - x) <= 6 && std::abs(dy - y) <= 6;
      EXPECT_TRUE(close) << x << "," << y;
    }
  EXPECT_GT(ringPixels, 0);
  // The middle of a ring is darker than the ring: the inner blob takes it out.
  const auto [cx, cy] = dots.front();
  uint32_t brightest = 0;
  for (int y = std::max(0, cy - 4); y <= std::min(h - 1, cy + 4); ++y)
    for (int x = std::max(0, cx - 4); x <= std::min(w - 1, cx + 4); ++x)
      brightest = std::max(brightest, Red(*bagels, x, y));
  EXPECT_LT(Red(*bagels, cx, cy), brightest);
}
