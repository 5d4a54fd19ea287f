#pragma once
// An axis-aligned rectangle in some coordinate space.

namespace rt {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rectangle&) const = default;
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    // The smallest rectangle holding both; an empty side is left out.
    Rectangle unionWith(const Rectangle& o) const;
};

} // namespace rt
