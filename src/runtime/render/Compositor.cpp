#include "runtime/render/Compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/assets/SymbolArt.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayEffects.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace rt {

// What the compositor keeps for one object: its rasterised content, a tinted
// copy of it (or of its bitmap), and its composed layer.
struct Compositor::Entry {
    std::weak_ptr<const EventDispatcher> owner;
    bool owned = false;
    uint64_t lastUsed = 0;

    uint64_t contentVersion = ~uint64_t(0);
    double linear[4] = {0, 0, 0, 0}; // the scale the raster was made for
    double seen[4] = {0, 0, 0, 0};   // the scale of the latest frame
    uint64_t scaleChanged = 0;       // the frame in which the scale last changed
    std::shared_ptr<BitmapData> raster;
    int rasterX = 0, rasterY = 0; // raster's top-left relative to the object's device origin
    // A raster in one colour (most texts) is also kept as coverage alone,
    // which blits at a quarter of the memory traffic.
    std::shared_ptr<cairo_surface_t> coverage;
    uint32_t coverageColor = 0;

    uint64_t tintKey = 0;
    ColorTransform tintCt;
    std::shared_ptr<BitmapData> tint;

    uint64_t layerSignature = 0;
    std::shared_ptr<BitmapData> layer;
    int layerX = 0, layerY = 0;
    // The layer holds a stretched stand-in for some raster: it is no picture
    // to keep, even when nothing changes any more.
    bool layerProvisional = false;
    // What the layer shows before its colour transform, while it can be
    // composed again in place (it has no filter or mask picture applied over
    // the whole), and that transform.
    LastFrame layerShown;
    ColorTransform layerCt;
};

// One composition into one target.
struct Compositor::Pass {
    cairo_t* cr = nullptr;
    Matrix rootToDevice;      // from the top of the tree to the target's pixels
    Rectangle clip;           // the target's area, in its pixels
    bool exact = false;       // draw vectors and layers afresh at exact positions (drawing into bitmaps)
    bool provisional = false; // a raster was stretched in place of a fresh one
    // Where the frame's own pass lists its blits; null: they are painted at once.
    std::vector<Blit>* blits = nullptr;
};

// One paint into the target. The key names the pixels; the rest is how to
// paint them, and keeps them alive until then.
struct Compositor::Blit {
    enum Kind : uint8_t {
        Whole,     // a picture on whole pixels at (tx, ty)
        Bitmap,    // a bitmap's picture through a matrix (option: smoothing)
        Stretched, // a raster stretched through a matrix while its scale moves
        Coverage,  // a colour through a coverage at (tx, ty)
        Vector,    // content drawn in place through a matrix
    };
    LastFrame::Key key;
    cairo_surface_t* surface = nullptr;
    std::shared_ptr<const void> keep;
    const DisplayObject* object = nullptr; // Vector
    ColorTransform ct;                     // Vector
    // A picture composed again in place: the version it had before, and the
    // rectangles (in its own pixels) that have changed since.
    uint64_t previous = 0;
    std::vector<PixelRect> changed;

    void at(const Matrix& m) {
        double* p = key.place;
        p[0] = m.a, p[1] = m.b, p[2] = m.c, p[3] = m.d, p[4] = m.tx, p[5] = m.ty;
    }
    Matrix matrix() const {
        const double* p = key.place;
        return {p[0], p[1], p[2], p[3], p[4], p[5]};
    }
    void paint(cairo_t* cr) const;
};

namespace {

const ColorTransform kIdentity;

// Pictures thinner than this on the target cover no pixel by a step of 8-bit alpha.
constexpr double kThin = 1.0 / 512;

// Content covering more device pixels than this is rasterised by its ink.
constexpr double kLargeRaster = 512.0 * 512.0;

// A transparent picture: a new surface is clear already, so it is not filled.
std::shared_ptr<BitmapData> blank(int w, int h) {
    return std::make_shared<BitmapData>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
}

// Only the pixels that show, since blits cost by area. Most of a picture
// is kept as a view into it rather than copied; a picture mostly empty is
// copied, so that its memory goes.
std::shared_ptr<BitmapData> cropped(const std::shared_ptr<BitmapData>& raster, const PixelRect& used) {
    const bool mostlyUsed = 2.0 * used.width * used.height >= double(raster->width()) * raster->height();
    if (!mostlyUsed || used.width <= 0 || used.height <= 0) {
        auto tight = blank(std::max(1, used.width), std::max(1, used.height));
        tight->copyPixels(*raster, used, 0, 0);
        return tight;
    }
    static cairo_user_data_key_t keepsAlive;
    cairo_surface_t* whole = raster->surface();
    cairo_surface_flush(whole);
    const int stride = cairo_image_surface_get_stride(whole);
    unsigned char* first = cairo_image_surface_get_data(whole) + used.y * stride + used.x * 4;
    cairo_surface_t* view = cairo_image_surface_create_for_data(first, CAIRO_FORMAT_ARGB32, used.width, used.height,
                                                                stride);
    cairo_surface_set_user_data(view, &keepsAlive, cairo_surface_reference(whole),
                                reinterpret_cast<cairo_destroy_func_t>(cairo_surface_destroy));
    return std::make_shared<BitmapData>(view);
}

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

void paintAt(cairo_t* cr, double alpha) {
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
}

Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }

bool alphaOnly(const ColorTransform& ct) {
    return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.onlyMultipliers();
}

Rectangle unite(const Rectangle& a, const Rectangle& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

Rectangle intersect(const Rectangle& a, const Rectangle& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

Rectangle grow(const Rectangle& r, const FilterExtent& e) {
    return {r.x - e.left, r.y - e.top, r.width + e.left + e.right, r.height + e.top + e.bottom};
}

const FilterList& ownFilters(const DisplayObject& obj) {
    static const FilterList none;
    return obj.effects() ? obj.effects()->filters : none;
}

// The colour transform an object adds, its alpha included.
ColorTransform ownTransform(const DisplayObject& obj) {
    ColorTransform ct = obj.colorTransform();
    ct.alphaMultiplier *= obj.alpha();
    return ct;
}

bool drawsNothing(const ColorTransform& ct) { return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0; }

const std::vector<std::shared_ptr<DisplayObject>>* childrenOf(const DisplayObject& obj) {
    auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj);
    return c ? &c->children() : nullptr;
}

bool needsLayer(const DisplayObject& obj) {
    if (obj.hasFilters() || obj.mask() || obj.blendMode() != BlendMode::Normal) return true;
    if (obj.alpha() >= 1) return false;
    // A translucent container blends its children once, as a whole.
    auto* kids = childrenOf(obj);
    size_t parts = (kids ? kids->size() : 0) + (obj.contentBounds().isEmpty() ? 0 : 1);
    return parts > 1;
}

// The rectangle a mask's own content fills, in its own space, when that
// content is one opaque rectangle and nothing else (the usual window mask);
// empty otherwise.
Rectangle filledRectangle(const DisplayObject& mask) {
    auto* shape = dynamic_cast<const Shape*>(&mask);
    if (!shape) return {};
    if (auto* kids = childrenOf(mask); kids && !kids->empty()) return {};
    const auto& cmds = shape->graphics().commands();
    using Op = GraphicsCommand::Op;
    const bool oneRect = (cmds.size() == 2 || (cmds.size() == 3 && cmds[2].op == Op::EndFill)) &&
                         cmds[0].op == Op::BeginFill && cmds[0].alpha >= 1 && cmds[1].op == Op::DrawRect;
    if (!oneRect) return {};
    const double* v = cmds[1].v;
    if (!(v[2] > 0 && v[3] > 0) || !std::isfinite(v[0] + v[1] + v[2] + v[3])) return {};
    return {v[0], v[1], v[2], v[3]};
}

bool whole(double v) { return std::abs(v - std::round(v)) < 1e-6; }

// Device bounds of what the subtree draws (visible parts, filters of
// descendants included, the object's own filters not).
Rectangle deviceBounds(const DisplayObject& obj, const Matrix& m) {
    Rectangle r;
    Rectangle content = obj.contentBounds();
    if (!content.isEmpty()) r = m.transformRect(content);
    if (auto* kids = childrenOf(obj))
        for (const auto& child : *kids) {
            if (!child->visible() || child->isMask()) continue;
            Rectangle cb = deviceBounds(*child, child->transform().then(m));
            if (child->hasFilters()) cb = grow(cb, filtersExtent(ownFilters(*child)));
            r = unite(r, cb);
        }
    return r;
}

// Whether the four pixels from `p` on are all fully transparent.
bool clear4(const uint32_t* p) { return ((p[0] | p[1] | p[2] | p[3]) >> 24) == 0; }

// The smallest rectangle holding every pixel that is not fully transparent.
// Each row is searched from both ends only as far as the box found so far,
// so opaque art costs a few pixels a row; clear runs are skipped four pixels
// at a time, and a row found clear from the left is not searched again.
PixelRect inkOf(const BitmapData& bd) {
    cairo_surface_t* s = bd.surface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int w = bd.width();
    int l = w, t = bd.height(), r = -1, b = -1;
    for (int y = 0; y < bd.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        bool inked = false;
        const int leftEnd = std::min(l, w);
        int x = 0;
        while (x + 4 <= leftEnd && clear4(row + x)) x += 4;
        for (; x < leftEnd; ++x)
            if (row[x] >> 24) {
                l = x;
                inked = true;
                break;
            }
        // Pixels before `x` were searched from the left already.
        const int rightEnd = std::max(r, inked ? r : x - 1);
        x = w - 1;
        while (x - 3 > rightEnd && clear4(row + x - 3)) x -= 4;
        for (; x > rightEnd && x >= 0; --x)
            if (row[x] >> 24) {
                r = x;
                inked = true;
                break;
            }
        for (int x = l; !inked && x <= r; ++x) inked = (row[x] >> 24) != 0;
        if (inked) {
            t = std::min(t, y);
            b = y;
        }
    }
    if (r < 0) return {0, 0, 0, 0};
    return {l, t, r - l + 1, b - t + 1};
}

// When every pixel is one colour at some coverage, that coverage as an A8
// surface (and the colour in `color`); null otherwise.
std::shared_ptr<cairo_surface_t> coverageOf(const BitmapData& bd, uint32_t& color) {
    cairo_surface_t* s = bd.surface();
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int w = bd.width(), h = bd.height();
    // The colour is taken from the first of the most opaque pixels.
    uint32_t top = 0;
    for (int y = 0; y < h && top < 255; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) top = std::max(top, row[x] >> 24);
    }
    if (top == 0) return nullptr;
    uint32_t strongest = 0;
    for (int y = 0; y < h && !strongest; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) == top) {
                strongest = row[x];
                break;
            }
    }
    const uint32_t rgb = unpremultiply(strongest) & 0xFFFFFF;
    uint32_t want[256];
    for (uint32_t a = 0; a < 256; ++a) want[a] = premultiply((a << 24) | rgb);
    // The coverage is written while every pixel is checked against the colour.
    cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    unsigned char* out = cairo_image_surface_get_data(a8);
    const int outStride = cairo_image_surface_get_stride(a8);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        unsigned char* line = out + y * outStride;
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            line[x] = static_cast<unsigned char>(a);
            if (a == 0 || p == want[a]) continue;
            for (int sh = 0; sh < 24; sh += 8) {
                int d = static_cast<int>((p >> sh) & 0xFF) - static_cast<int>((want[a] >> sh) & 0xFF);
                if (d > 1 || d < -1) {
                    cairo_surface_destroy(a8);
                    return nullptr;
                }
            }
        }
    }
    cairo_surface_mark_dirty(a8);
    color = rgb;
    return std::shared_ptr<cairo_surface_t>(a8, cairo_surface_destroy);
}

struct Hash {
    uint64_t h = 1469598103934665603ull;
    void add(uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
    void add(double d) {
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        add(bits);
    }
    void add(const Matrix& m) {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
    }
    void add(const ColorTransform& ct) {
        for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                         ct.greenOffset, ct.blueOffset, ct.alphaOffset})
            add(v);
    }
};

struct KeyHash {
    size_t operator()(const Compositor::LastFrame::Key& k) const {
        Hash h;
        h.add(k.source);
        for (double v : k.place) h.add(v);
        h.add(k.alpha);
        h.add(static_cast<uint64_t>(k.color) << 9 | uint64_t(k.kind) << 1 | uint64_t(k.option));
        return h.h;
    }
};

// The whole pixels a rectangle touches; it must lie within the int range.
PixelRect pixelsOf(const Rectangle& r) {
    const int l = static_cast<int>(std::floor(r.x)), t = static_cast<int>(std::floor(r.y));
    return {l, t, static_cast<int>(std::ceil(r.right())) - l, static_cast<int>(std::ceil(r.bottom())) - t};
}

long long areaOf(const PixelRect& r) { return r.empty() ? 0 : static_cast<long long>(r.width) * r.height; }

PixelRect hull(const PixelRect& a, const PixelRect& b) {
    const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

bool meets(const PixelRect& a, const PixelRect& b) { return !a.intersection(b).empty(); }

// Fewer, larger rectangles: each costs a pass over the blits, and two close
// together cost little more as one. Many at once (a burst of particles) are
// composed as the one rectangle around them all.
void merge(std::vector<PixelRect>& rects) {
    std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
    if (rects.size() > 48) {
        PixelRect all = rects[0];
        for (const PixelRect& r : rects) all = hull(all, r);
        rects = {all};
        return;
    }
    constexpr long long kSlack = 64 * 64;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
                const PixelRect u = hull(rects[i], rects[j]);
                if (areaOf(u) <= areaOf(rects[i]) + areaOf(rects[j]) + kSlack) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<long>(j));
                    merged = true;
                }
            }
    }
}

// Vector content drawn straight through `m`, at its exact (fractional)
// position: drawing into bitmaps, and content too large to cache.
void drawVector(cairo_t* cr, const DisplayObject& obj, const Matrix& m, const ColorTransform& ct) {
    const double alpha = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
    setMatrix(cr, m);
    if (alphaOnly(ct) && alpha >= 1) {
        obj.renderContent(cr);
        return;
    }
    if (alphaOnly(ct)) {
        cairo_push_group(cr);
        obj.renderContent(cr);
        cairo_pattern_t* group = cairo_pop_group(cr);
        cairo_set_source(cr, group);
        cairo_paint_with_alpha(cr, alpha);
        cairo_pattern_destroy(group);
        return;
    }
    // Tinting needs the pixels: compose on a surface of the content's device size.
    Rectangle dd = m.transformRect(obj.contentBounds());
    int gx = static_cast<int>(std::floor(dd.x)) - 1, gy = static_cast<int>(std::floor(dd.y)) - 1;
    int gw = static_cast<int>(std::ceil(dd.right())) + 1 - gx;
    int gh = static_cast<int>(std::ceil(dd.bottom())) + 1 - gy;
    BitmapData tmp(std::max(1, gw), std::max(1, gh), true, 0);
    cairo_t* t = cairo_create(tmp.surface());
    setMatrix(t, m.then(translation(-gx, -gy)));
    obj.renderContent(t);
    cairo_destroy(t);
    tmp.markChanged();
    tmp.colorTransform(tmp.rect(), ct);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, tmp.surface(), gx, gy);
    cairo_paint(cr);
}

// Everything that decides how a subtree looks, folded into one number.
// The object's own transform is left out: the layer is placed by it.
void signature(const DisplayObject& obj, Hash& h, bool ownTransform = false) {
    h.add(reinterpret_cast<uint64_t>(&obj));
    h.add(obj.contentVersion());
    if (ownTransform) h.add(obj.transform());
    h.add(obj.alpha());
    h.add(static_cast<uint64_t>(obj.visible()));
    if (obj.effects()) h.add(obj.colorTransform());
    if (auto* bmp = dynamic_cast<const Bitmap*>(&obj)) {
        h.add(reinterpret_cast<uint64_t>(bmp->bitmapData().get()));
        if (bmp->bitmapData()) h.add(bmp->bitmapData()->version());
    }
    if (const auto& mask = obj.mask()) {
        h.add(mask->concatenatedMatrix().then(obj.concatenatedMatrix().inverted()));
        signature(*mask, h, true);
    }
    if (auto* kids = childrenOf(obj)) {
        h.add(static_cast<uint64_t>(kids->size()));
        for (const auto& child : *kids) signature(*child, h, true);
    }
}

} // namespace

Compositor::Compositor() = default;
Compositor::~Compositor() = default;

Compositor& Compositor::shared() {
    static Compositor compositor;
    return compositor;
}

Compositor::Entry& Compositor::entryFor(const DisplayObject& obj) {
    auto& slot = entries_[&obj];
    bool stale = slot && slot->owned && slot->owner.lock().get() != &obj;
    if (!slot || stale) {
        slot = std::make_unique<Entry>();
        slot->owner = obj.weak_from_this();
        slot->owned = !slot->owner.expired();
    }
    slot->lastUsed = frame_;
    return *slot;
}

void Compositor::sweep(uint64_t frames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& e = *it->second;
        bool gone = e.owned && e.owner.expired();
        if (gone || frame_ - e.lastUsed > frames)
            it = entries_.erase(it);
        else
            ++it;
    }
}

void Compositor::clear() { entries_.clear(); }

void Compositor::Blit::paint(cairo_t* cr) const {
    cairo_save(cr);
    const Matrix m = matrix();
    switch (key.kind) {
        case Whole:
            cairo_identity_matrix(cr);
            if (key.option) cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
            cairo_set_source_surface(cr, surface, m.tx, m.ty);
            paintAt(cr, key.alpha);
            break;
        case Bitmap:
            setMatrix(cr, m);
            rt::Bitmap::paint(cr, surface, key.option, key.alpha);
            break;
        case Stretched:
            setMatrix(cr, m);
            cairo_set_source_surface(cr, surface, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            paintAt(cr, key.alpha);
            break;
        case Coverage: {
            const uint32_t c = key.color;
            cairo_identity_matrix(cr);
            cairo_set_source_rgba(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0,
                                  key.alpha);
            cairo_mask_surface(cr, surface, m.tx, m.ty);
            break;
        }
        case Vector: drawVector(cr, *object, m, ct); break;
    }
    cairo_restore(cr);
}

void Compositor::emit(Pass& pass, Blit blit) {
    if (!pass.blits) {
        blit.paint(pass.cr);
        return;
    }
    const int w = blit.surface ? cairo_image_surface_get_width(blit.surface) : 0;
    const int h = blit.surface ? cairo_image_surface_get_height(blit.surface) : 0;
    const Matrix m = blit.matrix();
    Rectangle area;
    int margin = 0;
    switch (blit.key.kind) {
        case Blit::Whole:
        case Blit::Coverage: area = {m.tx, m.ty, double(w), double(h)}; break;
        case Blit::Bitmap:
        case Blit::Stretched:
            area = m.transformRect({0, 0, double(w), double(h)});
            // Filtered sampling reaches a pixel past the picture's edge.
            margin = 1;
            break;
        case Blit::Vector: area = m.transformRect(blit.object->contentBounds()); break;
    }
    // Turned edge-on (a flip passing through nought) it covers no pixel, and
    // cairo cannot invert such a matrix: painting it would put the target in
    // error for good.
    if (!(area.width >= kThin && area.height >= kThin)) return;
    if (blit.key.kind == Blit::Vector) area = pass.clip;
    // Cut to the target before it is counted in whole pixels, as a picture
    // stretched far past it would overflow them.
    area = intersect(grow(area, {margin, margin, margin, margin}), pass.clip);
    if (area.isEmpty()) return;
    blit.key.bounds = pixelsOf(area).intersection(pixelsOf(pass.clip));
    if (blit.key.bounds.empty()) return;
    pass.blits->push_back(std::move(blit));
}

void Compositor::record(const Stage& stage, cairo_surface_t* frame) {
    ++frame_;
    blits_.clear();
    Pass pass;
    pass.blits = &blits_;
    pass.clip = {0, 0, static_cast<double>(cairo_image_surface_get_width(frame)),
                 static_cast<double>(cairo_image_surface_get_height(frame))};
    drawNode(pass, stage, Matrix(), kIdentity, true);
    if (frame_ % 60 == 0) sweep();
}

void Compositor::paint(cairo_surface_t* target, const std::vector<Blit>& list, const uint32_t* color,
                       const std::vector<PixelRect>& where, bool clear) {
    cairo_t* cr = cairo_create(target);
    const PixelRect all{0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)};
    for (const PixelRect& r : where) {
        cairo_save(cr);
        const bool clipped = r != all;
        if (clipped) {
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            cairo_clip(cr);
        }
        if (clear && color) {
            const uint32_t c = *color;
            cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
        } else if (clear) {
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(cr);
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const Blit& b : list) {
            if (clipped && !meets(b.key.bounds, r)) continue;
            b.paint(cr);
            ++stats_.painted;
        }
        cairo_restore(cr);
        stats_.damagedPixels += static_cast<uint64_t>(areaOf(r));
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

void Compositor::keep(LastFrame& last, const std::vector<Blit>& list, int w, int h, uint32_t color) {
    last.blits_.clear();
    last.blits_.reserve(list.size());
    for (const Blit& b : list) last.blits_.push_back(b.key);
    last.width_ = w;
    last.height_ = h;
    last.color_ = color;
    last.valid_ = true;
}

void Compositor::renderStage(const Stage& stage, cairo_surface_t* frame) {
    record(stage, frame);
    const uint32_t color = stage.color();
    paint(frame, blits_, &color, {{0, 0, cairo_image_surface_get_width(frame), cairo_image_surface_get_height(frame)}});
    blits_.clear();
}

const std::vector<PixelRect>& Compositor::renderChanges(const Stage& stage, cairo_surface_t* frame, LastFrame& last) {
    record(stage, frame);
    const int w = cairo_image_surface_get_width(frame), h = cairo_image_surface_get_height(frame);
    const uint32_t color = stage.color();
    damage_ = findDamage(last, blits_, w, h, color);
    paint(frame, blits_, &color, damage_);
    keep(last, blits_, w, h, color);
    if (!keepBlits_) blits_.clear();
    return damage_;
}

void Compositor::keepBlits(bool on) {
    keepBlits_ = on;
    if (!on) blits_.clear();
}

void Compositor::paintLastWhole(cairo_surface_t* target, uint32_t color) {
    paint(target, blits_, &color,
          {{0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)}});
}

std::vector<PixelRect> Compositor::findDamage(const LastFrame& last, const std::vector<Blit>& now, int w, int h,
                                              uint32_t color) const {
    if (!last.valid_ || last.width_ != w || last.height_ != h || last.color_ != color) return {{0, 0, w, h}};
    const auto& before = last.blits_;
    // Most frames keep most of the list as it was: the common head and tail
    // are left out of the search.
    size_t head = 0;
    while (head < before.size() && head < now.size() && before[head] == now[head].key) ++head;
    size_t tail = 0;
    while (tail < before.size() - head && tail < now.size() - head &&
           before[before.size() - 1 - tail] == now[now.size() - 1 - tail].key)
        ++tail;
    const size_t oldEnd = before.size() - tail, newEnd = now.size() - tail;
    std::vector<PixelRect> rects;
    if (head < oldEnd || head < newEnd) {
        // Between them, a blit that was there before, unchanged, leaves its
        // pixels alone unless it changed places with one it overlaps. Each is
        // matched with the first unmatched one like it before; one whose
        // match lies before that of a blit painted under it now is taken as
        // moved. A picture composed again in place matches its previous
        // version, and only what changed in it counts.
        std::unordered_map<LastFrame::Key, std::vector<size_t>, KeyHash> was;
        for (size_t j = oldEnd; j-- > head;) was[before[j]].push_back(j);
        std::vector<bool> kept(oldEnd - head, false);
        size_t lastMatch = head;
        for (size_t i = head; i < newEnd; ++i) {
            const Blit& blit = now[i];
            auto it = was.find(blit.key);
            bool inPlace = false;
            if ((it == was.end() || it->second.empty()) && blit.previous) {
                LastFrame::Key earlier = blit.key;
                earlier.source = blit.previous;
                it = was.find(earlier);
                inPlace = true;
            }
            if (it == was.end() || it->second.empty()) {
                rects.push_back(blit.key.bounds);
                continue;
            }
            const size_t j = it->second.back();
            it->second.pop_back();
            kept[j - head] = true;
            if (j < lastMatch) {
                rects.push_back(blit.key.bounds);
                continue;
            }
            lastMatch = j;
            if (!inPlace) continue;
            const int dx = static_cast<int>(blit.key.place[4]), dy = static_cast<int>(blit.key.place[5]);
            for (const PixelRect& r : blit.changed)
                rects.push_back(PixelRect{r.x + dx, r.y + dy, r.width, r.height}.intersection(blit.key.bounds));
        }
        for (size_t j = head; j < oldEnd; ++j)
            if (!kept[j - head]) rects.push_back(before[j].bounds);
    }
    merge(rects);
    return rects;
}

namespace {
Matrix currentMatrix(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}
Rectangle deviceClip(cairo_t* cr) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return {x1, y1, x2 - x1, y2 - y1};
}
} // namespace

void Compositor::draw(cairo_t* cr, const DisplayObject& obj) {
    Pass pass;
    pass.cr = cr;
    pass.exact = true;
    pass.clip = deviceClip(cr);
    Matrix parent = currentMatrix(cr);
    Matrix parentToRoot = obj.parent() ? obj.concatenatedMatrix().then(obj.transform().inverted()) : Matrix();
    pass.rootToDevice = parentToRoot.inverted().then(parent);
    cairo_save(cr);
    drawNode(pass, obj, parent, kIdentity, true);
    cairo_restore(cr);
}

void Compositor::drawContents(cairo_t* cr, const DisplayObject& obj, const ColorTransform& ct) {
    Pass pass;
    pass.cr = cr;
    pass.exact = true;
    pass.clip = deviceClip(cr);
    Matrix m = currentMatrix(cr);
    pass.rootToDevice = obj.concatenatedMatrix().inverted().then(m);
    cairo_save(cr);
    drawNode(pass, obj, m, ct, false);
    cairo_restore(cr);
}

void Compositor::drawNode(Pass& pass, const DisplayObject& obj, const Matrix& parent, const ColorTransform& parentCt,
                          bool ownState) {
    if (ownState && (!obj.visible() || obj.isMask())) return;
    Matrix m = ownState ? obj.transform().then(parent) : parent;
    ColorTransform ct = parentCt;
    if (ownState) {
        ct.concat(ownTransform(obj));
        if (drawsNothing(ct)) return;
        if (needsLayer(obj)) {
            drawLayer(pass, obj, m, ct);
            return;
        }
    }
    drawContent(pass, obj, m, ct);
    if (auto* kids = childrenOf(obj))
        for (const auto& child : *kids) drawNode(pass, *child, m, ct, true);
}

std::shared_ptr<BitmapData> Compositor::tinted(Entry& e, const std::shared_ptr<BitmapData>& source, uint64_t sourceKey,
                                               const ColorTransform& ct) {
    if (e.tint && e.tintKey == sourceKey && e.tintCt == ct) {
        ++stats_.reused;
        return e.tint;
    }
    e.tint = source->clone();
    e.tint->colorTransform(e.tint->rect(), ct);
    e.tintKey = sourceKey;
    e.tintCt = ct;
    ++stats_.rasterised;
    return e.tint;
}

void Compositor::drawContent(Pass& pass, const DisplayObject& obj, const Matrix& m, const ColorTransform& ct) {
    double alpha = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
    bool plain = alphaOnly(ct);

    if (auto* bmp = dynamic_cast<const rt::Bitmap*>(&obj)) {
        const auto& data = bmp->bitmapData();
        if (!data || data->disposed()) return;
        Blit b;
        b.surface = data->surface();
        b.keep = data;
        b.key.source = data->version();
        Entry scratch; // drawing into a bitmap keeps nothing
        if (!plain) {
            Hash key;
            key.add(reinterpret_cast<uint64_t>(data.get()));
            key.add(data->version());
            auto tint = tinted(pass.exact ? scratch : entryFor(obj), data, key.h, ct);
            b.surface = tint->surface();
            b.key.source = tint->version();
            b.keep = tint;
            alpha = 1;
        }
        b.key.alpha = alpha;
        if (m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0) {
            // The common case, a plain blit on whole pixels.
            b.key.kind = Blit::Whole;
            b.at(translation(std::round(m.tx), std::round(m.ty)));
        } else {
            b.key.kind = Blit::Bitmap;
            b.key.option = bmp->smoothing();
            b.at(m);
        }
        emit(pass, std::move(b));
        return;
    }

    Rectangle bounds = obj.contentBounds();
    if (bounds.isEmpty()) return;
    // Scaled to nothing (a particle that shrinks away, a star that grows
    // from nought) it shows nothing, and cairo takes no such matrix.
    if (m.a * m.d - m.b * m.c == 0) return;
    Matrix linear{m.a, m.b, m.c, m.d, 0, 0};
    Rectangle d = linear.transformRect(bounds);
    if (auto* art = dynamic_cast<const SymbolArt*>(&obj); art && d.width * d.height > kLargeRaster) {
        // Art measured far larger than its ink (a straight line is measured
        // from the origin) would cost a raster of that size to fill, draw and
        // scan; the ink's own box, with a margin for the scale's rounding,
        // holds every pixel that shows.
        const Rectangle ink = intersect(grow(art->inkBounds(), {2, 2, 2, 2}), bounds);
        if (ink.isEmpty()) return;
        d = linear.transformRect(ink);
    }
    int x0 = static_cast<int>(std::floor(d.x)) - 1, y0 = static_cast<int>(std::floor(d.y)) - 1;
    int x1 = static_cast<int>(std::ceil(d.right())) + 1, y1 = static_cast<int>(std::ceil(d.bottom())) + 1;
    bool huge = double(x1 - x0) * double(y1 - y0) > 4096.0 * 4096.0;
    if (pass.exact || huge) {
        Blit b;
        b.key.kind = Blit::Vector;
        // Drawn afresh each frame, so always taken as changed.
        b.key.source = uint64_t(1) << 63 | frame_;
        b.object = &obj;
        b.ct = ct;
        b.at(m);
        emit(pass, std::move(b));
        return;
    }

    Entry& e = entryFor(obj);
    bool sameScale = e.linear[0] == m.a && e.linear[1] == m.b && e.linear[2] == m.c && e.linear[3] == m.d;
    if (e.seen[0] != m.a || e.seen[1] != m.b || e.seen[2] != m.c || e.seen[3] != m.d) {
        e.seen[0] = m.a, e.seen[1] = m.b, e.seen[2] = m.c, e.seen[3] = m.d;
        e.scaleChanged = frame_;
    }
    bool current = e.raster && e.contentVersion == obj.contentVersion();
    if (current && !sameScale && plain && e.scaleChanged == frame_) {
        // While the scale moves (a zoom), the raster is stretched, filtered
        // bilinearly; once it holds still for a frame it is drawn afresh.
        Matrix cached{e.linear[0], e.linear[1], e.linear[2], e.linear[3], 0, 0};
        Blit b;
        b.key.kind = Blit::Stretched;
        b.key.source = e.raster->version();
        b.key.alpha = alpha;
        b.surface = e.raster->surface();
        b.keep = e.raster;
        b.at(translation(e.rasterX, e.rasterY).then(cached.inverted()).then(m));
        emit(pass, std::move(b));
        ++stats_.reused;
        pass.provisional = true;
        return;
    }
    if (!current || !sameScale) {
        e.raster = blank(x1 - x0, y1 - y0);
        cairo_t* r = cairo_create(e.raster->surface());
        setMatrix(r, linear.then(translation(-x0, -y0)));
        obj.renderContent(r);
        cairo_destroy(r);
        e.raster->markChanged();
        PixelRect used = inkOf(*e.raster);
        if (used != e.raster->rect()) e.raster = cropped(e.raster, used);
        e.rasterX = x0 + used.x;
        e.rasterY = y0 + used.y;
        e.coverage = coverageOf(*e.raster, e.coverageColor);
        e.contentVersion = obj.contentVersion();
        e.linear[0] = m.a, e.linear[1] = m.b, e.linear[2] = m.c, e.linear[3] = m.d;
        ++stats_.rasterised;
    } else {
        ++stats_.reused;
    }
    Blit b;
    b.key.kind = Blit::Whole;
    b.key.source = e.raster->version();
    b.surface = e.raster->surface();
    b.keep = e.raster;
    if (!plain) {
        auto tint = tinted(e, e.raster, e.raster->version() ^ reinterpret_cast<uint64_t>(e.raster.get()), ct);
        b.key.source = tint->version();
        b.surface = tint->surface();
        b.keep = tint;
        alpha = 1;
    }
    b.key.alpha = alpha;
    b.at(translation(std::round(m.tx) + e.rasterX, std::round(m.ty) + e.rasterY));
    if (plain && e.coverage) {
        b.key.kind = Blit::Coverage;
        b.key.color = e.coverageColor;
        b.surface = e.coverage.get();
        b.keep = e.coverage;
    }
    emit(pass, std::move(b));
}

namespace {

// When `obj`'s mask is one opaque rectangle whose edges inside the target fall
// on whole pixels, the part of the target it keeps, in the target's pixels
// (empty when it keeps nothing). A layer cut to that part needs no picture of
// the mask and no pass to apply it: what lies outside is never drawn, and
// inside the mask changes nothing.
bool rectangleCut(const DisplayObject& obj, const Matrix& rootToDevice, const Rectangle& target, bool exact,
                  Rectangle& cut) {
    // Filters spread the picture before the mask cuts it.
    if (obj.hasFilters()) return false;
    const Rectangle rect = filledRectangle(*obj.mask());
    if (rect.isEmpty()) return false;
    const Matrix mm = obj.mask()->concatenatedMatrix().then(rootToDevice);
    if (mm.b != 0 || mm.c != 0 || mm.a == 0 || mm.d == 0) return false;
    // Where the mask would be rasterised: its shape at its scale, placed at
    // the rounded origin unless it is drawn exactly.
    const Rectangle shape = Matrix{mm.a, 0, 0, mm.d, 0, 0}.transformRect(rect);
    const bool huge = shape.width * shape.height > 4096.0 * 4096.0;
    const double ox = exact || huge ? mm.tx : std::round(mm.tx), oy = exact || huge ? mm.ty : std::round(mm.ty);
    // Only the edges inside the target count; a partly covered pixel on one
    // of them is left to the mask.
    const Rectangle kept = intersect(target, {shape.x + ox, shape.y + oy, shape.width, shape.height});
    if (kept.isEmpty()) {
        cut = {};
        return true;
    }
    if (!whole(kept.x) || !whole(kept.y) || !whole(kept.right()) || !whole(kept.bottom())) return false;
    cut = {std::round(kept.x), std::round(kept.y), std::round(kept.width), std::round(kept.height)};
    return true;
}

} // namespace

void Compositor::drawLayer(Pass& pass, const DisplayObject& obj, const Matrix& m, const ColorTransform& ct) {
    // Whole-pixel base, so that a layer moved by whole pixels is reused.
    double bx = pass.exact ? 0 : std::round(m.tx), by = pass.exact ? 0 : std::round(m.ty);
    Matrix local = m.then(translation(-bx, -by));
    FilterExtent fe = filtersExtent(ownFilters(obj));
    Rectangle clip = grow(pass.clip, fe);
    clip.x -= bx;
    clip.y -= by;
    Rectangle area = intersect(deviceBounds(obj, local), clip);
    Rectangle cut;
    const bool maskIsCut = obj.mask() && rectangleCut(obj, pass.rootToDevice, pass.clip, pass.exact, cut);
    if (maskIsCut) area = intersect(area, {cut.x - bx, cut.y - by, cut.width, cut.height});
    if (area.isEmpty() && !obj.hasFilters()) return;
    int x0 = static_cast<int>(std::floor(area.x)), y0 = static_cast<int>(std::floor(area.y));
    int w = std::max(1, static_cast<int>(std::ceil(area.right())) - x0);
    int h = std::max(1, static_cast<int>(std::ceil(area.bottom())) - y0);

    Entry scratch;
    Entry& e = pass.exact ? scratch : entryFor(obj);
    Hash sig;
    signature(obj, sig);
    sig.add(local);
    sig.add(ct);
    for (int v : {x0, y0, w, h}) sig.add(static_cast<uint64_t>(v));
    Blit b;
    if (pass.exact || !e.layer || e.layerSignature != sig.h || e.layerProvisional) {
        Pass inner;
        inner.exact = pass.exact;
        inner.rootToDevice = pass.rootToDevice.then(translation(-bx - x0, -by - y0));
        const Matrix inside = local.then(translation(-x0, -y0));
        // A layer of the same place and size whose pixels are its blits alone
        // is composed again only where its blits changed, as the frame is.
        const bool plainLayer = !pass.exact && !obj.hasFilters() && (!obj.mask() || maskIsCut);
        if (plainLayer && e.layer && e.layerShown.valid_ && e.layerX == x0 && e.layerY == y0 && e.layer->width() == w &&
            e.layer->height() == h && e.layerCt == ct &&
            cairo_surface_status(e.layer->surface()) == CAIRO_STATUS_SUCCESS) {
            std::vector<Blit> list;
            inner.blits = &list;
            inner.clip = {0, 0, static_cast<double>(w), static_cast<double>(h)};
            drawContent(inner, obj, inside, kIdentity);
            if (auto* kids = childrenOf(obj))
                for (const auto& child : *kids) drawNode(inner, *child, inside, kIdentity, true);
            b.changed = findDamage(e.layerShown, list, w, h, 0);
            if (!b.changed.empty()) {
                b.previous = e.layer->version();
                paint(e.layer->surface(), list, nullptr, b.changed);
                e.layer->markChanged();
                // The colour transform goes on each pixel alone, so it is
                // applied to what was composed again only.
                if (!ct.isIdentity())
                    for (const PixelRect& r : b.changed) e.layer->colorTransform(r, ct);
            }
            keep(e.layerShown, list, w, h, 0);
        } else {
            renderLayer(inner, obj, inside, ct, e, x0, y0, w, h, !maskIsCut);
            e.layerCt = ct;
            if (!plainLayer) e.layerShown.forget();
        }
        e.layerSignature = sig.h;
        // Composed again on the next frame, when the stretched rasters in it
        // are drawn afresh.
        e.layerProvisional = inner.provisional;
        pass.provisional = pass.provisional || inner.provisional;
        ++stats_.composed;
    } else {
        ++stats_.reused;
    }
    b.key.kind = Blit::Whole;
    b.key.source = e.layer->version();
    b.key.option = obj.blendMode() == BlendMode::Erase;
    b.surface = e.layer->surface();
    b.keep = e.layer;
    b.at(translation(bx + e.layerX, by + e.layerY));
    emit(pass, std::move(b));
}

void Compositor::renderLayer(Pass& inner, const DisplayObject& obj, const Matrix& m, const ColorTransform& ct, Entry& e,
                             int x0, int y0, int w, int h, bool applyMask) {
    auto result = blank(w, h);
    std::vector<Blit> list;
    inner.blits = &list;
    inner.clip = {0, 0, static_cast<double>(w), static_cast<double>(h)};
    drawContent(inner, obj, m, kIdentity);
    if (auto* kids = childrenOf(obj))
        for (const auto& child : *kids) drawNode(inner, *child, m, kIdentity, true);
    inner.blits = nullptr;
    paint(result->surface(), list, nullptr, {{0, 0, w, h}}, false);
    result->markChanged();
    if (!inner.exact) keep(e.layerShown, list, w, h, 0);

    int ox = x0, oy = y0;
    if (obj.hasFilters()) {
        FilterExtent grown;
        result = applyFilters(ownFilters(obj), *result, &grown);
        ox -= grown.left;
        oy -= grown.top;
    }
    if (const auto& mask = obj.mask(); mask && applyMask) {
        // The mask cuts the filtered picture; it stands where it stands in the
        // tree, whatever its own visibility.
        auto maskPixels = blank(result->width(), result->height());
        cairo_t* mc = cairo_create(maskPixels->surface());
        Pass mp = inner;
        mp.cr = mc;
        Matrix mm = mask->concatenatedMatrix().then(inner.rootToDevice).then(translation(x0 - ox, y0 - oy));
        drawContent(mp, *mask, mm, kIdentity);
        if (auto* kids = childrenOf(*mask))
            for (const auto& child : *kids) drawNode(mp, *child, mm, kIdentity, true);
        cairo_destroy(mc);
        inner.provisional = inner.provisional || mp.provisional;
        cairo_t* rc = cairo_create(result->surface());
        cairo_set_operator(rc, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(rc, maskPixels->surface(), 0, 0);
        cairo_paint(rc);
        cairo_destroy(rc);
        result->markChanged();
    }

    if (!ct.isIdentity()) result->colorTransform(result->rect(), ct);
    e.layer = result;
    e.layerX = ox;
    e.layerY = oy;
}

} // namespace rt
