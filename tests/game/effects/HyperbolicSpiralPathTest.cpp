/*
 * Checks the path that HyperbolicSpiralPath::f takes from the origin to a target in a given number
 * of steps, and the angle function that measures it. Radius and angle are both expected to grow
 * evenly with t.
 */
#include "game/effects/HyperbolicSpiralPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

TEST(HyperbolicSpiralPathTest, AnglesLieInAFullTurnFromStraightRight) {
  struct Case {
    double x, y, angle;
  };
  // A component as small as 0.01 counts as zero: (0.01, -3) gives 3 pi / 2, where the true angle
  // is about 0.003 larger.
  for (const Case& c : {Case{0, 0, 0}, Case{0.005, -0.005, 0}, Case{1, 0, 0}, Case{1, 1, pi / 4}, Case{0, 2, pi / 2},
                        Case{-1, 1, 3 * pi / 4}, Case{-1, 0, pi}, Case{-1, -1, 5 * pi / 4}, Case{0.01, -3, 3 * pi / 2},
                        Case{1, -1, 7 * pi / 4}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_NEAR(HyperbolicSpiralPath::atan(c.x, c.y), c.angle, 1e-12);
  }
}

TEST(HyperbolicSpiralPathTest, FromTheOriginTheRadiusGrowsAndTheAngleTurnsEvenly) {
  const double xn = 200 * std::cos(pi / 3), yn = 200 * std::sin(pi / 3);
  const rt::Point start = HyperbolicSpiralPath::f(0, 0, xn, yn, 0, 10);
  EXPECT_EQ(start, (rt::Point{0, 0}));
  const rt::Point end = HyperbolicSpiralPath::f(0, 0, xn, yn, 10, 10);
  EXPECT_EQ(end, (rt::Point{xn, yn}));
  // Past the last step the path holds its end point.
  EXPECT_EQ(HyperbolicSpiralPath::f(0, 0, xn, yn, 12, 10), (rt::Point{xn, yn}));
  for (int t = 1; t < 10; ++t) {
    // At t = 5 the radius is 100 and the angle 30 degrees, half of the target's.
    const rt::Point p = HyperbolicSpiralPath::f(0, 0, xn, yn, t, 10);
    EXPECT_NEAR(std::hypot(p.x, p.y), 20.0 * t, 1e-9);
    EXPECT_NEAR(HyperbolicSpiralPath::atan(p.x, p.y), pi / 3 * t / 10, 1e-9);  // clockwise on screen
  }
}

TEST(HyperbolicSpiralPathTest, ATargetStraightRightIsReachedInAStraightLine) {
  // A target at angle 0 leaves nothing to turn.
  for (int t = 0; t <= 8; ++t) {
    const rt::Point p = HyperbolicSpiralPath::f(0, 0, 80, 0, t, 8);
    EXPECT_NEAR(p.x, 10.0 * t, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
  }
}

}  // namespace
