/*
 * Packs the filter's settings into a GlowParams on every call and leaves the measuring and drawing
 * to glowExtent and renderGlow.
 */
#include "runtime/display/GlowFilter.h"

namespace rt {

GlowFilter::GlowFilter(uint32_t color, double alpha, double blurX, double blurY, double strength, int quality,
                       bool inner, bool knockout)
    : color(color),
      alpha(alpha),
      blurX(blurX),
      blurY(blurY),
      strength(strength),
      quality(quality),
      inner(inner),
      knockout(knockout) {}

// Both extent() and apply() go through here, so the margin and the picture come from the same
// settings.
GlowParams GlowFilter::params() const {
    return glowParams(color, alpha, blurX, blurY, strength, quality, inner, knockout);
}

std::shared_ptr<BitmapFilter> GlowFilter::clone() const { return std::make_shared<GlowFilter>(*this); }

FilterExtent GlowFilter::extent() const { return glowExtent(params()); }

std::shared_ptr<BitmapData> GlowFilter::apply(const BitmapData& source) const { return renderGlow(source, params()); }

} // namespace rt
