/*
 * Forwards drawing to the one shared Compositor, whose caches thus serve every caller here.
 */
#include "runtime/render/Renderer.h"

#include <cairo.h>

#include "runtime/render/Compositor.h"

namespace rt {

// The compositor does the work: caches, colour transforms, filters, masks
// and blend modes.
void Renderer::draw(cairo_t* cr, const DisplayObject& obj) { Compositor::shared().draw(cr, obj); }

void Renderer::drawContents(cairo_t* cr, const DisplayObject& obj, bool ownState) {
    if (ownState) {
        if (!obj.visible() || obj.alpha() <= 0) return;
        cairo_save(cr);
        // The group is blended once: where two opaque children overlap at alpha 0.5, the lower one
        // does not show through the upper.
        cairo_push_group(cr);
        Compositor::shared().drawContents(cr, obj);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, obj.alpha());
        cairo_restore(cr);
        return;
    }
    Compositor::shared().drawContents(cr, obj);
}

void Renderer::renderStage(const Stage& stage, cairo_surface_t* frame) {
    Compositor::shared().renderStage(stage, frame);
}

} // namespace rt
