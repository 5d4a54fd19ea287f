#include "engine/display/OBM.h"

#include <cmath>

#include "engine/core/OGlobal.h"
#include "engine/display/OSprite.h"

OBM::OBM(std::shared_ptr<rt::BitmapData> bm, double x, double y, double width, double height)
    : iBM(std::move(bm)), iX(x), iY(y), iWidth(width), iHeight(height) {}

std::shared_ptr<OBM> OBM::Clone() const {
  return std::make_shared<OBM>(iBM ? iBM->clone() : nullptr, iX, iY, iWidth, iHeight);
}

std::shared_ptr<rt::BitmapData> OBM::NewBitmap(double width, double height) {
  auto side = [](double v) { return std::isfinite(v) && v >= 1 ? static_cast<int>(std::min(v, 16384.0)) : 1; };
  return rt::BitmapData::create(side(width), side(height), true, 0);
}

namespace {

struct Placed {
  std::shared_ptr<rt::Sprite> holder;
  rt::Rectangle bounds;  // of the shape in the holder, pixels
};

// Builds the row's shape at the device scale for the logical point (x, y),
// inside a holder, and measures it there.
Placed Place(const rt::Value& spriteRow, double shapeScale, double x, double y) {
  const double scale = OGlobal::Scale();
  Placed p{std::make_shared<rt::Sprite>(), {}};
  std::shared_ptr<rt::DisplayObject> shape = OSprite::CallRow(spriteRow);
  if (!shape) return p;
  const double k = scale * shapeScale;
  shape->scaleX(k);
  shape->scaleY(k);
  // The row's own offset is logical: it follows the global scale, not k.
  shape->x(shape->x() * scale + x * scale);
  shape->y(shape->y() * scale + y * scale);
  p.holder->addChild(shape);
  p.bounds = shape->getBounds(p.holder.get());
  if (!std::isfinite(p.bounds.x) || !std::isfinite(p.bounds.y)) p.bounds = {};
  return p;
}

std::shared_ptr<OBM> Finish(const Placed& p, double x, double y, double border) {
  const double scale = OGlobal::Scale();
  const rt::Rectangle& b = p.bounds;
  auto bm = OBM::NewBitmap(std::trunc(b.width + 4 + 2 * border), std::trunc(b.height + 4 + 2 * border));
  const double left = std::floor(b.x), top = std::floor(b.y);
  bm->draw(*p.holder, rt::Matrix(1, 0, 0, 1, 1 + border - left, 1 + border - top));
  return std::make_shared<OBM>(bm, left - x * scale - 1 - border, top - y * scale - 1 - border, b.width, b.height);
}

}  // namespace

std::shared_ptr<OBM> OBM::Make(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakeRow>(row);
  const Placed p = Place(r.sprite, r.shapeScale, r.x, r.y);
  return Finish(p, r.x, r.y, r.border);
}

std::shared_ptr<OBM> OBM::MakeFill(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakeFillRow>(row);
  const Placed p = Place(r.sprite, r.shapeScale, r.x, r.y);
  std::shared_ptr<OBM> shape = Finish(p, r.x, r.y, r.border);
  std::shared_ptr<rt::BitmapData> fill = r.fill.object<rt::BitmapData>();
  if (!fill || fill->disposed()) return shape;
  // The fill, repeated as a pattern, shows wherever the shape is opaque.
  auto filled = OBM::NewBitmap(shape->iBM->width(), shape->iBM->height());
  filled->paintTiled(*fill, *shape->iBM);
  shape->iBM = filled;
  return shape;
}
