/*
 * Shows one element of a shared symbol by passing measuring and drawing on to that symbol with the
 * stored element id. The bounds are copied on the first request and then kept, and a hit test
 * checks them before it draws a pixel.
 */
#include "runtime/assets/SymbolArt.h"

#include <cairo.h>

namespace rt {

SymbolArt::SymbolArt(std::shared_ptr<const Symbol> symbol, std::string elementId)
    : symbol_(std::move(symbol)), elementId_(std::move(elementId)) {}

Rectangle SymbolArt::contentBounds() const {
    if (!measured_ && symbol_) {
        const SymbolBox b = symbol_->boundsOf(elementId_);
        bounds_ = {b.x, b.y, b.width, b.height};
    }
    measured_ = true;
    return bounds_;
}

bool SymbolArt::hitTestContent(Point local, bool shapeFlag) const {
    if (!contentBounds().contains(local.x, local.y)) return false;
    if (!shapeFlag || !symbol_) return true;
    // The art drawn into one pixel around the point.
    cairo_surface_t* pixel = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(pixel);
    // Puts the tested point at the pixel's centre: local (10, 20) gives a shift of (-9.5, -19.5),
    // so it lands on (0.5, 0.5).
    cairo_translate(cr, 0.5 - local.x, 0.5 - local.y);
    symbol_->draw(cr, elementId_);
    cairo_destroy(cr);
    cairo_surface_flush(pixel);
    // The top byte of an ARGB32 pixel is its alpha, so even faint cover counts as a hit.
    const bool hit = (*reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pixel)) >> 24) != 0;
    cairo_surface_destroy(pixel);
    return hit;
}

Rectangle SymbolArt::inkBounds() const {
    if (!symbol_) return {};
    const SymbolBox b = symbol_->inkOf(elementId_);
    return {b.x, b.y, b.width, b.height};
}

void SymbolArt::renderContent(cairo_t* cr) const {
    if (symbol_) symbol_->draw(cr, elementId_);
}

} // namespace rt
