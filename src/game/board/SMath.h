#pragma once
// SMath: geometry of flat-topped hexagons (two sides horizontal, a corner at
// the left and at the right) and a few general geometry and number helpers.
// No state. Points are rt::Point; lists of points are std::vector.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "runtime/display/Point.h"

class SMath {
 public:
  static constexpr double degree = 0.017453292519943295;  // pi / 180

  // Width and height of a flat-topped hexagon of edge e: 2e and e * sqrt(3),
  // computed through the cosines so that callers get exactly the values the
  // pictures are sized with.
  static double edgeToWidth(double edge);
  static double edgeToHeigth(double edge);
  static double widthToEdge(double width);
  static double heightToEdge(double height);

  static double Distance(double x1, double y1, double x2, double y2);
  static int Sign(double aNumber);
  static bool cmpVar(double a, double b);  // closer than 0.1

  // The direction of (dx, dy) in radians from the x axis toward the y axis,
  // in [0, 2 pi); straight along -y gives -pi / 2, the zero vector 0.
  static double atan(double dx, double dy);

  // Points S apart along the polyline, the first on its first vertex, the
  // spacing carried across vertices. A point that falls exactly on an inner
  // vertex ends one segment and starts the next, so it is listed twice.
  // A spacing of 0 or less gives the first vertex alone.
  static std::vector<rt::Point> splitCurve(const std::vector<rt::Point>& aCurve, double S);

  // countPoint + 1 points of the half ellipse from (x2, y2) to (x1, y1):
  // half-width half their distance, height aHeight, evenly spaced in the
  // ellipse's parametric angle. The arc bulges toward -y (up on screen) when
  // (x2, y2) lies to the right of (x1, y1), toward +y when to the left.
  static std::vector<rt::Point> getPointTraect(double x1, double y1, double x2, double y2, double aHeight,
                                               int countPoint);

  // A damped oscillation: A cos(Amega t + Fi) e^(-Betta t).
  static double ZakonKoleb(double A, double Amega, double t, double Fi, double Betta);

  // aStartSpeed, then for each stage {target, count} the values from the
  // list's last value to the target in `count` equal steps (count truncated;
  // a stage of no steps adds nothing).
  struct SpeedStage {
    double target;
    int count;
  };
  static std::vector<double> calcMotionSpeed(double aStartSpeed, const std::vector<SpeedStage>& aParamSpeed);

  // Whether segment (x1, y1)-(x2, y2) and segment (x3, y3)-(x4, y4) cross:
  // the crossing point of their lines lies within both segments' ranges of
  // x and y. Parallel segments never cross.
  static bool isKrestLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
  // The crossing point of the line through the first two points and the
  // line through the last two; both coordinates NaN when they are parallel.
  static rt::Point getPointKrestLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                     double y4);

  // Whether (mx, my) lies inside the polygon T: false at once when my is the
  // y of the first or the last vertex and mx is not the x of the first;
  // otherwise true when an odd number of edges (the closing one included)
  // cross the horizontal through the point at or to the right of it.
  static bool inContur(double mx, double my, const std::vector<rt::Point>& T);

  // numPoint points of the cubic Bezier curve a, b, c, d at parameters
  // 0, 1 / (numPoint - 1), ..., 1; a single point is a.
  static std::vector<rt::Point> makeBezier(rt::Point a, rt::Point b, rt::Point c, rt::Point d, int numPoint);

  // Uniform draws; the bounds may come in either order. randInt includes
  // both bounds, randNumber the lower one only.
  static int randInt(int aMin, int aMax);
  static double randNumber(double aMin, double aMax);

  // A new list: the first n items of M1 (all when n is beyond it, none when
  // below 0), then M2, then the rest of M1.
  template <typename T>
  static std::vector<T> insertArray(const std::vector<T>& M1, const std::vector<T>& M2, std::ptrdiff_t n) {
    const auto cut = M1.begin() + std::clamp<std::ptrdiff_t>(n, 0, static_cast<std::ptrdiff_t>(M1.size()));
    std::vector<T> out(M1.begin(), cut);
    out.insert(out.end(), M2.begin(), M2.end());
    out.insert(out.end(), cut, M1.end());
    return out;
  }
};
