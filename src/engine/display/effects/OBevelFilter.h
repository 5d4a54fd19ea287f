#pragma once
// A bevel: a highlight on the edges that face the light and a shadow on the
// far ones, each the picture's alpha blurred and shifted by `distance`
// pixels (the shadow toward `angle`, in degrees, 0 along +x and 90 straight
// down; the highlight the opposite way). "inner" lays them inside the
// picture, "outer" around it, "full" both; another type counts as "inner".
// With knockout the picture itself is left out.
#include <cstdint>
#include <string>

#include "runtime/display/BitmapFilter.h"

class OBevelFilter : public rt::BitmapFilter {
 public:
  double distance = 4;
  double angle = 45;
  uint32_t highlightColor = 0xFFFFFF;
  double highlightAlpha = 1;
  uint32_t shadowColor = 0;
  double shadowAlpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;
  std::string type = "inner";
  bool knockout = false;

  std::shared_ptr<rt::BitmapFilter> clone() const override;
  rt::FilterExtent extent() const override;
  std::shared_ptr<rt::BitmapData> apply(const rt::BitmapData& source) const override;
};
