/*
 * Holds SMath's plane geometry, curve and list helpers to values worked out by hand. Curves, paths
 * and Bezier points go through ExpectPoints, which allows for rounding, while segments and
 * polygons run from case tables whose text names the failing case. Random helpers are checked by
 * range.
 */
#include "game/board/SMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

namespace {

using Points = std::vector<rt::Point>;
constexpr double pi = std::numbers::pi;

// The size check returns from this helper on a mismatch, so the loop cannot index past a shorter
// result; the calling test still goes on.
void ExpectPoints(const Points& got, const Points& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " point " << i;
  }
}

}  // namespace

TEST(SMathTest, DirectionOfAVector) {
  // (0, -1) gives -pi/2, but a diagonal with negative dy gives an angle above pi, such as 7 pi / 4
  // for (1, -1). The zero vector gives 0.
  const struct {
    double dx, dy, angle;
  } cases[] = {{1, 0, 0},           {0, 1, pi / 2},       {-1, 0, pi}, {0, -1, -pi / 2},
               {1, -1, 7 * pi / 4}, {-1, -1, 5 * pi / 4}, {0, 0, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(SMath::atan(c.dx, c.dy), c.angle) << c.dx << ", " << c.dy;
}

TEST(SMathTest, CurvesAndPaths) {
  const Points corner{{0, 0}, {10, 0}, {10, 10}};
  // Spacing 5 lands on the corner, which ends the first leg and starts the second.
  ExpectPoints(SMath::splitCurve(corner, 5), {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 5}, {10, 10}}, "split 5");
  // Spacing 4 carries 2 units over the corner.
  ExpectPoints(SMath::splitCurve(corner, 4), {{0, 0}, {4, 0}, {8, 0}, {10, 2}, {10, 6}, {10, 10}}, "split 4");

  // From (10, 0) to (0, 0) over a top 3 high.
  ExpectPoints(SMath::getPointTraect(0, 0, 10, 0, 3, 2), {{10, 0}, {5, -3}, {0, 0}}, "half ellipse");
  // The chord's middle is (0, 4) and the height of 2 pushes it sideways to x 2; two steps make
  // three points.
  ExpectPoints(SMath::getPointTraect(0, 0, 0, 8, 2, 2), {{0, 8}, {2, 4}, {0, 0}}, "half ellipse downward");

  ExpectPoints(SMath::makeBezier({0, 0}, {1, 0}, {2, 0}, {3, 0}, 4), {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, "straight");
  ExpectPoints(SMath::makeBezier({0, 0}, {0, 1}, {1, 1}, {1, 0}, 3), {{0, 0}, {0.5, 0.75}, {1, 0}}, "arch");
  ExpectPoints(SMath::makeBezier({4, 5}, {0, 1}, {1, 1}, {1, 0}, 1), {{4, 5}}, "one point");

  // From 0, two steps reach 10 by 5s, three steps reach 4 by 2s, and the leg of zero steps adds
  // nothing.
  EXPECT_EQ(SMath::calcMotionSpeed(0, {{10, 2}, {4, 3}, {7, 0}}), (std::vector<double>{0, 5, 10, 8, 6, 4}));
  EXPECT_DOUBLE_EQ(SMath::ZakonKoleb(2, pi, 1, 0, 0), -2);
  EXPECT_DOUBLE_EQ(SMath::ZakonKoleb(2, 0, 1, 0, std::log(2.0)), 1);
}

TEST(SMathTest, CrossingSegments) {
  const struct {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    bool cross;
    const char* what;
  } cases[] = {
      {0, 0, 2, 2, 0, 2, 2, 0, true, "an X"},
      {0, 0, 1, 1, 3, 0, 2, 1, false, "the lines cross beyond both ends"},
      {0, 0, 2, 0, 1, 0, 1, 5, true, "touching at an end"},
      {0, 0, 2, 0, 0, 1, 2, 1, false, "parallel"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SMath::isKrestLine(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.cross) << c.what;
  EXPECT_EQ(SMath::getPointKrestLine(0, 0, 2, 2, 0, 2, 2, 0), (rt::Point{1, 1}));
  // The segments count as whole lines here, y = x and x + y = 3, so they meet although isKrestLine
  // denies it.
  EXPECT_EQ(SMath::getPointKrestLine(0, 0, 1, 1, 3, 0, 2, 1), (rt::Point{1.5, 1.5}));
  EXPECT_TRUE(std::isnan(SMath::getPointKrestLine(0, 0, 2, 0, 0, 1, 2, 1).x));
}

TEST(SMathTest, PointInPolygon) {
  // A U open at the top: the notch between x 4 and 6 reaches down to y 6.
  const Points u{{0, 0}, {4, 0}, {4, 6}, {6, 6}, {6, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The line y = 3 meets the outline at x 0, 4, 6 and 10, so x 5 has two crossings on either side
  // and is outside. The last two points lie on horizontal edges, which count as outside.
  const struct {
    double x, y;
    bool inside;
    const char* what;
  } cases[] = {
      {2, 3, true, "left arm"},
      {8, 3, true, "right arm"},
      {5, 3, false, "in the notch"},
      {5, 8, true, "the bottom bar"},
      {12, 5, false, "outside to the right"},
      {-1, 5, false, "outside to the left"},
      {2, 0, false, "on the first vertex's y, elsewhere"},
      {3, 10, false, "on the last vertex's y, elsewhere"},
  };
  for (const auto& c : cases) EXPECT_EQ(SMath::inContur(c.x, c.y, u), c.inside) << c.what;
}

TEST(SMathTest, NumbersAndLists) {
  std::set<int> seen;
  // The upper bound comes first. In 300 draws, missing one of three values is practically
  // impossible.
  for (int i = 0; i < 300; ++i) {
    const int v = SMath::randInt(3, 1);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    seen.insert(v);
    const double r = SMath::randNumber(2, 1);
    ASSERT_GE(r, 1);
    ASSERT_LT(r, 2);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(SMath::randInt(4, 4), 4);

  const std::vector<int> m1{1, 2, 3}, m2{8, 9};
  EXPECT_EQ(SMath::insertArray(m1, m2, 1), (std::vector<int>{1, 8, 9, 2, 3}));
  EXPECT_EQ(SMath::insertArray(m1, m2, 0), (std::vector<int>{8, 9, 1, 2, 3}));
  EXPECT_EQ(SMath::insertArray(m1, m2, 7), (std::vector<int>{1, 2, 3, 8, 9}));
}
