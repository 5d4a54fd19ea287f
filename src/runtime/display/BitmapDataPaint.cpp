// Plain painting into bitmap data with cairo, for pictures that are made
// rather than composed from display objects.

#include <cairo.h>

#include <algorithm>

#include "runtime/display/BitmapData.h"
#include "runtime/text/TextLayout.h"

namespace rt {

// The source's top-left corner lands at (x, y). Cairo treats everything outside the source as
// transparent, so those pixels of this bitmap keep their value.
void BitmapData::paint(const BitmapData& source, double x, double y, double opacity) {
    if (!surface_ || source.disposed()) return;
    cairo_surface_flush(source.surface());
    cairo_t* cr = cairo_create(surface_);
    cairo_set_source_surface(cr, source.surface(), x, y);
    cairo_paint_with_alpha(cr, std::clamp(opacity, 0.0, 1.0));
    cairo_destroy(cr);
    markChanged();
}

// The tile repeats from this bitmap's top-left corner, so with a tile 16 wide, column 20 shows
// tile column 4. The mask's alpha, also placed at (0, 0), decides how much of the tile shows;
// nothing is painted beyond its edges.
void BitmapData::paintTiled(const BitmapData& tile, const BitmapData& mask) {
    if (!surface_ || tile.disposed() || mask.disposed()) return;
    cairo_surface_flush(mask.surface());
    cairo_surface_flush(tile.surface());
    cairo_t* cr = cairo_create(surface_);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile.surface());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, pattern);
    cairo_mask_surface(cr, mask.surface(), 0, 0);
    // The context holds its own reference to the pattern, so ours can go first.
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    markChanged();
}

// The size checks keep the divisions below from dividing by zero.
void BitmapData::paintStretched(const BitmapData& source) {
    if (!surface_ || source.disposed() || source.width() <= 0 || source.height() <= 0) return;
    cairo_surface_flush(source.surface());
    cairo_t* cr = cairo_create(surface_);
    // Set before the source, because cairo fixes a pattern to the matrix in force at that moment.
    // A source 10 wide on a bitmap 40 wide gets a factor of 4.
    cairo_scale(cr, static_cast<double>(width_) / source.width(), static_cast<double>(height_) / source.height());
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    // Bilinear sampling at the border reaches past the source; repeating the edge pixels keeps the
    // rim from fading into transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
    markChanged();
}

void BitmapData::paintText(const TextLayout& text, double x, double y) {
    if (!surface_) return;
    cairo_t* cr = cairo_create(surface_);
    cairo_translate(cr, x, y);
    text.draw(cr);
    cairo_destroy(cr);
    markChanged();
}

bool BitmapData::writePng(const std::string& path) const {
    if (!surface_) return false;
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace rt
