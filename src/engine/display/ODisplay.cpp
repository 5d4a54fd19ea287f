/*
 * Turns layout rows, arrays whose cells are read into typed structs, into sprites and bitmaps. A
 * cell that holds another row is made through OSprite::CallRow, so shapes, texts, scaling and
 * alignment nest. The bitmap makers write a sprite row, join it with a look and a position in an
 * effect record, and pass that to OBitmapMake, which has OEffects render it, or gather several
 * records for OBitmapList, which merges them onto the first. Rows meant to be called begin with
 * the function value from the maker's F method; rows passed straight to a maker may leave that
 * cell empty.
 */
#include "engine/display/ODisplay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/OGlobal.h"
#include "engine/display/OSprite.h"
#include "engine/display/effects/OEffects.h"
#include "runtime/display/TextField.h"

namespace {

using Row = rt::Array;
using Object = std::shared_ptr<rt::DisplayObject>;

using LayoutRow::Read;
using LayoutRow::Write;

// An effect record: the sprite row at `shapeScale` through `look`, for the
// logical point (x, y).
rt::Array Record(rt::Value spriteRow, double shapeScale, const ODisplay::Look& look, double x, double y) {
  // The first cell stays empty because the record goes straight to OBitmapMake or into a list for
  // OBitmapList, not through OSprite::CallRow.
  return Write(ODisplay::OBitmapMakeRow{{}, std::move(spriteRow), shapeScale, look, x, y});
}

// A black shape drawn by `draw` into a new sprite's graphics.
template <class Draw>
Object Shape(Draw draw) {
  // The fill is opened before draw runs and closed after it, so the outlines that draw adds belong
  // to one fill; the border makers depend on that for their hole.
  auto s = std::make_shared<rt::Sprite>();
  rt::Graphics& g = s->graphics();
  g.beginFill(0, 1);
  draw(g);
  g.endFill();
  return s;
}

// A rectangle with its corners cut at 45 degrees, walked clockwise and closed at its start. For
// 100 by 40 and c = 10 the top edge runs from 10 to 90 and the right one from 10 to 30; c = 0
// gives a plain rectangle.
void Octagon(rt::Graphics& g, double x, double y, double w, double h, double c) {
  g.moveTo(x + c, y);
  g.lineTo(x + w - c, y);
  g.lineTo(x + w, y + c);
  g.lineTo(x + w, y + h - c);
  g.lineTo(x + w - c, y + h);
  g.lineTo(x + c, y + h);
  g.lineTo(x, y + h - c);
  g.lineTo(x, y + c);
  g.lineTo(x + c, y);
}

// Null when the font is null, is no container, is empty or has something else as its first child.
// The pointer belongs to the font, which has to outlive its use.
rt::TextField* FirstTextField(const Object& font) {
  auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(font.get());
  if (!holder || holder->numChildren() == 0) return nullptr;
  return dynamic_cast<rt::TextField*>(holder->getChildAt(0).get());
}

// The size of a sprite's bounds at its present scale, measured in a holder
// that it leaves again.
rt::Rectangle Measure(const Object& sprite) {
  // Adding the sprite to the holder takes it from its parent, so its place among the children is
  // noted first and restored afterwards. Bounds in the holder's coordinates include the sprite's
  // own scale: a 50 by 20 shape at scale 2 measures 100 by 40. The sprite must not be null.
  auto holder = std::make_shared<rt::Sprite>();
  rt::DisplayObjectContainer* parent = sprite->parent();
  const int index = parent ? parent->getChildIndex(sprite.get()) : -1;
  holder->addChild(sprite);
  const rt::Rectangle b = sprite->getBounds(holder.get());
  holder->removeChild(sprite.get());
  if (parent) parent->addChildAt(sprite, index);
  return b;
}

// Code 1 centres, 2 sets to the far side, others to the near side: a size of 60 in a box of 100
// gives 20, 40 and 0. A size above the box gives negative offsets for 1 and 2.
double AlignOffset(int code, double box, double size) {
  if (code == 1) return (box - size) / 2;
  if (code == 2) return box - size;
  return 0;
}

// A sprite cell's object: the display object itself, or a new instance of a
// class.
Object LibSprite(const rt::Value& sprite) {
  // A class yields a new instance, while a display object is handed out itself, so scale, position
  // or text that a caller sets on it stay with it. A class that cannot be constructed gives null.
  if (sprite.isClass()) {
    const rt::Class& c = sprite.classRef();
    return c && c->construct ? OSprite::Unwrap(c->construct({})) : nullptr;
  }
  return OSprite::Unwrap(sprite);
}

// A sprite row's object scaled by k.
Object Scaled(const rt::Value& spriteRow, double k) {
  // The scale is set, not multiplied: one the object had before is replaced.
  Object sprite = OSprite::CallRow(spriteRow);
  if (!sprite) return nullptr;
  sprite->scaleX(k);
  sprite->scaleY(k);
  return sprite;
}

}  // namespace

// Gives 0xRRGGBB from a hue in degrees and a saturation and brightness of 0..1, larger values
// counting as 1. Hue 90 at full saturation and brightness has h6 = 1.5, sector 1 and f = 0.5, so
// red is q = 0.5, green 1 and blue 0: 0x7FFF00.
uint32_t ODisplay::HSBToRGB(double hue, double saturation, double brightness) {
  const double h = std::fmod(hue, 360.0);  // the sign of the hue stays
  const double s = std::min(saturation, 1.0), b = std::min(brightness, 1.0);
  // A channel cut towards zero and kept within a byte: negative, huge or
  // undefined values must not reach the shifts below.
  auto channel = [](double v) -> uint32_t {
    const double c = std::trunc(v * 255);
    // Negated so that NaN, for which the comparison is false, also ends at 0.
    if (!(c > 0)) return 0;
    return c >= 255 ? 255u : static_cast<uint32_t>(c);
  };
  double red = 0, green = 0, blue = 0;
  // Grey does not depend on the hue, so it comes out even when the hue is negative or undefined.
  if (s == 0) {
    red = green = blue = b;
  } else {
    const double h6 = h / 60;
    const double fi = std::floor(h6);
    // Checked before the conversion, since turning NaN or a double beyond int's range into an int
    // is undefined; -1 leads to the default case.
    const int i = std::isfinite(fi) && fi >= 0 && fi < 6 ? static_cast<int>(fi) : -1;
    const double f = h6 - fi;
    // Within a sector one channel stays at b, one at p, and the third falls as q or rises as t, so
    // colours meet at the sector borders.
    const double p = b * (1 - s), q = b * (1 - s * f), t = b * (1 - s * (1 - f));
    switch (i) {
      case 0: red = b, green = t, blue = p; break;
      case 1: red = q, green = b, blue = p; break;
      case 2: red = p, green = b, blue = t; break;
      case 3: red = p, green = q, blue = b; break;
      case 4: red = t, green = p, blue = b; break;
      case 5: red = b, green = p, blue = q; break;
      default: break;  // a negative or undefined hue: black
    }
  }
  return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

// Alpha goes in the top byte, cut like the colour channels: 0.5 gives 127, or 0x7F, and a negative
// or undefined alpha gives 0.
uint32_t ODisplay::HSBAToRGBA(double hue, double saturation, double brightness, double alpha) {
  const double a = std::trunc(255 * alpha);
  const uint32_t top = a > 0 ? (a >= 255 ? 255u : static_cast<uint32_t>(a)) : 0u;
  return top << 24 | HSBToRGB(hue, saturation, brightness);
}

// Builds the text sprite just to measure it. The bounds are in the sprite's own coordinates, so
// its position does not enter; there is no result when the font holds no text field.
std::optional<rt::Rectangle> ODisplay::TextRect(const rt::Value& font, double size, double spacing,
                                                const rt::Value& text) {
  Object sprite = SpriteText(Write(SpriteTextRow{{}, {font, size, spacing, text}}));
  if (!sprite) return std::nullopt;
  return sprite->getBounds(sprite.get());
}

// Sets the position of an IDisplayObject; other objects, and null, are handed on as they are.
Object ODisplay::IDisplayObjectMake(const Row& row) {
  const auto r = Read<IDisplayObjectMakeRow>(row);
  Object object = OSprite::CallRow(r.object);
  if (auto* d = dynamic_cast<IDisplayObject*>(object.get())) d->Pos(r.x, r.y);
  return object;
}

Object ODisplay::SpriteLib(const Row& row) { return LibSprite(Read<SpriteLibRow>(row).sprite); }

Object ODisplay::SpriteLibList(const Row& row) {
  const auto r = Read<SpriteLibListRow>(row);
  Object list = LibSprite(r.sprite);
  auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(list.get());
  const double index = r.index;
  // The negated comparison also turns away NaN. A fraction is cut below: 2.7 picks child 2.
  if (!holder || !(index >= 0) || index >= holder->numChildren()) return nullptr;
  return holder->getChildAt(static_cast<int>(index));
}

Object ODisplay::SpriteRect(const Row& row) {
  const auto r = Read<SpriteRectRow>(row);
  return Shape([&](rt::Graphics& g) { g.drawRect(0, 0, r.w, r.h); });
}

Object ODisplay::SpriteRoundRect(const Row& row) {
  const auto r = Read<SpriteRoundRectRow>(row);
  return Shape([&](rt::Graphics& g) { g.drawRoundRect(0, 0, r.w, r.h, r.corner, r.corner); });
}

Object ODisplay::SpriteAngleRect(const Row& row) {
  const auto r = Read<SpriteAngleRectRow>(row);
  return Shape([&](rt::Graphics& g) { Octagon(g, 0, 0, r.w, r.h, r.corner); });
}

Object ODisplay::SpriteRoundBorder(const Row& row) {
  const auto r = Read<SpriteRoundBorderRow>(row);
  const double w = r.w, h = r.h, e = r.corner, t = r.thickness;
  // One fill of both outlines: the inner one cuts the hole.
  return Shape([&](rt::Graphics& g) {
    g.drawRoundRect(0, 0, w, h, e, e);
    // The hole lies t inside the outline with its corner less by t: 100 by 40 with corner 12 and
    // thickness 3 leaves a hole of 94 by 34 with corner 9.
    g.drawRoundRect(t, t, w - 2 * t, h - 2 * t, e - t, e - t);
  });
}

Object ODisplay::SpriteAngleBorder(const Row& row) {
  const auto r = Read<SpriteAngleBorderRow>(row);
  const double w = r.w, h = r.h, c = r.corner, t = r.thickness;
  return Shape([&](rt::Graphics& g) {
    Octagon(g, 0, 0, w, h, c);
    // The inner cut shrinks with the width, from 10 to 9 for w = 100 and t = 5; the test avoids a
    // division by zero. AngleFrame repeats this formula so that its fill matches the hole, so the
    // two must change together.
    Octagon(g, t, t, w - 2 * t, h - 2 * t, w != 0 ? c * (w - 2 * t) / w : 0);
  });
}

Object ODisplay::SpriteXBorder(const Row& row) {
  const auto r = Read<SpriteXBorderRow>(row);
  const double w = r.w, h = r.h, d = r.corner, t = r.thickness;
  auto s = std::make_shared<rt::Sprite>();
  rt::Graphics& g = s->graphics();
  // Strokes instead of a fill: two horizontal and two vertical lines run the full width and height
  // at distance d from the edges, so they cross near the corners and stick out by d.
  g.lineStyle(t, 0, 1);
  g.moveTo(0, d);
  g.lineTo(w, d);
  g.moveTo(0, h - d);
  g.lineTo(w, h - d);
  g.moveTo(d, 0);
  g.lineTo(d, h);
  g.moveTo(w - d, 0);
  g.lineTo(w - d, h);
  return s;
}

// Returns the whole font sprite with the text set in its first child, where FittedTextRow and
// AlignLines look for it again.
Object ODisplay::SpriteText(const Row& row) {
  const Lettering text = Read<SpriteTextRow>(row).text;
  Object font = LibSprite(text.font);
  rt::TextField* field = FirstTextField(font);
  if (!field) return nullptr;
  field->autoSize(rt::TextField::AutoSize::Left);
  field->text(text.text.toString());
  // Starts from the field's default format, so that its settings other than size and letter
  // spacing carry over.
  rt::TextFormat format = field->defaultTextFormat();
  format.size = text.size;
  format.letterSpacing = text.spacing;
  field->setTextFormat(format);
  return font;
}

Object ODisplay::SpriteInRect(const Row& row) {
  const auto r = Read<SpriteInRectRow>(row);
  Object sprite = Scaled(r.sprite, r.scale);
  if (!sprite) return nullptr;
  // Measured after scaling, as the offset has to suit the size as drawn. Just the size enters, not
  // where the bounds begin, so the centring holds for a sprite drawn from its own origin.
  const rt::Rectangle b = Measure(sprite);
  sprite->x(sprite->x() + (r.w - b.width) / 2);
  sprite->y(sprite->y() + (r.h - b.height) / 2);
  return sprite;
}

Object ODisplay::SpriteAlign(const Row& row) {
  const auto r = Read<SpriteAlignRow>(row);
  Object sprite = Scaled(r.sprite, r.scale);
  if (!sprite) return nullptr;
  const rt::Rectangle b = Measure(sprite);
  sprite->x(sprite->x() + AlignOffset(r.hCode.toInt(), r.w, b.width));
  sprite->y(sprite->y() + AlignOffset(r.vCode.toInt(), r.h, b.height));
  return sprite;
}

Object ODisplay::SpriteFillRect(const Row& row) {
  const auto r = Read<SpriteFillRectRow>(row);
  Object sprite = OSprite::CallRow(r.sprite);
  if (!sprite) return nullptr;
  const double w = r.w, h = r.h;
  const rt::Rectangle b0 = Measure(sprite);
  const double longest = std::max(b0.width, b0.height);
  // An empty shape has nothing to fit and keeps its scale.
  if (longest > 0 && std::isfinite(longest)) {
    // One factor for both axes, longer side over longer side. A 40 by 80 sprite in a 100 by 50 box
    // gets 100 / 80 = 1.25 and becomes 50 by 100, so it is shifted by 25 and -25 and reaches past
    // the box above and below.
    const double k = std::max(w, h) / longest;
    sprite->scaleX(k);
    sprite->scaleY(k);
  }
  // Measured again because the scale may have changed.
  const rt::Rectangle b = Measure(sprite);
  sprite->x(sprite->x() + (w - b.width) / 2);
  sprite->y(sprite->y() + (h - b.height) / 2);
  return sprite;
}

namespace {

// The text row of a text that fits a box `boxWidth` wide: the text as it
// stands when its box fits, otherwise the same text set smaller, its size
// and letter spacing shrunk alike, so that no letter is cut off and none
// runs over a neighbour. `dy` receives the shift that keeps the first
// baseline of the smaller text where that of the full size stands in a box
// `boxHeight` high aligned by `vCode`.
rt::Value FittedTextRow(const ODisplay::Lettering& text, double boxWidth, double boxHeight, int vCode, double& dy) {
  dy = 0;
  const double size = text.size, spacing = text.spacing;
  // The row carries its head, since the callers nest it in another row whose maker calls it
  // through OSprite::CallRow.
  const auto row = [&](double k) {
    return Write(ODisplay::SpriteTextRow{ODisplay::SpriteTextF(), {text.font, size * k, spacing * k, text.text}});
  };
  rt::Array full = row(1);
  Object made = ODisplay::SpriteText(full);
  rt::TextField* field = FirstTextField(made);
  // The gutter on both sides of the field is no room for letters.
  const double room = boxWidth - 2 * rt::TextField::GUTTER;
  if (!field || field->textWidth() <= room || room <= 0 || size <= 0) return full;
  // Taken now because the loop replaces made, and with it the field that belongs to it.
  const double fullHeight = Measure(made).height, fullBaseline = field->layout().baseline();
  // A first guess in proportion: a room of 96 for a width of 120 gives 0.8, so size 20 becomes 16.
  double k = room / field->textWidth();
  rt::Array fitted;
  // Stops after eight tries; the last row is then used even if it is still too wide.
  for (int tries = 0; tries < 8; ++tries) {
    fitted = row(k);
    made = ODisplay::SpriteText(fitted);
    field = FirstTextField(made);
    // Letter spacing and rounding inside the layout make the width not quite
    // proportional to the size: shrink again by what is still too much.
    if (!field || field->textWidth() <= room) break;
    k *= room / field->textWidth() * 0.999;
  }
  if (!field) return full;
  // Centred in a height of 40, a full text 30 high with baseline 22 has it at 5 + 22 = 27, a
  // fitted one 24 high with baseline 17 at 8 + 17 = 25, so dy is 2.
  dy = AlignOffset(vCode, boxHeight, fullHeight) - AlignOffset(vCode, boxHeight, Measure(made).height) + fullBaseline -
       field->layout().baseline();
  return fitted;
}

}  // namespace

// The lines of a text of several lines follow its alignment in the box.
static void AlignLines(const Object& sprite, int hCode) {
  // A null sprite ends here too, as FirstTextField gives null for it.
  rt::TextField* field = FirstTextField(sprite);
  if (!field || field->numLines() < 2) return;
  rt::TextFormat format = field->getTextFormat();
  format.align = hCode == 1 ? rt::TextAlign::Center : hCode == 2 ? rt::TextAlign::Right : rt::TextAlign::Left;
  field->setTextFormat(format);
}

Object ODisplay::SpriteTextAlign(const Row& row) {
  const auto r = Read<SpriteTextAlignRow>(row);
  double dy = 0;
  rt::Value text = FittedTextRow(r.text, r.w, r.h, r.vCode.toInt(), dy);
  // The text is already shrunk through its font size, so the sprite scale is 1. SpriteAlign places
  // it by the smaller height, and dy then corrects the baseline.
  Object sprite = SpriteAlign(Write(SpriteAlignRow{{}, text, 1, r.hCode, r.vCode, r.w, r.h}));
  AlignLines(sprite, r.hCode.toInt());
  if (sprite) sprite->y(sprite->y() + dy);
  return sprite;
}

Object ODisplay::SpriteTextInRect(const Row& row) {
  const auto r = Read<SpriteTextInRectRow>(row);
  double dy = 0;
  // Code 1 because SpriteInRect centres vertically, and dy has to be worked out for the same
  // alignment.
  rt::Value text = FittedTextRow(r.text, r.w, r.h, 1, dy);
  Object sprite = SpriteInRect(Write(SpriteInRectRow{{}, text, 1, r.w, r.h}));
  AlignLines(sprite, 1);
  if (sprite) sprite->y(sprite->y() + dy);
  return sprite;
}

Object ODisplay::SpriteScaleRotate(const Row& row) {
  const auto r = Read<SpriteScaleRotateRow>(row);
  Object sprite = OSprite::CallRow(r.sprite);
  auto holder = std::make_shared<rt::Sprite>();
  // Without a sprite the result is an empty holder, not null as from Scaled.
  if (!sprite) return holder;
  const double k = r.scale, radians = r.degrees * M_PI / 180;
  const double px = r.px * k, py = r.py * k;
  // Scales, moves the pivot to the origin, turns, and moves it back. The pivot is given unscaled
  // and so multiplied by k first: (10, 5) at scale 2 stays at (20, 10) whatever the angle.
  rt::Matrix m(k, 0, 0, k, 0, 0);
  m.translate(-px, -py);
  m.rotate(radians);
  m.translate(px, py);
  sprite->transform(m);
  // Makers such as SpriteInRect set scale and position on the object they get; the holder takes
  // those, and the matrix of the turned sprite inside stays intact.
  holder->addChild(sprite);
  return holder;
}

Object ODisplay::SpriteScale(const Row& row) {
  const auto r = Read<SpriteScaleRow>(row);
  return Scaled(r.sprite, r.scale);
}

Object ODisplay::SpriteErase(const Row& row) {
  const auto r = Read<SpriteEraseRow>(row);
  auto holder = std::make_shared<rt::Sprite>();
  auto group = std::make_shared<rt::Sprite>();
  // Layer mode composes the group by itself first, so the eraser cuts the base and not what is
  // drawn behind it. The eraser has to be added after the base; if either is missing, the other is
  // still shown.
  group->blendMode(rt::BlendMode::Layer);
  if (Object base = OSprite::CallRow(r.base)) group->addChild(base);
  if (Object eraser = OSprite::CallRow(r.eraser)) {
    eraser->blendMode(rt::BlendMode::Erase);
    group->addChild(eraser);
  }
  holder->addChild(group);
  return holder;
}

std::shared_ptr<OBitmap> ODisplay::OBitmapMake(const Row& row) {
  // Only the cells of the effect record name the picture; the layout triple
  // behind them does not.
  const auto record = Read<OBitmapMakeRow>(row);
  return std::make_shared<OBitmap>(OEffects::Make(Write(record)), record.x, record.y);
}

// The first record's picture is the canvas: it sets position and extent, and the later ones are
// copied onto it, so list order is drawing order. An absent or empty list gives an empty bitmap.
std::shared_ptr<OBitmap> ODisplay::OBitmapList(const Row& row) {
  const rt::Array records = Read<OBitmapListRow>(row).records.array();
  if (!records || records->size() == 0) return std::make_shared<OBitmap>();
  const rt::Array first = records->items.front().array();
  const double x0 = first ? double(Read<OBitmapMakeRow>(first).x) : 0;
  const double y0 = first ? double(Read<OBitmapMakeRow>(first).y) : 0;
  std::shared_ptr<OBM> canvas = OEffects::Make(first);
  // Without a first picture there is no canvas: the composite shows nothing.
  if (!canvas) return std::make_shared<OBitmap>(nullptr, x0, y0);
  const double s = OGlobal::Scale();
  // The canvas's corner in pixels. With s = 2, a first record at x = 10 with iX = -3 gives 17; a
  // layer at x = 15 with iX = 0 then lands at 30 - 17 = 13.
  const double px = canvas->iX + x0 * s, py = canvas->iY + y0 * s;
  for (size_t i = 1; i < records->size(); ++i) {
    const rt::Array r = records->items[i].array();
    std::shared_ptr<OBM> layer = OEffects::Make(r);
    // A layer without a picture is left out and the rest still drawn.
    if (!layer) continue;
    const auto record = Read<OBitmapMakeRow>(r);
    // Both pictures stand on whole pixels, so the shift is whole too.
    const double dx = record.x * s + layer->iX - px, dy = record.y * s + layer->iY - py;
    // Rounded because double arithmetic can end just below the whole number, and a plain cast
    // would then land one pixel short.
    canvas->iBM->copyPixels(*layer->iBM, layer->iBM->rect(), static_cast<int>(std::lround(dx)),
                            static_cast<int>(std::lround(dy)), true);
  }
  return std::make_shared<OBitmap>(canvas, x0, y0);
}

std::shared_ptr<OBitmap> ODisplay::OBitmapSpriteFillRect(const Row& row) {
  const auto r = Read<OBitmapSpriteFillRectRow>(row);
  const rt::Array fit = Write(SpriteFillRectRow{SpriteFillRectF(), r.sprite, r.w, r.h});
  // Made here just to learn the scale that SpriteFillRect chose, which the record has to carry as
  // its shape scale; the record holds the row, not this sprite.
  Object fitted = OSprite::CallRow(fit);
  const double k = fitted ? fitted->scaleX() : 1;
  return OBitmapMake(Record(fit, k, r.look, r.x, r.y));
}

namespace {
// Keeps the text as given and its box on the bitmap. The bitmap must not be null, and OBitmapMake
// returns one even for an empty picture.
std::shared_ptr<OBitmap> Boxed(std::shared_ptr<OBitmap> bitmap, const rt::Value& text, double w, double h) {
  bitmap->iText = text.toString();
  bitmap->iBoxWidth = w;
  bitmap->iBoxHeight = h;
  return bitmap;
}
}  // namespace

std::shared_ptr<OBitmap> ODisplay::OBitmapTextInRect(const Row& row) {
  const auto r = Read<OBitmapTextInRectRow>(row);
  const rt::Array text = Write(SpriteTextInRectRow{SpriteTextInRectF(), r.text, r.w, r.h});
  return Boxed(OBitmapMake(Record(text, 1, r.look, r.x, r.y)), r.text.text, r.w, r.h);
}

std::shared_ptr<OBitmap> ODisplay::OBitmapTextAlign(const Row& row) {
  const auto r = Read<OBitmapTextAlignRow>(row);
  const rt::Array text = Write(SpriteTextAlignRow{SpriteTextAlignF(), r.text, r.hCode, r.vCode, r.w, r.h});
  return Boxed(OBitmapMake(Record(text, 1, r.look, r.x, r.y)), r.text.text, r.w, r.h);
}

// Without a box there is no shrinking, and the text and box fields of the bitmap are left as they
// were made.
std::shared_ptr<OBitmap> ODisplay::OBitmapText(const Row& row) {
  const auto r = Read<OBitmapTextRow>(row);
  return OBitmapMake(Record(Write(SpriteTextRow{SpriteTextF(), r.text}), 1, r.look, r.x, r.y));
}

namespace {

// A corner rectangle or a border rendered as the shape [maker, w, h, corner(, thickness)].
std::shared_ptr<OBitmap> CornerRectBitmap(const rt::Value& maker, const ODisplay::Row& row) {
  const auto r = Read<ODisplay::OBitmapCornerRectRow>(row);
  // The maker becomes the head of the shape row, so the round and the angled rectangle share this
  // path and differ in that cell alone.
  const rt::Array shape = Write(ODisplay::CornerRectRow{maker, r.w, r.h, r.corner});
  return ODisplay::OBitmapMake(Record(shape, 1, r.look, r.x, r.y));
}

std::shared_ptr<OBitmap> BorderBitmap(const rt::Value& maker, const ODisplay::Row& row) {
  const auto r = Read<ODisplay::OBitmapBorderRow>(row);
  const rt::Array shape = Write(ODisplay::BorderRow{maker, r.w, r.h, r.corner, r.thickness});
  return ODisplay::OBitmapMake(Record(shape, 1, r.look, r.x, r.y));
}

// One part of a frame: its shape through the frame's effect with `paint`.
rt::Value FrameRecord(rt::Value shape, const ODisplay::Frame& frame, const ODisplay::Paint& paint, double x, double y) {
  return Write(ODisplay::OBitmapMakeRow{{}, std::move(shape), 1, {frame.effect, paint}, x, y});
}

// Records not yet rendered; the caller decides by their order which one becomes the canvas.
struct FrameParts {
  rt::Value ring, fill;
};

// The fill has the size of the hole and is moved by t to lie in it: 200 by 60 with corner 20 and
// thickness 5 gives a fill of 190 by 50 with corner 19 at (x + 5, y + 5).
FrameParts AngleFrame(const ODisplay::Frame& f, double x, double y) {
  const double w = f.w, h = f.h, c = f.corner, t = f.thickness;
  return {FrameRecord(Write(ODisplay::SpriteAngleBorderRow{ODisplay::SpriteAngleBorderF(), w, h, c, t}), f, f.ring, x,
                      y),
          FrameRecord(Write(ODisplay::SpriteAngleRectRow{ODisplay::SpriteAngleRectF(), w - 2 * t, h - 2 * t,
                                                         w != 0 ? c * (w - 2 * t) / w : 0}),
                      f, f.fill, x + t, y + t)};
}

// The fill's corner is 2 less than the hole's, so it reaches further into the corners and overlaps
// the ring's curve: corner 12 and thickness 3 give a hole with 9 and a fill with 7.
FrameParts RoundFrame(const ODisplay::Frame& f, double x, double y) {
  const double w = f.w, h = f.h, e = f.corner, t = f.thickness;
  return {
      FrameRecord(Write(ODisplay::SpriteRoundBorderRow{ODisplay::SpriteRoundBorderF(), w, h, e, t}), f, f.ring, x, y),
      FrameRecord(Write(ODisplay::SpriteRoundRectRow{ODisplay::SpriteRoundRectF(), w - 2 * t, h - 2 * t, e - t - 2}), f,
                  f.fill, x + t, y + t)};
}

// The text set in the box w x h.
rt::Value TextRecord(const ODisplay::Number& w, const ODisplay::Number& h, const ODisplay::Lettering& text,
                     const ODisplay::Look& look, double x, double y) {
  // The callers pass the size of the whole frame, not of its hole, so the text is fitted to and
  // centred on the outer outline.
  return Record(Write(ODisplay::SpriteTextInRectRow{ODisplay::SpriteTextInRectF(), text, w, h}), 1, look, x, y);
}

// The picture's sprite fitted into the box w x h, at its shape scale.
rt::Value SpriteRecord(const ODisplay::Picture& picture, const ODisplay::Number& w, const ODisplay::Number& h, double x,
                       double y) {
  const rt::Value inner = Write(ODisplay::SpriteLibRow{ODisplay::SpriteLibF(), picture.sprite});
  // The scale is used twice: SpriteInRect applies it to the sprite, and the record below names it
  // as the shape scale.
  const rt::Value fit = Write(ODisplay::SpriteInRectRow{ODisplay::SpriteInRectF(), inner, picture.scale, w, h});
  return Record(fit, picture.scale, picture.look, x, y);
}

rt::Value XBorderRecord(const ODisplay::Cross& lines, double x, double y) {
  const rt::Value shape = Write(
      ODisplay::SpriteXBorderRow{ODisplay::SpriteXBorderF(), lines.w, lines.h, lines.inset, lines.thickness});
  return Record(shape, 1, lines.look, x, y);
}

// Takes the records in drawing order, the canvas first.
std::shared_ptr<OBitmap> Composite(std::vector<rt::Value> records) {
  return ODisplay::OBitmapList(Write(ODisplay::OBitmapListRow{{}, rt::makeArray(std::move(records))}));
}

}  // namespace

std::shared_ptr<OBitmap> ODisplay::OBitmapRoundRect(const Row& row) {
  return CornerRectBitmap(SpriteRoundRectF(), row);
}
std::shared_ptr<OBitmap> ODisplay::OBitmapRoundBorder(const Row& row) {
  return BorderBitmap(SpriteRoundBorderF(), row);
}
std::shared_ptr<OBitmap> ODisplay::OBitmapAngleRect(const Row& row) {
  return CornerRectBitmap(SpriteAngleRectF(), row);
}
std::shared_ptr<OBitmap> ODisplay::OBitmapAngleBorder(const Row& row) {
  return BorderBitmap(SpriteAngleBorderF(), row);
}
// The corner cell of the border row serves here as the distance of the lines from the edges.
std::shared_ptr<OBitmap> ODisplay::OBitmapXBorder(const Row& row) { return BorderBitmap(SpriteXBorderF(), row); }

std::shared_ptr<OBitmap> ODisplay::OBitmapAngleFrame(const Row& row) {
  const auto r = Read<OBitmapAngleFrameRow>(row);
  // The ring goes first because it spans the full w by h, so the fill lies within the canvas.
  const FrameParts f = AngleFrame(r.frame, r.x, r.y);
  return Composite({f.ring, f.fill});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapRoundFrame(const Row& row) {
  const auto r = Read<OBitmapRoundFrameRow>(row);
  const FrameParts f = RoundFrame(r.frame, r.x, r.y);
  return Composite({f.ring, f.fill});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapAngleFrameText(const Row& row) {
  const auto r = Read<OBitmapAngleFrameTextRow>(row);
  const double x = r.x, y = r.y;
  // OBitmapList takes its position from the first record, so this composite stands at the fill's
  // point, x + t and y + t, unlike OBitmapAngleFrame, which stands at x and y.
  const FrameParts f = AngleFrame(r.frame, x, y);
  // The fill is the canvas, so the ring lies over its edge.
  return Composite({f.fill, f.ring, TextRecord(r.frame.w, r.frame.h, r.text, r.textLook, x, y)});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapRoundFrameText(const Row& row) {
  const auto r = Read<OBitmapRoundFrameTextRow>(row);
  const double x = r.x, y = r.y;
  const Frame& frame = r.frame;
  const rt::Value text = TextRecord(frame.w, frame.h, r.text, r.textLook, x, y);
  // Without a ring the fill is the outline itself and keeps the full corner; RoundFrame would take
  // 2 off it.
  if (frame.thickness == 0) {
    const rt::Value fill = FrameRecord(Write(CornerRectRow{SpriteRoundRectF(), frame.w, frame.h, frame.corner}), frame,
                                       frame.fill, x, y);
    return Composite({fill, text});
  }
  const FrameParts f = RoundFrame(frame, x, y);
  return Composite({f.ring, f.fill, text});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapXBorderText(const Row& row) {
  const auto r = Read<OBitmapXBorderTextRow>(row);
  const double x = r.x, y = r.y;
  return Composite({XBorderRecord(r.lines, x, y), TextRecord(r.lines.w, r.lines.h, r.text, r.textLook, x, y)});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapRoundFrameSprite(const Row& row) {
  const auto r = Read<OBitmapRoundFrameSpriteRow>(row);
  const double x = r.x, y = r.y;
  const FrameParts f = RoundFrame(r.frame, x, y);
  return Composite({f.ring, f.fill, SpriteRecord(r.picture, r.frame.w, r.frame.h, x, y)});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapAngleFrameSprite(const Row& row) {
  const auto r = Read<OBitmapAngleFrameSpriteRow>(row);
  const double x = r.x, y = r.y;
  // Fill before ring as in OBitmapAngleFrameText, with the same shift of the composite's position.
  const FrameParts f = AngleFrame(r.frame, x, y);
  return Composite({f.fill, f.ring, SpriteRecord(r.picture, r.frame.w, r.frame.h, x, y)});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapXBorderSprite(const Row& row) {
  const auto r = Read<OBitmapXBorderSpriteRow>(row);
  const double x = r.x, y = r.y;
  // The lines are the canvas here, so the picture shows within their extent.
  return Composite({XBorderRecord(r.lines, x, y), SpriteRecord(r.picture, r.lines.w, r.lines.h, x, y)});
}

// One function value per maker, made on first use and kept.
#define ODISPLAY_HEAD(maker)                                                                                   \
  const rt::Value& ODisplay::maker##F() {                                                                      \
    static const rt::Value head = OSprite::Factory([](const rt::Array& row) -> Object { return maker(row); }); \
    return head;                                                                                               \
  }

// Defines the F method of a maker; a new maker needs such a line before it can head a row. The
// static is built at the first call, so it does not depend on the order in which globals are
// initialised. Bitmap makers fit as well, since the lambda returns their result as a display
// object.
ODISPLAY_HEAD(IDisplayObjectMake)
ODISPLAY_HEAD(SpriteLib)
ODISPLAY_HEAD(SpriteLibList)
ODISPLAY_HEAD(SpriteRect)
ODISPLAY_HEAD(SpriteRoundRect)
ODISPLAY_HEAD(SpriteAngleRect)
ODISPLAY_HEAD(SpriteRoundBorder)
ODISPLAY_HEAD(SpriteAngleBorder)
ODISPLAY_HEAD(SpriteXBorder)
ODISPLAY_HEAD(SpriteText)
ODISPLAY_HEAD(SpriteInRect)
ODISPLAY_HEAD(SpriteAlign)
ODISPLAY_HEAD(SpriteFillRect)
ODISPLAY_HEAD(SpriteTextAlign)
ODISPLAY_HEAD(SpriteTextInRect)
ODISPLAY_HEAD(SpriteScaleRotate)
ODISPLAY_HEAD(SpriteScale)
ODISPLAY_HEAD(SpriteErase)
ODISPLAY_HEAD(OBitmapMake)
ODISPLAY_HEAD(OBitmapList)
ODISPLAY_HEAD(OBitmapSpriteFillRect)
ODISPLAY_HEAD(OBitmapTextInRect)
ODISPLAY_HEAD(OBitmapTextAlign)
ODISPLAY_HEAD(OBitmapText)
ODISPLAY_HEAD(OBitmapRoundRect)
ODISPLAY_HEAD(OBitmapRoundBorder)
ODISPLAY_HEAD(OBitmapAngleRect)
ODISPLAY_HEAD(OBitmapAngleBorder)
ODISPLAY_HEAD(OBitmapXBorder)
ODISPLAY_HEAD(OBitmapAngleFrame)
ODISPLAY_HEAD(OBitmapRoundFrame)
ODISPLAY_HEAD(OBitmapAngleFrameText)
ODISPLAY_HEAD(OBitmapRoundFrameText)
ODISPLAY_HEAD(OBitmapXBorderText)
ODISPLAY_HEAD(OBitmapRoundFrameSprite)
ODISPLAY_HEAD(OBitmapAngleFrameSprite)
ODISPLAY_HEAD(OBitmapXBorderSprite)

#undef ODISPLAY_HEAD
