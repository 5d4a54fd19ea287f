#pragma once
// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.

#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"

namespace rt {

class Matrix {
public:
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty) : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}
    bool operator==(const Matrix&) const = default;

    // Scale, then rotate (radians), then translate.
    static Matrix box(double scaleX, double scaleY, double rotation, double tx, double ty);

    // This transform followed by `m`.
    Matrix then(const Matrix& m) const;
    void concat(const Matrix& m) { *this = then(m); }
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy);
    void rotate(double radians);
    // The inverse; a singular matrix inverts to the identity scaled to zero
    // (every point maps to the translation), which keeps callers finite.
    Matrix inverted() const;
    void invert() { *this = inverted(); }

    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The bounding box of the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;
};

} // namespace rt
