#pragma once
// Multipliers and offsets for each channel: c' = c * multiplier + offset,
// cut to 0..255, on unpremultiplied channel values.

#include <cstdint>

namespace rt {

class ColorTransform {
public:
    ColorTransform() = default;
    ColorTransform(double redMultiplier, double greenMultiplier, double blueMultiplier, double alphaMultiplier,
                   double redOffset = 0, double greenOffset = 0, double blueOffset = 0, double alphaOffset = 0);

    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // The tint colour (0xRRGGBB): setting it turns every pixel into that colour
    // and keeps alpha, i.e. colour multipliers 0 and the offsets from the colour.
    uint32_t color() const;
    void color(uint32_t rgb);

    // Afterwards applying this transform equals applying `second` first and
    // then this transform as it was: a parent's transform concatenated with
    // its child's gives the child's effective transform.
    void concat(const ColorTransform& second);

    bool isIdentity() const;
    // Whether only the multipliers differ from the identity.
    bool onlyMultipliers() const;

    // Unpremultiplied 0xAARRGGBB in and out.
    uint32_t apply(uint32_t argb) const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace rt
