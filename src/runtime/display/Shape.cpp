/*
 * Ties a shape to its Graphics: edits mark it dirty, and painting and exact hit tests go to
 * GraphicsPainter.
 */
#include "runtime/display/Shape.h"

#include "runtime/render/GraphicsPainter.h"

namespace rt {

Shape::Shape() {
    graphics_.onChange([this] { markDirty(DirtyContent); });
}

bool Shape::hitTestContent(Point local, bool shapeFlag) const {
    // Without shapeFlag the bounding box decides.
    if (!shapeFlag) return contentBounds().contains(local.x, local.y);
    return GraphicsPainter::hits(graphics_, local.x, local.y);
}

void Shape::renderContent(cairo_t* cr) const { GraphicsPainter::paint(cr, graphics_); }

} // namespace rt
