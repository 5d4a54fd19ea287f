/*
 * Keeps a raster at a logical point and makes such bitmaps from layout rows. Pos, Move and Init
 * all end in place(), which derives the device position from iX, iY, the global scale and the
 * raster's offset. The effect makers read their row, get a shape and go through WithEffect and
 * MakeEffect to OEffects, while MakeP and MakeTmp render plainly through OBM::Make. Both paths
 * give the renderer and the new bitmap the same point, because a raster's offset fits the fraction
 * of a pixel it was rendered for.
 */
#include "engine/display/OBitmap.h"

#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "engine/display/OSprite.h"
#include "engine/display/effects/OEffects.h"

OBitmap::OBitmap(std::shared_ptr<OBM> obm, double x, double y) : iX(x), iY(y) { Init(std::move(obm)); }

void OBitmap::prX(double x) { Pos(x, iY); }
void OBitmap::prY(double y) { Pos(iX, y); }

// The raster measures in device pixels: 150 pixels at scale 1.5 are 100 logical units.
double OBitmap::prWidth() const { return iOBM ? iOBM->iWidth / OGlobal::Scale() : 0; }
double OBitmap::prHeight() const { return iOBM ? iOBM->iHeight / OGlobal::Scale() : 0; }

void OBitmap::Pos(double x, double y) {
  iX = x;
  iY = y;
  place();
}

void OBitmap::Move(double dx, double dy) { Pos(iX + dx, iY + dy); }

// Must run after any change of iX, iY or iOBM. Take a shape whose left edge is at its origin,
// rendered by OBM::Make without a border for x = 10.3 at scale 2. The point is at pixel 20.6 and
// the raster's offset is 20 - 20.6 - 1 = -1.6, so the bitmap stands on pixel 19.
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

// The raster is copied too, so painting into one picture leaves the other as it was. iText and the
// box size are not carried over; CopyFrom does take them.
std::shared_ptr<OBitmap> OBitmap::Clone() const {
  return std::make_shared<OBitmap>(iOBM ? iOBM->Clone() : nullptr, iX, iY);
}

void OBitmap::CopyFrom(const OBitmap& other) {
  iX = other.iX;
  iY = other.iY;
  iText = other.iText;
  iBoxWidth = other.iBoxWidth;
  iBoxHeight = other.iBoxHeight;
  // Comes last, because place() inside Init reads the position just taken over.
  Init(other.iOBM);
}

std::shared_ptr<OBitmap> OBitmap::Make(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakeRow>(row);
  std::shared_ptr<OBM> obm;
  // The head receives the whole raster row as its single argument. A raster cell that is not an
  // array leaves obm null, and the result is an empty bitmap at (x, y).
  if (r.raster.isArray()) obm = LayoutRow::Head(r.raster)({r.raster}).object<OBM>();
  return std::make_shared<OBitmap>(obm, r.x, r.y);
}

std::shared_ptr<OBitmap> OBitmap::MakeTmp(const rt::Value& sprite, double scale, double x, double y, double border) {
  // OBM::Make expects a sprite row rather than a sprite, so the sprite is wrapped in a row with
  // the library function as its head.
  const rt::Value spriteRow = LayoutRow::Write(ODisplay::SpriteLibRow{ODisplay::SpriteLibF(), sprite});
  auto obm = OBM::Make(LayoutRow::Write(OBM::MakeRow{{}, spriteRow, scale, x, y, border}));
  return std::make_shared<OBitmap>(obm, x, y);
}

std::shared_ptr<OBitmap> OBitmap::MakeP(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakePRow>(row);
  return MakeTmp(r.sprite, r.scale, r.x, r.y);
}

std::shared_ptr<OBitmap> OBitmap::MakeEffect(const rt::Value& sprite, double scale, const std::string& effect,
                                             const std::string& color, const std::string& preset, double presetScale,
                                             double x, double y) {
  return std::make_shared<OBitmap>(OEffects::Apply(sprite, scale, effect, color, preset, presetScale, x, y), x, y);
}

namespace {
// The effect's cells as MakeEffect takes them, at (x, y).
std::shared_ptr<OBitmap> WithEffect(const rt::Value& sprite, double scale, const OBitmap::Effect& e, double x,
                                    double y) {
  return OBitmap::MakeEffect(sprite, scale, e.name.toString(), e.colour.toString(), e.preset.toString(), e.presetScale,
                             x, y);
}
}  // namespace

std::shared_ptr<OBitmap> OBitmap::MakeEffectP(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakeEffectPRow>(row);
  return WithEffect(r.sprite, r.scale, r.effect, r.x, r.y);
}

std::shared_ptr<OBitmap> OBitmap::MakeEffectFromListP(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakeEffectFromListPRow>(row);
  std::shared_ptr<rt::DisplayObject> list = ODisplay::SpriteLib(LayoutRow::Write(ODisplay::SpriteLibRow{{}, r.sprite}));
  auto* container = dynamic_cast<rt::DisplayObjectContainer*>(list.get());
  const int index = r.index.toInt();
  // A sprite without children or an index outside 0 to numChildren() - 1 gives an empty bitmap at
  // (0, 0), not null.
  if (!container || index < 0 || index >= container->numChildren()) return std::make_shared<OBitmap>();
  std::shared_ptr<rt::DisplayObject> child = container->getChildAt(index);
  return WithEffect(OSprite::Wrap(child), r.scale, r.effect, child->x(), child->y());
}

std::shared_ptr<OBitmap> OBitmap::MakeRoundRectEffectP(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakeRoundRectEffectPRow>(row);
  auto shape = ODisplay::SpriteRoundRect(LayoutRow::Write(ODisplay::SpriteRoundRectRow{{}, r.w, r.h, r.corner}));
  // The shape already has its final logical size from w and h, hence the scale of 1.
  return WithEffect(OSprite::Wrap(shape), 1, r.effect, r.x, r.y);
}

std::shared_ptr<OBitmap> OBitmap::MakeRoundRectBorderEffectP(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakeRoundRectBorderEffectPRow>(row);
  auto shape = ODisplay::SpriteRoundBorder(
      LayoutRow::Write(ODisplay::SpriteRoundBorderRow{{}, r.w, r.h, r.corner, r.thickness}));
  return WithEffect(OSprite::Wrap(shape), 1, r.effect, r.x, r.y);
}

std::shared_ptr<OBitmap> OBitmap::MakeEffectInRectP(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakeEffectInRectPRow>(row);
  std::shared_ptr<rt::DisplayObject> shape = ODisplay::SpriteLib(
      LayoutRow::Write(ODisplay::SpriteLibRow{{}, r.sprite}));
  if (!shape) return std::make_shared<OBitmap>(nullptr, r.x, r.y);
  const rt::Rectangle b = shape->getBounds(shape.get());
  const double w = r.w, h = r.h;
  // The box's shorter side over the shape's longer side fits the shape whichever way each one
  // lies, for a row scale up to 1. A 40 x 30 shape in a 100 x 60 box gets k = 60 / 40 = 1.5 and
  // becomes 60 x 45, so it moves in by 20 and 7.5.
  const double k = std::min(w, h) / std::max(b.width, b.height) * r.scale;
  return WithEffect(OSprite::Wrap(shape), k, r.effect, r.x + (w - b.width * k) / 2, r.y + (h - b.height * k) / 2);
}

std::shared_ptr<OBitmap> OBitmap::MakeEffectTextP(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakeEffectTextPRow>(row);
  auto text = ODisplay::SpriteText(LayoutRow::Write(ODisplay::SpriteTextRow{{}, {r.font, r.size, r.spacing, r.text}}));
  // Without a text sprite the result is a null pointer, unlike the empty bitmap of
  // MakeEffectInRectP, so callers must test for it.
  if (!text) return nullptr;
  return WithEffect(OSprite::Wrap(text), 1, r.effect, r.x, r.y);
}

std::shared_ptr<OBitmap> OBitmap::MakeEffectTextInRectP(const rt::Array& row) {
  const auto r = LayoutRow::Read<MakeEffectTextInRectPRow>(row);
  auto text = ODisplay::SpriteText(LayoutRow::Write(ODisplay::SpriteTextRow{{}, {r.font, r.size, r.spacing, r.text}}));
  if (!text) return nullptr;
  const rt::Rectangle b = text->getBounds(text.get());
  // The text is centred but never shrunk: one 120 wide in a box of 100 starts 10 units left of r.x
  // and overhangs equally on both sides.
  return WithEffect(OSprite::Wrap(text), 1, r.effect, r.x + (r.w - b.width) / 2, r.y + (r.h - b.height) / 2);
}
