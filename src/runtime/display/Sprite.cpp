/*
 * Gives a container its own drawing, made at the first call of graphics(), and passes painting and
 * exact hit tests to GraphicsPainter.
 */
#include "runtime/display/Sprite.h"

#include "runtime/render/GraphicsPainter.h"

namespace rt {

Graphics& Sprite::graphics() {
    if (!graphics_) {
        graphics_ = std::make_unique<Graphics>();
        graphics_->onChange([this] { markDirty(DirtyContent); });
    }
    return *graphics_;
}

// Without a drawing the content is an empty rectangle, and asking for it creates nothing.
Rectangle Sprite::contentBounds() const { return graphics_ ? graphics_->bounds() : Rectangle{}; }

bool Sprite::hitTestContent(Point local, bool shapeFlag) const {
    if (!graphics_) return false;
    if (!shapeFlag) return contentBounds().contains(local.x, local.y);
    return GraphicsPainter::hits(*graphics_, local.x, local.y);
}

void Sprite::renderContent(cairo_t* cr) const {
    if (graphics_) GraphicsPainter::paint(cr, *graphics_);
}

} // namespace rt
