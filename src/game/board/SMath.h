#pragma once
// SMath: geometry of flat-topped hexagons (two sides horizontal, a corner at
// the left and at the right) and a few number helpers. No state.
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
};
