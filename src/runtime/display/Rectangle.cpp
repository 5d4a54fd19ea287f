/*
 * Joins two rectangles into the box around both.
 */
#include "runtime/display/Rectangle.h"

#include <algorithm>

namespace rt {

Rectangle Rectangle::unionWith(const Rectangle& o) const {
    if (o.width <= 0 && o.height <= 0) return *this;
    if (width <= 0 && height <= 0) return o;
    const double l = std::min(x, o.x), t = std::min(y, o.y);
    const double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

} // namespace rt
