#pragma once
// Rectangles as the screen checks compare and print them.
#include <algorithm>
#include <sstream>
#include <string>

#include "runtime/display/Rectangle.h"

// "(x,y wxh)" in whole pixels, for failure messages.
inline std::string Str(const rt::Rectangle& r) {
  std::ostringstream o;
  o << "(" << int(r.x) << "," << int(r.y) << " " << int(r.width) << "x" << int(r.height) << ")";
  return o.str();
}

// Whether the two overlap by more than `by` pixels across and down.
inline bool Overlap(const rt::Rectangle& a, const rt::Rectangle& b, double by = 0.5) {
  return std::min(a.right(), b.right()) - std::max(a.x, b.x) > by &&
         std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > by;
}

// Whether `inner` lies in `outer`, allowing it out by the slack on each side.
inline bool Inside(const rt::Rectangle& inner, const rt::Rectangle& outer, double slackX = 0.5, double slackY = 0.5) {
  return inner.x >= outer.x - slackX && inner.y >= outer.y - slackY && inner.right() <= outer.right() + slackX &&
         inner.bottom() <= outer.bottom() + slackY;
}
