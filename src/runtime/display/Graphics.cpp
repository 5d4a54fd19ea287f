#include "runtime/display/Graphics.h"

#include <algorithm>
#include <limits>

namespace rt {

using Op = GraphicsCommand::Op;

void Graphics::add(GraphicsCommand c) {
    commands_.push_back(c);
    if (onChange_) onChange_();
}

void Graphics::clear() {
    commands_.clear();
    if (onChange_) onChange_();
}

void Graphics::beginFill(uint32_t color, double alpha) { add({Op::BeginFill, {}, color & 0xFFFFFF, alpha}); }
void Graphics::endFill() { add({Op::EndFill}); }
void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    add({Op::LineStyle, {thickness}, color & 0xFFFFFF, alpha});
}
void Graphics::moveTo(double x, double y) { add({Op::MoveTo, {x, y}}); }
void Graphics::lineTo(double x, double y) { add({Op::LineTo, {x, y}}); }
void Graphics::curveTo(double cx, double cy, double x, double y) { add({Op::CurveTo, {cx, cy, x, y}}); }
void Graphics::drawRect(double x, double y, double w, double h) { add({Op::DrawRect, {x, y, w, h}}); }
void Graphics::drawCircle(double x, double y, double r) { add({Op::DrawCircle, {x, y, r}}); }
void Graphics::drawEllipse(double x, double y, double w, double h) { add({Op::DrawEllipse, {x, y, w, h}}); }

Rectangle Graphics::bounds() const {
    constexpr double inf = std::numeric_limits<double>::infinity();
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
        switch (c.op) {
        case Op::LineStyle: line = c.v[0] > 0 ? c.v[0] / 2 : 0; break;
        case Op::MoveTo: penX = c.v[0]; penY = c.v[1]; break;
        case Op::LineTo:
            grow(penX, penY, c.v[0], c.v[1], line);
            penX = c.v[0]; penY = c.v[1];
            break;
        case Op::CurveTo:
            grow(penX, penY, c.v[2], c.v[3], line);
            grow(c.v[0], c.v[1], c.v[0], c.v[1], line);
            penX = c.v[2]; penY = c.v[3];
            break;
        case Op::DrawRect:
        case Op::DrawEllipse: grow(c.v[0], c.v[1], c.v[0] + c.v[2], c.v[1] + c.v[3], line); break;
        case Op::DrawCircle: grow(c.v[0] - c.v[2], c.v[1] - c.v[2], c.v[0] + c.v[2], c.v[1] + c.v[2], line); break;
        case Op::BeginFill:
        case Op::EndFill: break;
        }
    }
    if (l > r) return {};
    return {l, t, r - l, b - t};
}

} // namespace rt
