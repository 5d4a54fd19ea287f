/*
 * Computes hexagon sizes, point lists along lines, arcs and curves, crossing and containment
 * tests, and random draws from the arguments given. The arc builder takes its direction from atan
 * and its half-width from Distance, and the segment test builds on the crossing point of the two
 * lines. Only the random draws keep state between calls, in one generator they share. No call
 * depends on another having been made first.
 */
#include "game/board/SMath.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

// The engine is built and seeded on the first draw and then kept, so randInt and randNumber
// advance the same sequence.
std::mt19937& Random() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

// The bounds may come in either order. A NaN value fails both comparisons, which isKrestLine
// relies on for parallel lines.
bool Within(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

}  // namespace

// The horizontal edge plus the reach of the two slanted sides, half an edge each: 10 gives 10 + 5
// + 5 = 20.
double SMath::edgeToWidth(double edge) { return edge + edge * std::cos(60 * degree) * 2; }
double SMath::edgeToHeigth(double edge) { return edge * std::cos(30 * degree) * 2; }
double SMath::widthToEdge(double width) { return width / 2; }
double SMath::heightToEdge(double height) { return height / (2 * std::cos(30 * degree)); }

double SMath::Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

int SMath::Sign(double aNumber) { return aNumber > 0 ? 1 : aNumber < 0 ? -1 : 0; }

bool SMath::cmpVar(double a, double b) { return std::fabs(a - b) < 0.1; }

double SMath::atan(double dx, double dy) {
  if (dx == 0 && dy == 0) return 0;
  if (dx == 0 && dy < 0) return -std::numbers::pi / 2;
  const double a = std::atan2(dy, dx);
  return a < 0 ? a + 2 * std::numbers::pi : a;
}

std::vector<rt::Point> SMath::splitCurve(const std::vector<rt::Point>& aCurve, double S) {
  std::vector<rt::Point> out;
  if (aCurve.empty()) return out;
  if (!(S > 0)) return {aCurve.front()};
  // `offset`: how far into the present segment its first point lies.
  double offset = 0;
  for (size_t i = 0; i + 1 < aCurve.size(); ++i) {
    const rt::Point a = aCurve[i], b = aCurve[i + 1];
    const double length = Distance(a.x, a.y, b.x, b.y);
    double d = offset;
    double last = -1;
    for (; d <= length; d += S) {
      const double t = length > 0 ? d / length : 0;
      out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
      last = d;
    }
    // Carries the remainder into the next segment. With S = 4 and two segments of length 10, the
    // first gives 0, 4 and 8, and 12 - 10 = 2 is where the second starts. A segment shorter than
    // the offset yields no point and only lowers the offset by its length.
    offset = last == length ? 0 : d - length;
  }
  if (aCurve.size() == 1) out.push_back(aCurve.front());
  return out;
}

std::vector<rt::Point> SMath::getPointTraect(double x1, double y1, double x2, double y2, double aHeight,
                                             int countPoint) {
  const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  const double halfWidth = Distance(x1, y1, x2, y2) / 2;
  const double direction = atan(x2 - x1, y2 - y1);
  const double ux = std::cos(direction), uy = std::sin(direction);
  std::vector<rt::Point> out;
  for (int i = 0; i <= countPoint; ++i) {
    // The angle runs from 0 at (x2, y2) to pi at (x1, y1). For (0, 0), (10, 0), height 5 and
    // countPoint 2 the points are (10, 0), (5, -5), (0, 0).
    const double t = countPoint > 0 ? std::numbers::pi * i / countPoint : 0;
    const double along = halfWidth * std::cos(t), up = aHeight * std::sin(t);
    // Along the way and across it, (uy, -ux) being the way turned a quarter to the left on screen.
    out.push_back({cx + ux * along + uy * up, cy + uy * along - ux * up});
  }
  return out;
}

double SMath::ZakonKoleb(double A, double Amega, double t, double Fi, double Betta) {
  return A * std::cos(Amega * t + Fi) * std::exp(-Betta * t);
}

std::vector<double> SMath::calcMotionSpeed(double aStartSpeed, const std::vector<SpeedStage>& aParamSpeed) {
  std::vector<double> out{aStartSpeed};
  for (const SpeedStage& stage : aParamSpeed) {
    // A copy, since the push_back calls below may move the list. Start 0 with stages {10, 2} and
    // {4, 3} gives 0, 5, 10, 8, 6, 4.
    const double from = out.back();
    for (int k = 1; k <= stage.count; ++k) out.push_back(from + (stage.target - from) * k / stage.count);
  }
  return out;
}

rt::Point SMath::getPointKrestLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                   double y4) {
  const double d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
  if (d == 0) return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
  const double a = x1 * y2 - y1 * x2, b = x3 * y4 - y3 * x4;
  return {(a * (x3 - x4) - (x1 - x2) * b) / d, (a * (y3 - y4) - (y1 - y2) * b) / d};
}

bool SMath::isKrestLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  const rt::Point p = getPointKrestLine(x1, y1, x2, y2, x3, y3, x4, y4);
  return Within(p.x, x1, x2) && Within(p.y, y1, y2) && Within(p.x, x3, x4) && Within(p.y, y3, y4);
}

bool SMath::inContur(double mx, double my, const std::vector<rt::Point>& T) {
  if (T.empty()) return false;
  if ((my == T.front().y || my == T.back().y) && mx != T.front().x) return false;
  bool inside = false;
  for (size_t i = 0, j = T.size() - 1; i < T.size(); j = i++) {
    const rt::Point a = T[i], b = T[j];
    // An edge counts only when its ends lie on different sides of the horizontal, with an end
    // exactly on it taken as not above my. Horizontal edges are therefore skipped, and the
    // division below cannot be by zero.
    if ((a.y > my) == (b.y > my)) continue;
    const double x = a.x + (my - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x >= mx) inside = !inside;
  }
  return inside;
}

std::vector<rt::Point> SMath::makeBezier(rt::Point a, rt::Point b, rt::Point c, rt::Point d, int numPoint) {
  std::vector<rt::Point> out;
  for (int i = 0; i < numPoint; ++i) {
    // The check on numPoint keeps a single point from dividing by zero.
    const double t = numPoint > 1 ? static_cast<double>(i) / (numPoint - 1) : 0, s = 1 - t;
    const double ka = s * s * s, kb = 3 * s * s * t, kc = 3 * s * t * t, kd = t * t * t;
    out.push_back({ka * a.x + kb * b.x + kc * c.x + kd * d.x, ka * a.y + kb * b.y + kc * c.y + kd * d.y});
  }
  return out;
}

int SMath::randInt(int aMin, int aMax) {
  return std::uniform_int_distribution<int>(std::min(aMin, aMax), std::max(aMin, aMax))(Random());
}

double SMath::randNumber(double aMin, double aMax) {
  // The standard distributions require the lower bound first, hence the sorting.
  const double lo = std::min(aMin, aMax), hi = std::max(aMin, aMax);
  if (lo == hi) return lo;
  return std::uniform_real_distribution<double>(lo, hi)(Random());
}
