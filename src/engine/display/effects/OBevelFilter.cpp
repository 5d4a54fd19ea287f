/*
 * Renders a bevel as pairs of shifted glows. Parts turns the settings into two parameter sets, or
 * four for "full"; extent takes their largest spread on each side, and apply paints the source and
 * then the glows into a bitmap enlarged by that much. Parts runs anew in both, so changed settings
 * count from the next call.
 */
#include "engine/display/effects/OBevelFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/render/Glow.h"

namespace {

// The shadow and the highlight, inside and/or outside, each only its glow.
std::vector<rt::GlowParams> Parts(const OBevelFilter& f) {
  const bool outer = f.type == "outer", full = f.type == "full";
  const double rad = f.angle * std::numbers::pi / 180;
  // With distance 4 and angle 90, dx is about 0 and dy is 4: inside, the highlight shifts by +4
  // and the shadow by -4 vertically, and outside the signs swap.
  const double dx = f.distance * std::cos(rad), dy = f.distance * std::sin(rad);
  std::vector<rt::GlowParams> parts;
  for (const bool inner : {true, false}) {
    if (inner ? outer : !(outer || full)) continue;
    // Inside, a shadow shifted toward the angle darkens the edges that face
    // away from it, so the highlight goes that way and the shadow the other.
    const double sign = inner ? 1 : -1;
    rt::GlowParams highlight = rt::glowParams(f.highlightColor, f.highlightAlpha, f.blurX, f.blurY, f.strength,
                                              f.quality, inner, true);
    highlight.offsetX = sign * dx;
    highlight.offsetY = sign * dy;
    rt::GlowParams shadow = rt::glowParams(f.shadowColor, f.shadowAlpha, f.blurX, f.blurY, f.strength, f.quality, inner,
                                           true);
    shadow.offsetX = -sign * dx;
    shadow.offsetY = -sign * dy;
    parts.push_back(shadow);
    // The highlight comes second, so it is painted over the shadow where they overlap.
    parts.push_back(highlight);
  }
  return parts;
}

}  // namespace

std::shared_ptr<rt::BitmapFilter> OBevelFilter::clone() const { return std::make_shared<OBevelFilter>(*this); }

rt::FilterExtent OBevelFilter::extent() const {
  rt::FilterExtent e;
  for (const auto& p : Parts(*this)) {
    const rt::FilterExtent g = rt::glowExtent(p);
    e = {std::max(e.left, g.left), std::max(e.top, g.top), std::max(e.right, g.right), std::max(e.bottom, g.bottom)};
  }
  return e;
}

std::shared_ptr<rt::BitmapData> OBevelFilter::apply(const rt::BitmapData& source) const {
  const rt::FilterExtent e = extent();
  auto out = rt::BitmapData::create(source.width() + e.left + e.right, source.height() + e.top + e.bottom, true, 0);
  if (!knockout) out->paint(source, e.left, e.top);
  for (const auto& p : Parts(*this)) {
    const rt::FilterExtent g = rt::glowExtent(p);
    // Each glow picture has its own margin, so it starts at the difference: with a common left
    // margin of 7 and its own of 3, at x = 4.
    out->paint(*rt::renderGlow(source, p), e.left - g.left, e.top - g.top);
  }
  return out;
}
