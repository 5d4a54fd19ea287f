#pragma once
// A picture of 32-bit pixels. Underneath is a cairo image surface: ARGB32
// (premultiplied) when transparent, RGB24 when opaque. The pixel accessors
// speak unpremultiplied 0xAARRGGBB, as callers think of colours.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/PixelRect.h"

namespace rt {

class DisplayObject;
class TextLayout;

enum class BitmapChannel : unsigned { Red = 1, Green = 2, Blue = 4, Alpha = 8 };

class BitmapData {
public:
    // Refuses a width or height of zero or less (and sizes cairo cannot hold)
    // with std::invalid_argument. Opaque pictures ignore the fill's alpha.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    // Adopts a cairo image surface (ARGB32 or RGB24); the picture owns it afterwards.
    explicit BitmapData(cairo_surface_t* adopted);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                              uint32_t fillColor = 0xFFFFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    PixelRect rect() const { return {0, 0, width_, height_}; }

    void fillRect(const PixelRect& r, uint32_t argb);
    std::shared_ptr<BitmapData> clone() const;
    // Copies the source rectangle to (destX, destY). Without mergeAlpha the
    // pixels are replaced; with it they are composed over the present ones.
    void copyPixels(const BitmapData& source, const PixelRect& sourceRect, int destX, int destY,
                    bool mergeAlpha = false);
    // Copies one channel of the source into one channel of this picture.
    void copyChannel(const BitmapData& source, const PixelRect& sourceRect, int destX, int destY,
                     BitmapChannel sourceChannel, BitmapChannel destChannel);
    void setPixel32(int x, int y, uint32_t argb);
    uint32_t getPixel32(int x, int y) const;
    // Applies a colour transform to the pixels of the rectangle.
    void colorTransform(const PixelRect& r, const ColorTransform& ct);

    // Draws `source`'s subtree into the picture through `matrix`: the
    // source's own transform, alpha, visibility, colour transform, filters,
    // mask and blend mode are ignored, those of its descendants honoured;
    // `ct` tints the whole. Vectors land at their exact, fractional place.
    void draw(const DisplayObject& source, const Matrix& matrix = Matrix(),
              const ColorTransform& ct = ColorTransform());
    void draw(const BitmapData& source, const Matrix& matrix = Matrix(), const ColorTransform& ct = ColorTransform(),
              bool smoothing = false);

    // Plain painting, without the display tree's rules. Composes `source`
    // over the picture with its top-left at (x, y), which may lie between
    // pixels, at an opacity (0 to 1).
    void paint(const BitmapData& source, double x = 0, double y = 0, double opacity = 1);
    // Composes `tile`, repeated from the top-left corner, over the picture
    // wherever `mask` (at the top-left corner) is opaque.
    void paintTiled(const BitmapData& tile, const BitmapData& mask);
    // Composes `source` stretched over the whole picture, smoothed, with its
    // edge pixels carried outwards so that its borders keep their colour.
    void paintStretched(const BitmapData& source);
    // Paints a laid-out text in its colour with its box's top-left at (x, y).
    void paintText(const TextLayout& text, double x, double y);
    // Writes the picture as a PNG file; false when it cannot be written.
    bool writePng(const std::string& path) const;

    // Frees the pixels. Afterwards the picture is 0 by 0, reads give 0 and
    // writes do nothing.
    void dispose();
    bool disposed() const { return surface_ == nullptr; }

    // The underlying surface, for the renderer; null once disposed. Whoever
    // draws into it directly calls markChanged() afterwards.
    cairo_surface_t* surface() const { return surface_; }
    void markChanged();
    // Grows with every change of the pixels, so caches of derived pictures
    // know when to redo them; no two pictures share a version.
    uint64_t version() const { return version_; }

private:
    void checkCreated();
    uint32_t* row(int y) const;

    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    uint64_t version_ = 0;
};

// Conversions between unpremultiplied 0xAARRGGBB and cairo's premultiplied pixels.
uint32_t premultiply(uint32_t argb);
uint32_t unpremultiply(uint32_t pixel);

} // namespace rt
