#include "runtime/render/Glow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/render/Blur.h"

namespace rt {

namespace {

int passesOf(const GlowParams& p) { return std::clamp(p.quality, 0, 15); }

// Shifts of a few units in the last digits (cos 90 degrees) are no shift at all.
double clean(double v) { return std::abs(v) < 1e-6 ? 0.0 : v; }

} // namespace

GlowParams glowParams(uint32_t color, double alpha, double blurX, double blurY, double strength, int quality,
                      bool inner, bool knockout) {
    GlowParams p;
    p.color = color & 0xFFFFFF;
    p.alpha = alpha;
    p.blurX = blurX;
    p.blurY = blurY;
    p.strength = strength;
    p.quality = quality;
    p.inner = inner;
    p.knockout = knockout;
    return p;
}

FilterExtent glowExtent(const GlowParams& p) {
    if (p.inner) return {};
    int passes = passesOf(p);
    double rx = blurReach(p.blurX, passes), ry = blurReach(p.blurY, passes);
    double dx = clean(p.offsetX), dy = clean(p.offsetY);
    auto side = [](double v) { return std::max(0, static_cast<int>(std::ceil(v - 1e-9))); };
    return {side(rx - dx), side(ry - dy), side(rx + dx), side(ry + dy)};
}

std::shared_ptr<BitmapData> renderGlow(const BitmapData& source, const GlowParams& p) {
    FilterExtent e = glowExtent(p);
    int w = source.width(), h = source.height();
    auto out = BitmapData::create(w + e.left + e.right, h + e.top + e.bottom, true, 0);
    if (source.disposed()) return out;
    cairo_surface_t* src = source.surface();
    cairo_surface_flush(src);

    // The coverage plane: the source's alpha with room for the blur and the shift.
    int passes = passesOf(p);
    double dx = clean(p.offsetX), dy = clean(p.offsetY);
    int padX = blurReach(p.blurX, passes) + static_cast<int>(std::ceil(std::abs(dx))) + 1;
    int padY = blurReach(p.blurY, passes) + static_cast<int>(std::ceil(std::abs(dy))) + 1;
    int pw = w + 2 * padX, ph = h + 2 * padY;
    float outside = p.inner ? 1.0f : 0.0f;
    std::vector<float> plane(static_cast<size_t>(pw) * ph, outside);
    const unsigned char* data = cairo_image_surface_get_data(src);
    int stride = cairo_image_surface_get_stride(src);
    bool opaque = !source.transparent();
    for (int y = 0; y < h; ++y) {
        const uint32_t* line = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            float a = opaque ? 1.0f : (line[x] >> 24) / 255.0f;
            plane[(y + padY) * pw + x + padX] = p.inner ? 1.0f - a : a;
        }
    }
    boxBlur(plane, pw, ph, p.blurX, p.blurY, passes, outside);

    // Strength scales the coverage before it is cut at full; alpha scales the result.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, pw, ph);
    unsigned char* md = cairo_image_surface_get_data(mask);
    int ms = cairo_image_surface_get_stride(mask);
    double k = std::clamp(p.alpha, 0.0, 1.0);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            double v = std::min(1.0, std::max(0.0, plane[y * pw + x] * p.strength)) * k;
            // v is never negative, so adding a half rounds it as lround would.
            md[y * ms + x] = static_cast<unsigned char>(v * 255.0 + 0.5);
        }
    cairo_surface_mark_dirty(mask);

    // The coloured glow, in the output's coordinates.
    int ow = out->width(), oh = out->height();
    cairo_surface_t* glow = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ow, oh);
    cairo_t* g = cairo_create(glow);
    // The plane reaches beyond the source by more than the shift, so an inner
    // effect never samples outside it.
    cairo_set_source_rgb(g, ((p.color >> 16) & 0xFF) / 255.0, ((p.color >> 8) & 0xFF) / 255.0,
                         (p.color & 0xFF) / 255.0);
    cairo_mask_surface(g, mask, e.left - padX + dx, e.top - padY + dy);
    if (p.inner) {
        // An inner effect shows only where the source is.
        cairo_set_operator(g, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(g, src, e.left, e.top);
        cairo_paint(g);
    }
    cairo_destroy(g);
    cairo_surface_destroy(mask);

    cairo_t* cr = cairo_create(out->surface());
    bool showSource = !p.knockout && !p.hideObject;
    if (p.inner) {
        if (showSource) {
            cairo_set_source_surface(cr, src, e.left, e.top);
            cairo_paint(cr);
        }
        cairo_set_source_surface(cr, glow, 0, 0);
        cairo_paint(cr);
    } else {
        cairo_set_source_surface(cr, glow, 0, 0);
        cairo_paint(cr);
        if (p.knockout) {
            cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
            cairo_set_source_surface(cr, src, e.left, e.top);
            cairo_paint(cr);
        } else if (showSource) {
            cairo_set_source_surface(cr, src, e.left, e.top);
            cairo_paint(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(glow);
    out->markChanged();
    return out;
}

} // namespace rt
