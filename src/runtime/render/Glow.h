#pragma once
// The one picture operation behind both glows and drop shadows: the source's
// alpha (inverted for inner effects) is box-blurred, strengthened, shifted,
// painted in one colour and composed with the source.

#include <cstdint>
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/BitmapFilter.h"

namespace rt {

struct GlowParams {
    uint32_t color = 0; // 0xRRGGBB
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1; // box-blur passes
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;
    double offsetX = 0; // shift of the glow in pixels (the drop shadow's distance)
    double offsetY = 0;
};

// The parameters common to glows and shadows; the shift and hideObject stay at their defaults.
GlowParams glowParams(uint32_t color, double alpha, double blurX, double blurY, double strength, int quality,
                      bool inner, bool knockout);

FilterExtent glowExtent(const GlowParams& p);
std::shared_ptr<BitmapData> renderGlow(const BitmapData& source, const GlowParams& p);

} // namespace rt
