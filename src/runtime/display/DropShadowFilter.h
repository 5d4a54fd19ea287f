#pragma once
// A shadow of the picture, blurred and moved by `distance` pixels in the
// direction `angle` (degrees; 0 along +x, 90 straight down).

#include <cstdint>

#include "runtime/display/BitmapFilter.h"
#include "runtime/render/Glow.h"

namespace rt {

class DropShadowFilter : public BitmapFilter {
public:
    DropShadowFilter(double distance = 4, double angle = 45, uint32_t color = 0, double alpha = 1, double blurX = 4,
                     double blurY = 4, double strength = 1, int quality = 1, bool inner = false, bool knockout = false,
                     bool hideObject = false);

    double distance;
    double angle;
    uint32_t color;
    double alpha;
    double blurX;
    double blurY;
    double strength;
    int quality;
    bool inner;
    bool knockout;
    bool hideObject;

    std::shared_ptr<BitmapFilter> clone() const override;
    FilterExtent extent() const override;
    std::shared_ptr<BitmapData> apply(const BitmapData& source) const override;

private:
    GlowParams params() const;
};

} // namespace rt
