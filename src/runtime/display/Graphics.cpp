/*
 * Records drawing calls as a command list and measures that list without rendering it. Each
 * drawing method packs its arguments into one GraphicsCommand for add(), which appends it and
 * tells the owner. The slots of v mean something different for each op, so whoever writes a
 * command and whoever reads it must agree on them. bounds() walks the list with a pen and line
 * width of its own, so a line style counts only for what comes after it.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

using Op = GraphicsCommand::Op;

// The callback runs after the list has changed, so an owner that measures at once sees the new
// command.
void Graphics::add(GraphicsCommand c) {
    commands_.push_back(std::move(c));
    if (onChange_) onChange_();
}

void Graphics::clear() {
    commands_.clear();
    if (onChange_) onChange_();
}

// Only the low 24 bits are kept: 0xFF112233 is stored as 0x112233, and opacity travels apart in
// alpha.
void Graphics::beginFill(uint32_t color, double alpha) { add({Op::BeginFill, {}, color & 0xFFFFFF, alpha}); }

void Graphics::beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                                 std::vector<int> ratios, const Matrix& matrix, SpreadMethod spread,
                                 double focalPointRatio) {
    auto g = std::make_shared<GradientFill>();
    g->type = type;
    g->colors = std::move(colors);
    g->alphas = std::move(alphas);
    g->ratios = std::move(ratios);
    g->matrix = matrix;
    g->spread = spread;
    g->focalPointRatio = std::clamp(focalPointRatio, -1.0, 1.0);
    GraphicsCommand c{Op::BeginGradientFill};
    c.gradient = std::move(g);
    add(std::move(c));
}

void Graphics::endFill() { add({Op::EndFill}); }

void Graphics::lineStyle(double thickness, uint32_t color, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
    // Caps and joints travel as doubles in v[1] and v[2], to be cast back when read. A miter limit
    // under 1 is raised to 1.
    add({Op::LineStyle,
         {thickness, static_cast<double>(caps), static_cast<double>(joints), std::max(1.0, miterLimit)},
         color & 0xFFFFFF,
         alpha});
}

void Graphics::moveTo(double x, double y) { add({Op::MoveTo, {x, y}}); }
void Graphics::lineTo(double x, double y) { add({Op::LineTo, {x, y}}); }
void Graphics::curveTo(double cx, double cy, double x, double y) { add({Op::CurveTo, {cx, cy, x, y}}); }
void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    add({Op::CubicCurveTo, {c1x, c1y, c2x, c2y, x, y}});
}
void Graphics::drawRect(double x, double y, double w, double h) { add({Op::DrawRect, {x, y, w, h}}); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    add({Op::DrawRoundRect, {x, y, w, h, ew, eh < 0 ? ew : eh}});
}
void Graphics::drawCircle(double x, double y, double r) { add({Op::DrawCircle, {x, y, r}}); }
void Graphics::drawEllipse(double x, double y, double w, double h) { add({Op::DrawEllipse, {x, y, w, h}}); }

Matrix Graphics::gradientBox(double w, double h, double rotation, double tx, double ty) {
    // The gradient's own span is 1638.4 units wide.
    const double cs = std::cos(rotation), sn = std::sin(rotation);
    // The gradient's centre is its origin, hence the shift by half the box. With w = 200, tx = 10
    // and no rotation, x = -819.2 maps to -100 + 110 = 10 and x = 819.2 maps to 210, the two sides
    // of the box.
    return {cs * w / 1638.4, sn * h / 1638.4, -sn * w / 1638.4, cs * h / 1638.4, tx + w / 2, ty + h / 2};
}

Rectangle Graphics::bounds() const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Starting inside out lets the first grow() set all four sides; if nothing grew, l stays above
    // r and the result is an empty rectangle.
    double l = inf, t = inf, r = -inf, b = -inf;
    double line = 0; // half the current line thickness
    double penX = 0, penY = 0;
    auto grow = [&](double x0, double y0, double x1, double y1, double pad) {
        l = std::min(l, std::min(x0, x1) - pad);
        t = std::min(t, std::min(y0, y1) - pad);
        r = std::max(r, std::max(x0, x1) + pad);
        b = std::max(b, std::max(y0, y1) + pad);
    };
    for (const auto& c : commands_) {
        const auto& v = c.v;
        switch (c.op) {
            case Op::LineStyle: line = v[0] > 0 ? v[0] / 2 : 0; break;
            case Op::MoveTo:
                penX = v[0];
                penY = v[1];
                break;
            case Op::LineTo:
                grow(penX, penY, v[0], v[1], line);
                penX = v[0];
                penY = v[1];
                break;
            case Op::CurveTo:
                // The control points' hull holds the curve.
                grow(penX, penY, v[2], v[3], line);
                grow(v[0], v[1], v[0], v[1], line);
                penX = v[2];
                penY = v[3];
                break;
            case Op::CubicCurveTo:
                // Both ends and both control points are taken in, as the curve cannot leave their
                // hull.
                grow(penX, penY, v[4], v[5], line);
                grow(v[0], v[1], v[2], v[3], line);
                penX = v[4];
                penY = v[5];
                break;
            case Op::DrawRect:
            case Op::DrawRoundRect:
            case Op::DrawEllipse: grow(v[0], v[1], v[0] + v[2], v[1] + v[3], line); break;
            case Op::DrawCircle: grow(v[0] - v[2], v[1] - v[2], v[0] + v[2], v[1] + v[2], line); break;
            case Op::BeginFill:
            case Op::BeginGradientFill:
            case Op::EndFill: break;
        }
    }
    if (l > r) return {};
    return {l, t, r - l, b - t};
}

} // namespace rt
