#pragma once
// A path that winds out from the origin of its coordinates: the radius grows
// evenly from the start's distance to the end's while the angle turns evenly
// from the start's angle to the end's, both angles taken in [0, 2pi) and the
// turn always towards growing angles (clockwise on a screen whose y axis
// points down). From the origin, a target straight to the right is reached
// in a straight line.
#include "runtime/display/Point.h"

class HyperbolicSpiralPath {
 public:
  // The point at step t of d from (x0, y0) to (xn, yn): the end from t = d on,
  // the origin at t = 0.
  static rt::Point f(double x0, double y0, double xn, double yn, double t, double d);
  // The angle of (x, y) in [0, 2pi); a point within 0.01 of the y axis counts
  // as lying on it, and one that close to the origin has angle 0.
  static double atan(double x, double y);
};
