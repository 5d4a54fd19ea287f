// Drawing display trees and other pictures into bitmap data: the compositor
// does the work, so what lands in a bitmap looks as it would on the screen.

#include <cairo.h>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/render/Compositor.h"

namespace rt {

namespace {
cairo_t* contextFor(cairo_surface_t* surface, const Matrix& m) {
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    return cr;
}
} // namespace

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform& ct) {
    if (!surface_) return;
    cairo_surface_flush(surface_);
    cairo_t* cr = contextFor(surface_, matrix);
    Compositor::shared().drawContents(cr, source, ct);
    cairo_destroy(cr);
    markChanged();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform& ct, bool smoothing) {
    if (!surface_ || source.disposed()) return;
    if (&source == this) {
        // cairo cannot read and write one surface at once.
        draw(*clone(), matrix, ct, smoothing);
        return;
    }
    Bitmap picture(std::shared_ptr<BitmapData>(const_cast<BitmapData*>(&source), [](BitmapData*) {}), smoothing);
    draw(picture, matrix, ct);
}

} // namespace rt
