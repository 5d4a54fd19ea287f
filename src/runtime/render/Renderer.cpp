#include "runtime/render/Renderer.h"

#include <cairo.h>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

void drawTree(cairo_t* cr, const DisplayObject& obj, bool applyTransform, bool ownState) {
    if (ownState && (!obj.visible() || obj.alpha() <= 0)) return;
    cairo_save(cr);
    if (applyTransform) {
        const Matrix m = obj.transform();
        cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cr, &cm);
    }
    const bool group = ownState && obj.alpha() < 1;
    if (group) cairo_push_group(cr);
    obj.renderContent(cr);
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj))
        for (const auto& child : c->children()) drawTree(cr, *child, true, true);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, obj.alpha());
    }
    cairo_restore(cr);
}

} // namespace

void Renderer::draw(cairo_t* cr, const DisplayObject& obj) { drawTree(cr, obj, true, true); }

void Renderer::drawContents(cairo_t* cr, const DisplayObject& obj, bool ownState) {
    drawTree(cr, obj, false, ownState);
}

void Renderer::renderStage(const Stage& stage, cairo_surface_t* frame) {
    cairo_t* cr = cairo_create(frame);
    const uint32_t c = stage.color();
    cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    drawTree(cr, stage, false, true);
    cairo_destroy(cr);
    cairo_surface_flush(frame);
}

} // namespace rt
