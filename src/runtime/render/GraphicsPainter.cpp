#include "runtime/render/GraphicsPainter.h"

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace rt {

namespace {

using Op = GraphicsCommand::Op;

struct LineStyle {
    double width = 0;
    uint32_t color = 0;
    double alpha = 1;
};

struct Item {
    GraphicsCommand cmd;
    double fromX, fromY; // the pen before the command
    LineStyle line;
};

void setColor(cairo_t* cr, uint32_t color, double alpha) {
    cairo_set_source_rgba(cr, ((color >> 16) & 255) / 255.0, ((color >> 8) & 255) / 255.0, (color & 255) / 255.0, alpha);
}

void appendPath(cairo_t* cr, const Item& it, bool joinPen) {
    const auto& v = it.cmd.v;
    switch (it.cmd.op) {
    case Op::LineTo:
        if (!joinPen || !cairo_has_current_point(cr)) cairo_move_to(cr, it.fromX, it.fromY);
        cairo_line_to(cr, v[0], v[1]);
        break;
    case Op::CurveTo: {
        if (!joinPen || !cairo_has_current_point(cr)) cairo_move_to(cr, it.fromX, it.fromY);
        // The quadratic curve as the cubic that traces it.
        const double c1x = it.fromX + 2.0 / 3.0 * (v[0] - it.fromX), c1y = it.fromY + 2.0 / 3.0 * (v[1] - it.fromY);
        const double c2x = v[2] + 2.0 / 3.0 * (v[0] - v[2]), c2y = v[3] + 2.0 / 3.0 * (v[1] - v[3]);
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, v[2], v[3]);
        break;
    }
    case Op::DrawRect: cairo_rectangle(cr, v[0], v[1], v[2], v[3]); break;
    case Op::DrawCircle:
        cairo_new_sub_path(cr);
        cairo_arc(cr, v[0], v[1], v[2], 0, 2 * std::numbers::pi);
        cairo_close_path(cr);
        break;
    case Op::DrawEllipse:
        if (v[2] > 0 && v[3] > 0) {
            cairo_save(cr);
            cairo_translate(cr, v[0] + v[2] / 2, v[1] + v[3] / 2);
            cairo_scale(cr, v[2] / 2, v[3] / 2);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
            cairo_close_path(cr);
            cairo_restore(cr);
        }
        break;
    default: break;
    }
}

// Walks the commands; `fill` and `stroke` are called with the path set on `cr`.
template <class Fill, class Stroke>
bool replay(cairo_t* cr, const Graphics& g, Fill fill, Stroke stroke) {
    bool filling = false;
    uint32_t fillColor = 0;
    double fillAlpha = 1;
    LineStyle line;
    double penX = 0, penY = 0;
    std::vector<Item> group;
    auto flush = [&]() -> bool {
        if (filling) {
            cairo_new_path(cr);
            for (const auto& it : group) appendPath(cr, it, true);
            if (fill(fillColor, fillAlpha)) return true;
        }
        for (const auto& it : group) {
            if (it.line.width <= 0) continue;
            cairo_new_path(cr);
            appendPath(cr, it, false);
            if (stroke(it.line)) return true;
        }
        group.clear();
        cairo_new_path(cr);
        return false;
    };
    for (const auto& c : g.commands()) {
        switch (c.op) {
        case Op::BeginFill:
            if (flush()) return true;
            filling = true;
            fillColor = c.color;
            fillAlpha = c.alpha;
            break;
        case Op::EndFill:
            if (flush()) return true;
            filling = false;
            break;
        case Op::LineStyle: line = {c.v[0], c.color, c.alpha}; break;
        case Op::MoveTo:
            penX = c.v[0];
            penY = c.v[1];
            break;
        case Op::LineTo:
        case Op::CurveTo:
            group.push_back({c, penX, penY, line});
            penX = c.op == Op::LineTo ? c.v[0] : c.v[2];
            penY = c.op == Op::LineTo ? c.v[1] : c.v[3];
            break;
        case Op::DrawRect:
        case Op::DrawCircle:
        case Op::DrawEllipse: group.push_back({c, penX, penY, line}); break;
        }
    }
    return flush();
}

} // namespace

void GraphicsPainter::paint(cairo_t* cr, const Graphics& g) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    replay(
        cr, g,
        [&](uint32_t color, double alpha) {
            setColor(cr, color, alpha);
            cairo_fill(cr);
            return false;
        },
        [&](const LineStyle& l) {
            setColor(cr, l.color, l.alpha);
            cairo_set_line_width(cr, l.width);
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
    const bool hit = replay(
        cr, g, [&](uint32_t, double) { return bool(cairo_in_fill(cr, x, y)); },
        [&](const LineStyle& l) {
            cairo_set_line_width(cr, l.width);
            return bool(cairo_in_stroke(cr, x, y));
        });
    cairo_destroy(cr);
    return hit;
}

} // namespace rt
