#pragma once
// A raster: a bitmap rendered once at the device scale, with the pixel offset
// at which it stands from the device position of the logical point it was
// rendered for. Shapes keep their fractional pixel position inside the
// picture, so the bitmap itself always stands on whole pixels.
#include <memory>

#include "engine/core/LayoutRow.h"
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

  // The shape at Scale x shapeScale for the logical point (x, y), with
  // `border` extra free pixels on every side beyond the one that
  // anti-aliasing needs.
  struct MakeRow {
    rt::Value factory;  // not read
    rt::Value sprite;   // a sprite row
    LayoutRow::Number shapeScale, x, y, border;
    auto cells() { return std::tie(factory, sprite, shapeScale, x, y, border); }
  };
  static std::shared_ptr<OBM> Make(const rt::Array& row);
  // As Make, but the shape masks a rectangle tiled with the fill bitmap.
  struct MakeFillRow {
    rt::Value factory;  // not read
    rt::Value sprite;
    LayoutRow::Number shapeScale;
    rt::Value fill;  // an rt::BitmapData object
    LayoutRow::Number x, y, border;
    auto cells() { return std::tie(factory, sprite, shapeScale, fill, x, y, border); }
  };
  static std::shared_ptr<OBM> MakeFill(const rt::Array& row);

  // A copy of the picture with the same offsets and sizes.
  std::shared_ptr<OBM> Clone() const;

  // A transparent picture of at least one pixel each way: sizes that are
  // zero, negative or not finite would make no picture at all.
  static std::shared_ptr<rt::BitmapData> NewBitmap(double width, double height);
};
