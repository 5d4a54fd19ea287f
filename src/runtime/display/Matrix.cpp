/*
 * Builds, joins, inverts and applies affine transforms. then() is the one place where two are
 * multiplied; scale() and rotate() reach it through concat(), so they act after what the matrix
 * already does. Scaling by 2 therefore doubles tx and ty as well.
 */
#include "runtime/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace rt {

Matrix Matrix::box(double sx, double sy, double rotation, double tx, double ty) {
    const double cs = std::cos(rotation), sn = std::sin(rotation);
    return {sx * cs, sx * sn, -sy * sn, sy * cs, tx, ty};
}

Matrix Matrix::then(const Matrix& m) const {
    return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
            c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
}

void Matrix::scale(double sx, double sy) { concat({sx, 0, 0, sy, 0, 0}); }

void Matrix::rotate(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    concat({cs, sn, -sn, cs, 0, 0});
}

// Dividing by a zero determinant would give infinities or NaN, so that case sends each point to
// (-tx, -ty) instead.
Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, -tx, -ty};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// Under rotation any corner may become the leftmost or topmost, so all four are tried.
Rectangle Matrix::transformRect(const Rectangle& r) const {
    const Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}), transformPoint({r.x, r.bottom()}),
                        transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

} // namespace rt
