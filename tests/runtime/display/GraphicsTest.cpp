/*
 * Checks vector drawing from two sides: what the geometry answers for hit tests and bounds, and
 * which pixels end up in a bitmap. The tests record shapes into a Graphics, setting the fill or
 * line style before the shapes that use it, then query it or render it. Pixel tests go through
 * paint(), which starts from a transparent bitmap, so an alpha of 0 means nothing was drawn there.
 * Gradient colours are compared with a tolerance or a limit, because a pixel samples the ramp
 * slightly off its ends.
 */
#include "runtime/display/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../render/RenderFixtures.h"
#include "runtime/render/GraphicsPainter.h"

using rt::Graphics;
using rt::GraphicsPainter;

TEST(Graphics, HitTestingFollowsTheGeometry) {
    Graphics ring; // two circles in one fill: a ring
    ring.beginFill(0);
    ring.drawCircle(50, 50, 20);
    ring.drawCircle(50, 50, 10);
    Graphics rounded; // corners of 20 by 10
    rounded.beginFill(0);
    // The point (2, 1) fails the corner ellipse: (18/20)² + (9/10)² = 1.62, which is more than 1.
    rounded.drawRoundRect(0, 0, 100, 50, 40, 20);
    Graphics line;
    // With no fill, only the stroke can be hit. It reaches 2 to each side, hence 1.5 hits and 2.5
    // misses.
    line.lineStyle(4, 0);
    line.moveTo(0, 0);
    line.lineTo(100, 0);
    Graphics ellipse;
    ellipse.beginFill(0);
    ellipse.drawEllipse(0, 0, 100, 20);
    struct Case {
        const char* what;
        const Graphics& g;
        double x, y;
        bool hit;
    } cases[] = {
        {"ring body", ring, 65, 50, true},
        {"ring hole", ring, 50, 50, false},
        {"ring outside", ring, 75, 50, false},
        {"rounded middle", rounded, 50, 25, true},
        {"rounded corner cut", rounded, 2, 1, false},
        {"rounded edge", rounded, 50, 1, true},
        {"line on", line, 50, 1.5, true},
        {"line off", line, 50, 2.5, false},
        {"ellipse centre", ellipse, 50, 10, true},
        {"ellipse corner", ellipse, 3, 2, false},
    };
    for (const auto& c : cases) EXPECT_EQ(GraphicsPainter::hits(c.g, c.x, c.y), c.hit) << c.what;
}

TEST(Graphics, BoundsIncludeStrokesAndNewShapes) {
    Graphics g;
    g.lineStyle(4);
    g.drawRoundRect(10, 10, 20, 10, 4);
    g.moveTo(0, 0);
    // The curve itself only gets down to y = 37.5, but the bounds take in its control points at y
    // = 50. With half the stroke on each side that gives -2 to 52.
    g.cubicCurveTo(0, 50, 50, 50, 50, 0);
    EXPECT_EQ(g.bounds(), (rt::Rectangle{-2, -2, 54, 54}));
    g.clear();
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(g.bounds().isEmpty());
}

namespace {
// Draws g into a picture of w by h.
std::shared_ptr<rt::BitmapData> paint(const Graphics& g, int w, int h) {
    auto bd = rt::BitmapData::create(w, h, true, 0);
    cairo_t* cr = cairo_create(bd->surface());
    GraphicsPainter::paint(cr, g);
    cairo_destroy(cr);
    // Cairo drew straight into the surface, so the bitmap has to be told that its pixels changed.
    bd->markChanged();
    return bd;
}
} // namespace

TEST(Graphics, JointsCapsAndMiterLimit) {
    // A sharp corner at (20, 10): a miter reaches far beyond it, a bevel does not.
    auto corner = [](rt::JointStyle joint, double limit) {
        Graphics g;
        g.lineStyle(6, 0x000000, 1, rt::CapsStyle::None, joint, limit);
        g.moveTo(0, 0);
        g.lineTo(20, 10);
        g.lineTo(0, 20);
        return paint(g, 40, 30)->getPixel32(24, 10) >> 24;
    };
    // The miter is 1/sin(26.6°) = 2.24 times the line width, within a limit of 10 but not of 1.
    // Its tip lies 3 * 2.24 = 6.7 past the corner, near x = 26.7, while a bevel ends near x =
    // 21.3, short of pixel 24.
    EXPECT_GT(corner(rt::JointStyle::Miter, 10), 0x80u);
    EXPECT_EQ(corner(rt::JointStyle::Miter, 1), 0u); // cut back to a bevel
    EXPECT_EQ(corner(rt::JointStyle::Bevel, 10), 0u);
    auto cap = [](rt::CapsStyle caps) {
        Graphics g;
        g.lineStyle(6, 0x000000, 1, caps);
        g.moveTo(10, 10);
        g.lineTo(20, 10);
        return paint(g, 30, 20)->getPixel32(21, 10) >> 24; // a pixel past the end
    };
    EXPECT_EQ(cap(rt::CapsStyle::None), 0u);
    // Both caps reach 3 past the end, to x = 23, so pixel 21 is fully covered.
    EXPECT_EQ(cap(rt::CapsStyle::Square), 0xFFu);
    EXPECT_EQ(cap(rt::CapsStyle::Round), 0xFFu);
}

namespace {
// A w by h rectangle filled with a two-colour gradient spread over it.
std::shared_ptr<rt::BitmapData> gradientRect(rt::GradientType type, std::vector<uint32_t> colors,
                                             std::vector<double> alphas, int w, int h, double rotation = 0) {
    Graphics g;
    g.beginGradientFill(type, std::move(colors), std::move(alphas), {0, 255}, Graphics::gradientBox(w, h, rotation));
    g.drawRect(0, 0, w, h);
    return paint(g, w, h);
}
} // namespace

TEST(Graphics, GradientFillsRunAcrossTheirBox) {
    auto l = gradientRect(rt::GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 1}, 100, 10);
    EXPECT_TRUE(near(l->getPixel32(0, 5), 0xFFFF0000, 4));
    EXPECT_TRUE(near(l->getPixel32(99, 5), 0xFF0000FF, 4));
    EXPECT_TRUE(near(l->getPixel32(50, 5), 0xFF7F0080, 4)) << std::hex << l->getPixel32(50, 5);

    // A quarter turn runs it downwards.
    auto t = gradientRect(rt::GradientType::Linear, {0x000000, 0xFFFFFF}, {1, 1}, 10, 100, std::numbers::pi / 2);
    EXPECT_LT(t->getPixel32(5, 2) & 0xFF, 0x10u);
    EXPECT_GT(t->getPixel32(5, 97) & 0xFF, 0xF0u);

    auto r = gradientRect(rt::GradientType::Radial, {0xFFFFFF, 0x000000}, {1, 0}, 60, 60);
    EXPECT_TRUE(near(r->getPixel32(30, 30), 0xFFFFFFFF, 6));
    EXPECT_LT(r->getPixel32(59, 30) >> 24, 0x10u); // faded out at the radius
    EXPECT_LT(r->getPixel32(1, 1) >> 24, 0x08u);   // padded beyond it
}
