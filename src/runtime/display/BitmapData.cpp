/*
 * Keeps pixels in a cairo image surface and converts at the border: callers deal in plain colours,
 * while memory holds premultiplied ones, or an opaque picture's colours with the top byte ignored.
 * Direct writes follow a fixed order: clip to the picture, flush the surface, touch the rows, then
 * markChanged(), which informs cairo and takes a fresh version. Calls whose clipped area is empty
 * return before that, so the version stays put. A null surface_ means disposed, and the pixel
 * operations test for it first.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/ColorTransform.h"

namespace rt {

namespace {
// Versions are unique among all pictures, not only within one: a cache or a
// frame's list of blits may then name pixels by version alone, even after a
// picture is freed and another is made at the same address.
uint64_t nextVersion() {
    // Counting starts at 1, so 0 is never handed out. The counter is not atomic: pictures must not
    // be made or changed on several threads at once.
    static uint64_t last = 0;
    return ++last;
}
} // namespace

// Scales each colour by alpha with rounding: 0x80FF4000 becomes 0x80802000, since (64 * 128 + 127)
// / 255 is 32. Low alphas lose colour for good: at alpha 1 a channel of 100 is stored as 0.
uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (m((argb >> 16) & 0xFF) << 16) | (m((argb >> 8) & 0xFF) << 8) | m(argb & 0xFF);
}

uint32_t unpremultiply(uint32_t pixel) {
    uint32_t a = pixel >> 24;
    if (a == 255) return pixel;
    if (a == 0) return 0;
    // Adding a / 2 rounds to nearest: 32 at alpha 128 gives 64 again. The cap at 255 catches
    // pixels whose channel exceeds their alpha, which would otherwise spill into the next channel.
    auto u = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (u((pixel >> 16) & 0xFF) << 16) | (u((pixel >> 8) & 0xFF) << 8) | u(pixel & 0xFF);
}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent), version_(nextVersion()) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("BitmapData: invalid size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " (both must be at least 1)");
    surface_ = cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
    // Must precede fillRect, which writes straight into the surface's memory.
    checkCreated();
    fillRect(rect(), fillColor);
}

BitmapData::BitmapData(cairo_surface_t* adopted) : surface_(adopted), version_(nextVersion()) {
    checkCreated();
    auto format = cairo_image_surface_get_format(surface_);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        // The destructor does not run when a constructor throws, so the surface is released here.
        // The caller has therefore given it up even when it is refused.
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        throw std::invalid_argument("BitmapData: only ARGB32 and RGB24 surfaces can be adopted");
    }
    transparent_ = format == CAIRO_FORMAT_ARGB32;
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
}

// Cairo reports failure through a surface in an error state rather than a null pointer, so both
// are tested. The failed surface is released before the throw.
void BitmapData::checkCreated() {
    if (!surface_ || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        std::string why = surface_ ? cairo_status_to_string(cairo_surface_status(surface_)) : "null";
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = nullptr;
        throw std::invalid_argument("BitmapData: cannot create a " + std::to_string(width_) + " x " +
                                    std::to_string(height_) + " surface: " + why);
    }
}

BitmapData::~BitmapData() { dispose(); }

std::shared_ptr<BitmapData> BitmapData::create(int width, int height, bool transparent, uint32_t fillColor) {
    return std::make_shared<BitmapData>(width, height, transparent, fillColor);
}

// The stride counts bytes, so the offset is added before the cast to 32-bit pixels. Nothing checks
// y here: callers clip first.
uint32_t* BitmapData::row(int y) const {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_) +
                                       y * cairo_image_surface_get_stride(surface_));
}

void BitmapData::markChanged() {
    if (surface_) cairo_surface_mark_dirty(surface_);
    version_ = nextVersion();
}

void BitmapData::fillRect(const PixelRect& r, uint32_t argb) {
    if (!surface_) return;
    // Clipping here is what keeps the unchecked row writes below inside the surface. The fill
    // replaces pixels, alpha included, and does not blend.
    PixelRect c = r.intersection(rect());
    if (c.empty()) return;
    cairo_surface_flush(surface_);
    uint32_t p = transparent_ ? premultiply(argb) : (argb | 0xFF000000u);
    for (int y = c.y; y < c.bottom(); ++y) {
        uint32_t* line = row(y);
        for (int x = c.x; x < c.right(); ++x) line[x] = p;
    }
    markChanged();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    if (!surface_) return nullptr;
    auto copy = create(width_, height_, transparent_, 0);
    // Copying without mergeAlpha carries alpha over unchanged. The clone has a version of its own
    // despite equal pixels.
    copy->copyPixels(*this, rect(), 0, 0);
    return copy;
}

void BitmapData::copyPixels(const BitmapData& source, const PixelRect& sourceRect, int destX, int destY,
                            bool mergeAlpha) {
    if (!surface_ || !source.surface_) return;
    if (&source == this) {
        // cairo cannot read and write one surface at once.
        auto copy = clone();
        copyPixels(*copy, sourceRect, destX, destY, mergeAlpha);
        return;
    }
    PixelRect src = sourceRect.intersection(source.rect());
    // The destination moves by as much as clipping cut from the source: a sourceRect at x -2,
    // width 10, copied to destX 5 starts at source column 0 and lands at 7, width 8.
    PixelRect dst = PixelRect{destX + src.x - sourceRect.x, destY + src.y - sourceRect.y, src.width, src.height}
                        .intersection(rect());
    if (dst.empty()) return;
    cairo_surface_flush(source.surface_);
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, mergeAlpha ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    // The offset uses the unclipped corner, so source column 0 falls on 5 - (-2) = 7 in that
    // example, matching dst.
    cairo_set_source_surface(cr, source.surface_, destX - sourceRect.x, destY - sourceRect.y);
    cairo_rectangle(cr, dst.x, dst.y, dst.width, dst.height);
    cairo_fill(cr);
    cairo_destroy(cr);
    markChanged();
}

namespace {
int shiftOf(BitmapChannel c) {
    switch (c) {
        case BitmapChannel::Red: return 16;
        case BitmapChannel::Green: return 8;
        case BitmapChannel::Blue: return 0;
        case BitmapChannel::Alpha: return 24;
    }
    return 0;
}
} // namespace

void BitmapData::copyChannel(const BitmapData& source, const PixelRect& sourceRect, int destX, int destY,
                             BitmapChannel sourceChannel, BitmapChannel destChannel) {
    if (!surface_ || !source.surface_) return;
    // An opaque picture has no alpha to write.
    if (!transparent_ && destChannel == BitmapChannel::Alpha) return;
    PixelRect src = sourceRect.intersection(source.rect());
    int dx = destX - sourceRect.x, dy = destY - sourceRect.y;
    PixelRect dst = PixelRect{src.x + dx, src.y + dy, src.width, src.height}.intersection(rect());
    if (dst.empty()) return;
    // Read everything first, so a copy within one picture sees the old values.
    std::vector<uint32_t> values(static_cast<size_t>(dst.width) * dst.height);
    cairo_surface_flush(source.surface_);
    int ss = shiftOf(sourceChannel);
    for (int y = 0; y < dst.height; ++y)
        for (int x = 0; x < dst.width; ++x)
            values[y * dst.width + x] = (source.getPixel32(dst.x + x - dx, dst.y + y - dy) >> ss) & 0xFF;
    int ds = shiftOf(destChannel);
    for (int y = 0; y < dst.height; ++y)
        for (int x = 0; x < dst.width; ++x) {
            uint32_t p = getPixel32(dst.x + x, dst.y + y);
            // Clears the target byte, then inserts the value: 0x80 into Green turns 0xFF102030
            // into 0xFF108030.
            p = (p & ~(0xFFu << ds)) | (values[y * dst.width + x] << ds);
            // Stores premultiplied, so a colour written where alpha is 0 is lost. To build up a
            // fully transparent picture, copy Alpha before the colours. Each pixel also takes a
            // new version.
            setPixel32(dst.x + x, dst.y + y, p);
        }
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cairo_surface_flush(surface_);
    row(y)[x] = transparent_ ? premultiply(argb) : (argb | 0xFF000000u);
    markChanged();
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    // Outside the picture the answer is 0, even for an opaque picture, whose own pixels always
    // read with alpha 255.
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    uint32_t p = row(y)[x];
    return transparent_ ? unpremultiply(p) : (p | 0xFF000000u);
}

void BitmapData::colorTransform(const PixelRect& r, const ColorTransform& ct) {
    if (!surface_) return;
    PixelRect c = r.intersection(rect());
    // Leaving early on an identity spares the pixels a rounding trip and keeps the version.
    if (c.empty() || ct.isIdentity()) return;
    cairo_surface_flush(surface_);
    for (int y = c.y; y < c.bottom(); ++y) {
        uint32_t* line = row(y);
        for (int x = c.x; x < c.right(); ++x) {
            // The transform works on plain colours, so each pixel is unpacked, changed and packed
            // again. One markChanged() after the loop covers the whole rectangle.
            uint32_t p = transparent_ ? unpremultiply(line[x]) : (line[x] | 0xFF000000u);
            p = ct.apply(p);
            line[x] = transparent_ ? premultiply(p) : (p | 0xFF000000u);
        }
    }
    markChanged();
}

void BitmapData::dispose() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    width_ = height_ = 0;
    // A new version makes results cached under the old one stale. Repeated calls are harmless, as
    // the destructor after an explicit dispose() shows.
    version_ = nextVersion();
}

} // namespace rt
