/*
 * Turns a recorded list of drawing commands into cairo paths, either to paint them or to test a
 * point against them. One walk, replay, serves both: it gathers segments and figures into a group,
 * and when a fill begins or ends, or the list runs out, it hands the group's path to a fill
 * callback and then to a stroke callback. Painting draws and goes on; the hit test stops at the
 * first yes. Both build the same paths under the same fill rule, so what can be hit follows what
 * is drawn.
 */
#include "runtime/render/GraphicsPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace rt {

namespace {

using Op = GraphicsCommand::Op;

// Width 0 means no line. Equality matters: segments in a row are stroked together only while their
// styles match in all fields.
struct LineStyle {
    double width = 0;
    uint32_t color = 0;
    double alpha = 1;
    CapsStyle caps = CapsStyle::Round;
    JointStyle joints = JointStyle::Round;
    double miterLimit = 3;
    bool operator==(const LineStyle&) const = default;
};

struct FillStyle {
    uint32_t color = 0;
    double alpha = 1;
    std::shared_ptr<const GradientFill> gradient;
};

// A segment or figure with the line style in force when it was recorded, since the style may
// change in the middle of a fill. toX and toY mean something only when open() is true; a closed
// figure leaves the pen where it was.
struct Item {
    GraphicsCommand cmd;
    double fromX, fromY; // the pen before the command
    LineStyle line;
    bool open() const { return cmd.op == Op::LineTo || cmd.op == Op::CurveTo || cmd.op == Op::CubicCurveTo; }
    double toX() const { return cmd.op == Op::LineTo ? cmd.v[0] : cmd.op == Op::CurveTo ? cmd.v[2] : cmd.v[4]; }
    double toY() const { return cmd.op == Op::LineTo ? cmd.v[1] : cmd.op == Op::CurveTo ? cmd.v[3] : cmd.v[5]; }
};

void setColor(cairo_t* cr, uint32_t color, double alpha) {
    cairo_set_source_rgba(cr, ((color >> 16) & 255) / 255.0, ((color >> 8) & 255) / 255.0, (color & 255) / 255.0,
                          alpha);
}

void setFill(cairo_t* cr, const FillStyle& f) {
    if (!f.gradient) {
        setColor(cr, f.color, f.alpha);
        return;
    }
    const GradientFill& g = *f.gradient;
    // A linear ramp runs along x from -819.2 to 819.2 in gradient space, so ratio 128 of 255 lands
    // near x = 3.2; a radial one runs from the focal point out to a circle of radius 819.2.
    cairo_pattern_t* p = g.type == GradientType::Linear
                             ? cairo_pattern_create_linear(-819.2, 0, 819.2, 0)
                             : cairo_pattern_create_radial(g.focalPointRatio * 819.2, 0, 0, 0, 0, 819.2);
    // The three arrays may differ in length; stops beyond the shortest are dropped.
    const size_t n = std::min({g.colors.size(), g.alphas.size(), g.ratios.size()});
    for (size_t i = 0; i < n; ++i) {
        const uint32_t c = g.colors[i];
        cairo_pattern_add_color_stop_rgba(p, std::clamp(g.ratios[i], 0, 255) / 255.0, ((c >> 16) & 255) / 255.0,
                                          ((c >> 8) & 255) / 255.0, (c & 255) / 255.0,
                                          std::clamp(g.alphas[i], 0.0, 1.0));
    }
    cairo_pattern_set_extend(p, g.spread == SpreadMethod::Reflect  ? CAIRO_EXTEND_REFLECT
                                : g.spread == SpreadMethod::Repeat ? CAIRO_EXTEND_REPEAT
                                                                   : CAIRO_EXTEND_PAD);
    // cairo wants the map from the shape's space into the gradient's.
    const Matrix inv = g.matrix.inverted();
    cairo_matrix_t m{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void setLine(cairo_t* cr, const LineStyle& l) {
    cairo_set_line_width(cr, l.width);
    cairo_set_line_cap(cr, l.caps == CapsStyle::None     ? CAIRO_LINE_CAP_BUTT
                           : l.caps == CapsStyle::Square ? CAIRO_LINE_CAP_SQUARE
                                                         : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, l.joints == JointStyle::Bevel   ? CAIRO_LINE_JOIN_BEVEL
                            : l.joints == JointStyle::Miter ? CAIRO_LINE_JOIN_MITER
                                                            : CAIRO_LINE_JOIN_ROUND);
    cairo_set_miter_limit(cr, l.miterLimit);
}

// The unit circle is scaled only while the path is built; restoring the matrix before the stroke
// keeps the line equally wide all round. A zero or negative radius adds nothing.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// A rectangle whose corners are quarter ellipses of rx by ry.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double rx, double ry) {
    // Radii are cut to half the side so that corners cannot overlap: rx 8 on a width of 10 becomes
    // 5. If either radius ends up 0, a plain rectangle is added.
    rx = std::min(std::abs(rx), std::abs(w) / 2);
    ry = std::min(std::abs(ry), std::abs(h) / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    const double pi = std::numbers::pi;
    // cairo_arc joins its start to the current point with a line, which is what draws the straight
    // sides. The corners must therefore follow in order: top right, bottom right, bottom left, top
    // left.
    auto corner = [&](double cx, double cy, double from) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from, from + pi / 2);
        cairo_restore(cr);
    };
    cairo_new_sub_path(cr);
    corner(x + w - rx, y + ry, -pi / 2);
    corner(x + w - rx, y + h - ry, 0);
    corner(x + rx, y + h - ry, pi / 2);
    corner(x + rx, y + ry, pi);
    cairo_close_path(cr);
}

bool at(cairo_t* cr, double x, double y) {
    // Without a current point cairo reports (0, 0), which would pass for a pen at the origin.
    if (!cairo_has_current_point(cr)) return false;
    double cx, cy;
    cairo_get_current_point(cr, &cx, &cy);
    return std::abs(cx - x) < 1e-9 && std::abs(cy - y) < 1e-9;
}

// Adds the command to the path; open segments continue from the current
// point when the pen is there, else they start a new sub-path at the pen.
void appendPath(cairo_t* cr, const Item& it) {
    const auto& v = it.cmd.v;
    if (it.open() && !at(cr, it.fromX, it.fromY)) cairo_move_to(cr, it.fromX, it.fromY);
    switch (it.cmd.op) {
        case Op::LineTo: cairo_line_to(cr, v[0], v[1]); break;
        case Op::CurveTo: {
            // The quadratic curve as the cubic that traces it.
            const double c1x = it.fromX + 2.0 / 3.0 * (v[0] - it.fromX), c1y = it.fromY + 2.0 / 3.0 * (v[1] - it.fromY);
            // Pen (0, 0), control (30, 60) and end (60, 0) give the control points (20, 40) and
            // (40, 40).
            const double c2x = v[2] + 2.0 / 3.0 * (v[0] - v[2]), c2y = v[3] + 2.0 / 3.0 * (v[1] - v[3]);
            cairo_curve_to(cr, c1x, c1y, c2x, c2y, v[2], v[3]);
            break;
        }
        case Op::CubicCurveTo: cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]); break;
        case Op::DrawRect:
            cairo_new_sub_path(cr);
            cairo_rectangle(cr, v[0], v[1], v[2], v[3]);
            break;
        case Op::DrawRoundRect: roundRect(cr, v[0], v[1], v[2], v[3], v[4] / 2, v[5] / 2); break;
        case Op::DrawCircle: ellipse(cr, v[0], v[1], v[2], v[2]); break;
        // The command holds the bounding box: (10, 20) sized 40 by 30 becomes centre (30, 35) with
        // radii 20 and 15.
        case Op::DrawEllipse: ellipse(cr, v[0] + v[2] / 2, v[1] + v[3] / 2, v[2] / 2, v[3] / 2); break;
        default: break;
    }
}

// Walks the commands; `fill` and `stroke` are called with the path set on `cr`.
template <class Fill, class Stroke>
bool replay(cairo_t* cr, const Graphics& g, Fill fill, Stroke stroke) {
    bool filling = false;
    FillStyle fillStyle;
    LineStyle line;
    double penX = 0, penY = 0;
    std::vector<Item> group;
    // Ends the group: the fill goes first so that the group's lines lie over it. A result of true
    // means a callback asked to stop.
    auto flush = [&]() -> bool {
        if (filling) {
            cairo_new_path(cr);
            for (const auto& it : group) appendPath(cr, it);
            if (fill(fillStyle)) return true;
        }
        // Lines: runs of connected segments in one style are one stroke, so
        // that their joints are drawn; closed figures are strokes of their own.
        cairo_new_path(cr);
        const Item* prev = nullptr;
        for (const auto& it : group) {
            // Exact comparison works because a segment's start is copied from the pen, which the
            // segment before it set. A MoveTo elsewhere breaks the run; one to the same point does
            // not.
            const bool continues = prev && prev->open() && it.open() && prev->line == it.line &&
                                   prev->toX() == it.fromX && prev->toY() == it.fromY;
            if (!continues && prev && prev->line.width > 0) {
                if (stroke(prev->line)) return true;
                // cairo_in_stroke leaves the path in place, unlike cairo_stroke, so it is cleared
                // by hand before the next run.
                cairo_new_path(cr);
            }
            if (!continues) cairo_new_path(cr);
            if (it.line.width > 0) appendPath(cr, it);
            prev = &it;
        }
        if (prev && prev->line.width > 0 && stroke(prev->line)) return true;
        group.clear();
        cairo_new_path(cr);
        return false;
    };
    for (const auto& c : g.commands()) {
        switch (c.op) {
            case Op::BeginFill:
            case Op::BeginGradientFill:
                if (flush()) return true;
                filling = true;
                fillStyle = {c.color, c.alpha, c.gradient};
                break;
            case Op::EndFill:
                if (flush()) return true;
                filling = false;
                break;
            case Op::LineStyle:
                // No flush here: the style is copied into each later item, so one fill can be
                // outlined in several styles.
                line = {c.v[0], c.color, c.alpha, static_cast<CapsStyle>(c.v[1]), static_cast<JointStyle>(c.v[2]),
                        c.v[3]};
                break;
            // Only the pen moves and the group stays open, so a second outline inside the first
            // can cut a hole in the same fill.
            case Op::MoveTo:
                penX = c.v[0];
                penY = c.v[1];
                break;
            case Op::LineTo:
            case Op::CurveTo:
            case Op::CubicCurveTo: {
                Item it{c, penX, penY, line};
                penX = it.toX();
                penY = it.toY();
                group.push_back(std::move(it));
                break;
            }
            case Op::DrawRect:
            case Op::DrawRoundRect:
            case Op::DrawCircle:
            case Op::DrawEllipse: group.push_back({c, penX, penY, line}); break;
        }
    }
    // A list that ends without EndFill still gets its last group filled and stroked.
    return flush();
}

} // namespace

void GraphicsPainter::paint(cairo_t* cr, const Graphics& g) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    replay(
        cr, g,
        [&](const FillStyle& f) {
            setFill(cr, f);
            cairo_fill(cr);
            return false;
        },
        [&](const LineStyle& l) {
            setColor(cr, l.color, l.alpha);
            setLine(cr, l);
            cairo_stroke(cr);
            return false;
        });
    cairo_restore(cr);
}

bool GraphicsPainter::hits(const Graphics& g, double x, double y) {
    // Path queries work in user space, so a one-pixel surface serves any size.
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Colour and alpha play no part, so a fully transparent fill or line is still hit.
    const bool hit = replay(
        cr, g, [&](const FillStyle&) { return bool(cairo_in_fill(cr, x, y)); },
        [&](const LineStyle& l) {
            setLine(cr, l);
            return bool(cairo_in_stroke(cr, x, y));
        });
    cairo_destroy(cr);
    return hit;
}

} // namespace rt
