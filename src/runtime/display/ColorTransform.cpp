/*
 * Applies a linear change to each channel of a colour and folds two such changes into one. Folding
 * lets a chain of nested transforms collapse into a single one that is then applied once per
 * pixel.
 */
#include "runtime/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {

ColorTransform::ColorTransform(double rm, double gm, double bm, double am, double ro, double go, double bo, double ao)
    : redMultiplier(rm),
      greenMultiplier(gm),
      blueMultiplier(bm),
      alphaMultiplier(am),
      redOffset(ro),
      greenOffset(go),
      blueOffset(bo),
      alphaOffset(ao) {}

uint32_t ColorTransform::color() const {
    auto c = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)); };
    return (c(redOffset) << 16) | (c(greenOffset) << 8) | c(blueOffset);
}

// The alpha multiplier and offset stay as they are.
void ColorTransform::color(uint32_t rgb) {
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

// Offsets go first, since they need the multipliers from before the merge. With multiplier 0.5 and
// offset 10 here, and 0.5 and 20 in `s`, the result is 0.25 and 20: a channel of 100 becomes 45,
// the same as 100 to 70 to 45.
void ColorTransform::concat(const ColorTransform& s) {
    redOffset += redMultiplier * s.redOffset;
    greenOffset += greenMultiplier * s.greenOffset;
    blueOffset += blueMultiplier * s.blueOffset;
    alphaOffset += alphaMultiplier * s.alphaOffset;
    redMultiplier *= s.redMultiplier;
    greenMultiplier *= s.greenMultiplier;
    blueMultiplier *= s.blueMultiplier;
    alphaMultiplier *= s.alphaMultiplier;
}

bool ColorTransform::isIdentity() const { return *this == ColorTransform(); }

bool ColorTransform::onlyMultipliers() const {
    return redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

uint32_t ColorTransform::apply(uint32_t argb) const {
    // Truncated, not rounded: half of 255 is 127.
    auto ch = [](uint32_t v, double m, double o) {
        // The small addend makes up for products that fall just short of a whole number: 100 *
        // 0.29 comes out slightly below 29 and would otherwise be cut to 28.
        double r = std::floor(v * m + o + 1e-9);
        return static_cast<uint32_t>(std::clamp(r, 0.0, 255.0));
    };
    return (ch(argb >> 24, alphaMultiplier, alphaOffset) << 24) |
           (ch((argb >> 16) & 0xFF, redMultiplier, redOffset) << 16) |
           (ch((argb >> 8) & 0xFF, greenMultiplier, greenOffset) << 8) | ch(argb & 0xFF, blueMultiplier, blueOffset);
}

} // namespace rt
