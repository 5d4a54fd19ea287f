/*
 * Finds the radius by blending the two points in a straight line and turns it by a share of the
 * angle between them, measured by atan.
 */
#include "game/effects/HyperbolicSpiralPath.h"

#include <cmath>
#include <numbers>

rt::Point HyperbolicSpiralPath::f(double x0, double y0, double xn, double yn, double t, double d) {
  if (t >= d) return {xn, yn};
  if (t == 0) return {0, 0};
  const double px = x0 + (xn - x0) * t / d;
  const double py = y0 + (yn - y0) * t / d;
  const double r = std::hypot(px, py);
  // From the origin to (0, 100), step 5 of 10 gives radius 50 and angle pi / 4, so about (35.4,
  // 35.4).
  const double theta = (atan(xn, yn) - atan(x0, y0)) * t / d;
  return {r * std::cos(theta) + x0, r * std::sin(theta) + y0};
}

double HyperbolicSpiralPath::atan(double x, double y) {
  constexpr double pi = std::numbers::pi;
  if (std::abs(x) <= 0.01) {
    if (std::abs(y) <= 0.01) return 0;
    return y > 0 ? pi / 2 : 3 * pi / 2;
  }
  const double a = std::atan(y / x);
  if (x > 0) return y >= 0 ? a : a + 2 * pi;
  return a + pi;
}
