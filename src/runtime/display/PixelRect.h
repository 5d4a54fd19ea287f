/*
 * Gives integer rectangles whose right and bottom edges lie just outside, and clips one against
 * another.
 */
#pragma once
// A rectangle of whole pixels, what bitmap operations address.

#include <algorithm>

namespace rt {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }

    PixelRect intersection(const PixelRect& o) const {
        int l = std::max(x, o.x), t = std::max(y, o.y);
        int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that only touch share no pixel: x from 0 to 10 and from 10 to 20 give l = r =
        // 10, so the size is 0.
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }

    bool operator==(const PixelRect&) const = default;
};

} // namespace rt
