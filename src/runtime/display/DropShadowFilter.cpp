/*
 * Draws a drop shadow as a glow shifted by a distance and an angle. The settings are turned into
 * glow parameters anew on each call, and the shared glow code does the measuring and the
 * rendering.
 */
#include "runtime/display/DropShadowFilter.h"

#include <cmath>
#include <numbers>

namespace rt {

DropShadowFilter::DropShadowFilter(double distance, double angle, uint32_t color, double alpha, double blurX,
                                   double blurY, double strength, int quality, bool inner, bool knockout,
                                   bool hideObject)
    : distance(distance),
      angle(angle),
      color(color),
      alpha(alpha),
      blurX(blurX),
      blurY(blurY),
      strength(strength),
      quality(quality),
      inner(inner),
      knockout(knockout),
      hideObject(hideObject) {}

GlowParams DropShadowFilter::params() const {
    GlowParams p = glowParams(color, alpha, blurX, blurY, strength, quality, inner, knockout);
    p.hideObject = hideObject;
    // The angle is in degrees and y grows downwards, so distance 4 at angle 90 puts the shadow 4
    // pixels below the object.
    double rad = angle * std::numbers::pi / 180.0;
    p.offsetX = distance * std::cos(rad);
    p.offsetY = distance * std::sin(rad);
    return p;
}

std::shared_ptr<BitmapFilter> DropShadowFilter::clone() const { return std::make_shared<DropShadowFilter>(*this); }

// Takes the same parameters as apply(), so that the announced growth and the rendered picture rest
// on the same values.
FilterExtent DropShadowFilter::extent() const { return glowExtent(params()); }

std::shared_ptr<BitmapData> DropShadowFilter::apply(const BitmapData& source) const {
    return renderGlow(source, params());
}

} // namespace rt
