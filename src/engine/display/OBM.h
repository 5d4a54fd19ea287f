#pragma once
// A raster: a bitmap rendered once at the device scale, with the pixel offset
// at which it stands from the device position of the logical point it was
// rendered for. Shapes keep their fractional pixel position inside the
// picture, so the bitmap itself always stands on whole pixels.
#include <memory>

#include "runtime/core/Value.h"
#include "runtime/display/BitmapData.h"

class OBM {
 public:
  explicit OBM(std::shared_ptr<rt::BitmapData> bm = nullptr, double x = 0, double y = 0, double width = 0,
               double height = 0);

  std::shared_ptr<rt::BitmapData> iBM;
  double iX;      // pixels from the logical point's device position to the left edge
  double iY;      // the same for the top edge
  double iWidth;  // pixel size of the bare shape: no free border, no effects
  double iHeight;

  // Row [not read, sprite row, shape scale, x, y, border]: the shape at
  // Scale x shape scale for the logical point (x, y), with `border` extra
  // free pixels on every side beyond the one that anti-aliasing needs.
  static std::shared_ptr<OBM> Make(const rt::Array& row);
  // Row [not read, sprite row, shape scale, fill bitmap, x, y, border]: as
  // Make, but the shape masks a rectangle tiled with the fill bitmap.
  static std::shared_ptr<OBM> MakeFill(const rt::Array& row);

  // A copy of the picture with the same offsets and sizes.
  std::shared_ptr<OBM> Clone() const;

  // A transparent picture of at least one pixel each way: sizes that are
  // zero, negative or not finite would make no picture at all.
  static std::shared_ptr<rt::BitmapData> NewBitmap(double width, double height);
};
