/*
 * Holds the settings of a glow as plain public fields, which extent() and apply() read when called
 * rather than when the filter is built.
 */
#pragma once
// A glow around the picture (or inside its edges when inner).

#include <cstdint>

#include "runtime/display/BitmapFilter.h"
#include "runtime/render/Glow.h"

namespace rt {

class GlowFilter : public BitmapFilter {
public:
    GlowFilter(uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6, double strength = 2,
               int quality = 1, bool inner = false, bool knockout = false);

    uint32_t color;
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int quality;
    bool inner;
    bool knockout;

    // The copy has its own settings, so changing either filter later leaves the other as it was.
    std::shared_ptr<BitmapFilter> clone() const override;
    FilterExtent extent() const override;
    std::shared_ptr<BitmapData> apply(const BitmapData& source) const override;

private:
    GlowParams params() const;
};

} // namespace rt
