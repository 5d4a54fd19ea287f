/*
 * Shows a shared picture at its own pixel size, with its top-left at the local origin. The setters
 * mark the object dirty only on a real change. Bounds, hit test and drawing all treat a disposed
 * picture like a missing one.
 */
#include "runtime/display/Bitmap.h"

#include <cairo.h>

#include <cmath>

namespace rt {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {}

void Bitmap::bitmapData(std::shared_ptr<BitmapData> data) {
    // Compares the pointer only: new pixels inside the same picture mark nothing dirty here.
    if (data == data_) return;
    data_ = std::move(data);
    markDirty(DirtyContent);
}

void Bitmap::smoothing(bool on) {
    if (on == smoothing_) return;
    smoothing_ = on;
    markDirty(DirtyContent);
}

Rectangle Bitmap::contentBounds() const {
    if (!data_ || data_->disposed()) return {};
    return {0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

bool Bitmap::hitTestContent(Point local, bool shapeFlag) const {
    if (!contentBounds().contains(local.x, local.y)) return false;
    if (!shapeFlag) return true;
    return (data_->getPixel32(static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))) >> 24) != 0;
}

void Bitmap::renderContent(cairo_t* cr) const {
    if (data_ && !data_->disposed()) paint(cr, data_->surface(), smoothing_);
}

void Bitmap::paint(cairo_t* cr, cairo_surface_t* surface, bool smoothing, double alpha) {
    cairo_save(cr);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Only a pure shift is snapped: an offset of 10.4 becomes 10, so pixels map one to one and
    // nearest filtering loses nothing.
    bool untransformed = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0;
    if (untransformed) {
        m.x0 = std::round(m.x0);
        m.y0 = std::round(m.y0);
        cairo_set_matrix(cr, &m);
    }
    // Installs a new source pattern, so filter and extend must be set after it.
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             untransformed || !smoothing ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_NONE);
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

} // namespace rt
