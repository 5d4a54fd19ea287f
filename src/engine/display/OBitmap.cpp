#include "engine/display/OBitmap.h"

#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "engine/display/OSprite.h"
#include "engine/display/effects/OEffects.h"

OBitmap::OBitmap(std::shared_ptr<OBM> obm, double x, double y) : iX(x), iY(y) { Init(std::move(obm)); }

void OBitmap::prX(double x) { Pos(x, iY); }
void OBitmap::prY(double y) { Pos(iX, y); }

double OBitmap::prWidth() const { return iOBM ? iOBM->iWidth / OGlobal::Scale() : 0; }
double OBitmap::prHeight() const { return iOBM ? iOBM->iHeight / OGlobal::Scale() : 0; }

void OBitmap::Pos(double x, double y) {
  iX = x;
  iY = y;
  place();
}

void OBitmap::Move(double dx, double dy) { Pos(iX + dx, iY + dy); }

void OBitmap::place() {
  const double s = OGlobal::Scale();
  this->x(iX * s + (iOBM ? iOBM->iX : 0));
  this->y(iY * s + (iOBM ? iOBM->iY : 0));
}

void OBitmap::Init(std::shared_ptr<OBM> obm) {
  iOBM = std::move(obm);
  bitmapData(iOBM ? iOBM->iBM : nullptr);
  place();
}

std::shared_ptr<OBitmap> OBitmap::Clone() const {
  return std::make_shared<OBitmap>(iOBM ? iOBM->Clone() : nullptr, iX, iY);
}

void OBitmap::CopyFrom(const OBitmap& other) {
  iX = other.iX;
  iY = other.iY;
  iText = other.iText;
  iBoxWidth = other.iBoxWidth;
  iBoxHeight = other.iBoxHeight;
  Init(other.iOBM);
}

std::shared_ptr<OBitmap> OBitmap::Make(const rt::Array& row) {
  const rt::Value rasterRow = row->get(1);
  std::shared_ptr<OBM> obm;
  if (rasterRow.isArray()) obm = rasterRow.array()->get(0)({rasterRow}).object<OBM>();
  return std::make_shared<OBitmap>(obm, row->get(2).toNumber(), row->get(3).toNumber());
}

std::shared_ptr<OBitmap> OBitmap::MakeTmp(const rt::Value& sprite, double scale, double x, double y, double border) {
  auto obm = OBM::Make(rt::makeArray({{}, rt::makeArray({ODisplay::SpriteLibF(), sprite}), scale, x, y, border}));
  return std::make_shared<OBitmap>(obm, x, y);
}

std::shared_ptr<OBitmap> OBitmap::MakeP(const rt::Array& row) {
  return MakeTmp(row->get(1), row->get(2).toNumber(), row->get(3).toNumber(), row->get(4).toNumber());
}

std::shared_ptr<OBitmap> OBitmap::MakeEffect(const rt::Value& sprite, double scale, const std::string& effect,
                                             const std::string& color, const std::string& preset, double presetScale,
                                             double x, double y) {
  return std::make_shared<OBitmap>(OEffects::Apply(sprite, scale, effect, color, preset, presetScale, x, y), x, y);
}

namespace {
std::string Text(const rt::Array& row, size_t i) { return row->get(i).toString(); }
double Num(const rt::Array& row, size_t i) { return row->get(i).toNumber(); }
}  // namespace

std::shared_ptr<OBitmap> OBitmap::MakeEffectP(const rt::Array& row) {
  return MakeEffect(row->get(1), Num(row, 2), Text(row, 3), Text(row, 4), Text(row, 5), Num(row, 6), Num(row, 7),
                    Num(row, 8));
}

std::shared_ptr<OBitmap> OBitmap::MakeEffectFromListP(const rt::Array& row) {
  std::shared_ptr<rt::DisplayObject> list = ODisplay::SpriteLib(rt::makeArray({{}, row->get(1)}));
  auto* container = dynamic_cast<rt::DisplayObjectContainer*>(list.get());
  const int index = row->get(2).toInt();
  if (!container || index < 0 || index >= container->numChildren()) return std::make_shared<OBitmap>();
  std::shared_ptr<rt::DisplayObject> child = container->getChildAt(index);
  const double x = child->x(), y = child->y();
  return MakeEffect(OSprite::Wrap(child), Num(row, 3), Text(row, 4), Text(row, 5), Text(row, 6), Num(row, 7), x, y);
}

std::shared_ptr<OBitmap> OBitmap::MakeRoundRectEffectP(const rt::Array& row) {
  auto shape = ODisplay::SpriteRoundRect(rt::makeArray({{}, row->get(1), row->get(2), row->get(3)}));
  return MakeEffect(OSprite::Wrap(shape), 1, Text(row, 4), Text(row, 5), Text(row, 6), Num(row, 7), Num(row, 8),
                    Num(row, 9));
}

std::shared_ptr<OBitmap> OBitmap::MakeRoundRectBorderEffectP(const rt::Array& row) {
  auto shape = ODisplay::SpriteRoundBorder(rt::makeArray({{}, row->get(1), row->get(2), row->get(3), row->get(4)}));
  return MakeEffect(OSprite::Wrap(shape), 1, Text(row, 5), Text(row, 6), Text(row, 7), Num(row, 8), Num(row, 9),
                    Num(row, 10));
}

std::shared_ptr<OBitmap> OBitmap::MakeEffectInRectP(const rt::Array& row) {
  std::shared_ptr<rt::DisplayObject> shape = ODisplay::SpriteLib(rt::makeArray({{}, row->get(1)}));
  if (!shape) return std::make_shared<OBitmap>(nullptr, Num(row, 9), Num(row, 10));
  const rt::Rectangle b = shape->getBounds(shape.get());
  const double w = Num(row, 7), h = Num(row, 8);
  const double k = std::min(w, h) / std::max(b.width, b.height) * Num(row, 2);
  return MakeEffect(OSprite::Wrap(shape), k, Text(row, 3), Text(row, 4), Text(row, 5), Num(row, 6),
                    Num(row, 9) + (w - b.width * k) / 2, Num(row, 10) + (h - b.height * k) / 2);
}

std::shared_ptr<OBitmap> OBitmap::MakeEffectTextP(const rt::Array& row) {
  auto text = ODisplay::SpriteText(rt::makeArray({{}, row->get(1), row->get(2), row->get(3), row->get(4)}));
  if (!text) return nullptr;
  return MakeEffect(OSprite::Wrap(text), 1, Text(row, 5), Text(row, 6), Text(row, 7), Num(row, 8), Num(row, 9),
                    Num(row, 10));
}

std::shared_ptr<OBitmap> OBitmap::MakeEffectTextInRectP(const rt::Array& row) {
  auto text = ODisplay::SpriteText(rt::makeArray({{}, row->get(1), row->get(2), row->get(3), row->get(4)}));
  if (!text) return nullptr;
  const rt::Rectangle b = text->getBounds(text.get());
  return MakeEffect(OSprite::Wrap(text), 1, Text(row, 5), Text(row, 6), Text(row, 7), Num(row, 8),
                    Num(row, 11) + (Num(row, 9) - b.width) / 2, Num(row, 12) + (Num(row, 10) - b.height) / 2);
}
