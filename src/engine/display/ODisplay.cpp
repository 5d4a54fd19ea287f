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

double Num(const Row& row, size_t i) { return row->get(i).toNumber(); }

// Slice of a row as a new array.
rt::Array Part(const Row& row, size_t from, size_t to) {
  std::vector<rt::Value> items;
  for (size_t i = from; i < to; ++i) items.push_back(row->get(i));
  return rt::makeArray(std::move(items));
}

// An effect record [·, sprite row, shape scale, effect..., x, y], where
// `effect` starts the four effect elements in `row`.
rt::Value Record(rt::Value spriteRow, double shapeScale, const Row& row, size_t effect, double x, double y) {
  return rt::makeArray({{},
                        std::move(spriteRow),
                        shapeScale,
                        row->get(effect),
                        row->get(effect + 1),
                        row->get(effect + 2),
                        row->get(effect + 3),
                        x,
                        y});
}

// A black shape drawn by `draw` into a new sprite's graphics.
template <class Draw>
Object Shape(Draw draw) {
  auto s = std::make_shared<rt::Sprite>();
  rt::Graphics& g = s->graphics();
  g.beginFill(0, 1);
  draw(g);
  g.endFill();
  return s;
}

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

rt::TextField* FirstTextField(const Object& font) {
  auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(font.get());
  if (!holder || holder->numChildren() == 0) return nullptr;
  return dynamic_cast<rt::TextField*>(holder->getChildAt(0).get());
}

// The size of a sprite's bounds at its present scale, measured in a holder
// that it leaves again.
rt::Rectangle Measure(const Object& sprite) {
  auto holder = std::make_shared<rt::Sprite>();
  rt::DisplayObjectContainer* parent = sprite->parent();
  const int index = parent ? parent->getChildIndex(sprite.get()) : -1;
  holder->addChild(sprite);
  const rt::Rectangle b = sprite->getBounds(holder.get());
  holder->removeChild(sprite.get());
  if (parent) parent->addChildAt(sprite, index);
  return b;
}

double AlignOffset(int code, double box, double size) {
  if (code == 1) return (box - size) / 2;
  if (code == 2) return box - size;
  return 0;
}

}  // namespace

uint32_t ODisplay::HSBToRGB(double hue, double saturation, double brightness) {
  const double h = std::fmod(hue, 360.0);  // the sign of the hue stays
  const double s = std::min(saturation, 1.0), b = std::min(brightness, 1.0);
  // A channel cut towards zero and kept within a byte: negative, huge or
  // undefined values must not reach the shifts below.
  auto channel = [](double v) -> uint32_t {
    const double c = std::trunc(v * 255);
    if (!(c > 0)) return 0;
    return c >= 255 ? 255u : static_cast<uint32_t>(c);
  };
  double red = 0, green = 0, blue = 0;
  if (s == 0) {
    red = green = blue = b;
  } else {
    const double h6 = h / 60;
    const double fi = std::floor(h6);
    const int i = std::isfinite(fi) && fi >= 0 && fi < 6 ? static_cast<int>(fi) : -1;
    const double f = h6 - fi;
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

uint32_t ODisplay::HSBAToRGBA(double hue, double saturation, double brightness, double alpha) {
  const double a = std::trunc(255 * alpha);
  const uint32_t top = a > 0 ? (a >= 255 ? 255u : static_cast<uint32_t>(a)) : 0u;
  return top << 24 | HSBToRGB(hue, saturation, brightness);
}

std::optional<rt::Rectangle> ODisplay::TextRect(const rt::Value& font, double size, double spacing,
                                                const rt::Value& text) {
  Object sprite = SpriteText(rt::makeArray({{}, font, size, spacing, text}));
  if (!sprite) return std::nullopt;
  return sprite->getBounds(sprite.get());
}

Object ODisplay::IDisplayObjectMake(const Row& row) {
  Object object = OSprite::CallRow(row->get(1));
  if (auto* d = dynamic_cast<IDisplayObject*>(object.get())) d->Pos(Num(row, 2), Num(row, 3));
  return object;
}

Object ODisplay::SpriteLib(const Row& row) {
  const rt::Value sprite = row->get(1);
  if (sprite.isClass()) {
    const rt::Class& c = sprite.classRef();
    return c && c->construct ? OSprite::Unwrap(c->construct({})) : nullptr;
  }
  return OSprite::Unwrap(sprite);
}

Object ODisplay::SpriteLibList(const Row& row) {
  Object list = SpriteLib(row);
  auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(list.get());
  const double index = Num(row, 2);
  if (!holder || !(index >= 0) || index >= holder->numChildren()) return nullptr;
  return holder->getChildAt(static_cast<int>(index));
}

Object ODisplay::SpriteRect(const Row& row) {
  return Shape([&](rt::Graphics& g) { g.drawRect(0, 0, Num(row, 1), Num(row, 2)); });
}

Object ODisplay::SpriteRoundRect(const Row& row) {
  return Shape([&](rt::Graphics& g) { g.drawRoundRect(0, 0, Num(row, 1), Num(row, 2), Num(row, 3), Num(row, 3)); });
}

Object ODisplay::SpriteAngleRect(const Row& row) {
  return Shape([&](rt::Graphics& g) { Octagon(g, 0, 0, Num(row, 1), Num(row, 2), Num(row, 3)); });
}

Object ODisplay::SpriteRoundBorder(const Row& row) {
  const double w = Num(row, 1), h = Num(row, 2), e = Num(row, 3), t = Num(row, 4);
  // One fill of both outlines: the inner one cuts the hole.
  return Shape([&](rt::Graphics& g) {
    g.drawRoundRect(0, 0, w, h, e, e);
    g.drawRoundRect(t, t, w - 2 * t, h - 2 * t, e - t, e - t);
  });
}

Object ODisplay::SpriteAngleBorder(const Row& row) {
  const double w = Num(row, 1), h = Num(row, 2), c = Num(row, 3), t = Num(row, 4);
  return Shape([&](rt::Graphics& g) {
    Octagon(g, 0, 0, w, h, c);
    Octagon(g, t, t, w - 2 * t, h - 2 * t, w != 0 ? c * (w - 2 * t) / w : 0);
  });
}

Object ODisplay::SpriteXBorder(const Row& row) {
  const double w = Num(row, 1), h = Num(row, 2), d = Num(row, 3), t = Num(row, 4);
  auto s = std::make_shared<rt::Sprite>();
  rt::Graphics& g = s->graphics();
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

Object ODisplay::SpriteText(const Row& row) {
  Object font = SpriteLib(row);
  rt::TextField* field = FirstTextField(font);
  if (!field) return nullptr;
  field->autoSize(rt::TextField::AutoSize::Left);
  field->text(row->get(4).toString());
  rt::TextFormat format = field->defaultTextFormat();
  format.size = Num(row, 2);
  format.letterSpacing = Num(row, 3);
  field->setTextFormat(format);
  return font;
}

Object ODisplay::SpriteInRect(const Row& row) {
  Object sprite = SpriteScale(row);
  if (!sprite) return nullptr;
  const rt::Rectangle b = Measure(sprite);
  sprite->x(sprite->x() + (Num(row, 3) - b.width) / 2);
  sprite->y(sprite->y() + (Num(row, 4) - b.height) / 2);
  return sprite;
}

Object ODisplay::SpriteAlign(const Row& row) {
  Object sprite = SpriteScale(row);
  if (!sprite) return nullptr;
  const rt::Rectangle b = Measure(sprite);
  sprite->x(sprite->x() + AlignOffset(row->get(3).toInt(), Num(row, 5), b.width));
  sprite->y(sprite->y() + AlignOffset(row->get(4).toInt(), Num(row, 6), b.height));
  return sprite;
}

Object ODisplay::SpriteFillRect(const Row& row) {
  Object sprite = OSprite::CallRow(row->get(1));
  if (!sprite) return nullptr;
  const double w = Num(row, 2), h = Num(row, 3);
  const rt::Rectangle b0 = Measure(sprite);
  const double longest = std::max(b0.width, b0.height);
  // An empty shape has nothing to fit and keeps its scale.
  if (longest > 0 && std::isfinite(longest)) {
    const double k = std::max(w, h) / longest;
    sprite->scaleX(k);
    sprite->scaleY(k);
  }
  const rt::Rectangle b = Measure(sprite);
  sprite->x(sprite->x() + (w - b.width) / 2);
  sprite->y(sprite->y() + (h - b.height) / 2);
  return sprite;
}

namespace {

// The text row [SpriteText, font, size, spacing, text] of a text that fits a
// box `boxWidth` wide: the row itself when the text's box fits, otherwise the
// same text set smaller, its size and letter spacing shrunk alike, so that no
// letter is cut off and none runs over a neighbour. `dy` receives the shift
// that keeps the first baseline of the smaller text where that of the full
// size stands in a box `boxHeight` high aligned by `vCode`.
rt::Value FittedTextRow(const ODisplay::Row& row, double boxWidth, double boxHeight, int vCode, double& dy) {
  dy = 0;
  const rt::Value font = row->get(1), text = row->get(4);
  const double size = Num(row, 2), spacing = Num(row, 3);
  rt::Value full = rt::makeArray({ODisplay::SpriteTextF(), font, size, spacing, text});
  Object made = ODisplay::SpriteText(full.array());
  rt::TextField* field = FirstTextField(made);
  const double room = boxWidth - 2 * rt::TextField::GUTTER;
  if (!field || field->textWidth() <= room || room <= 0 || size <= 0) return full;
  const double fullHeight = Measure(made).height, fullBaseline = field->layout().baseline();
  double k = room / field->textWidth();
  rt::Value fitted;
  for (int tries = 0; tries < 8; ++tries) {
    fitted = rt::makeArray({ODisplay::SpriteTextF(), font, size * k, spacing * k, text});
    made = ODisplay::SpriteText(fitted.array());
    field = FirstTextField(made);
    // Letter spacing and rounding inside the layout make the width not quite
    // proportional to the size: shrink again by what is still too much.
    if (!field || field->textWidth() <= room) break;
    k *= room / field->textWidth() * 0.999;
  }
  if (!field) return full;
  dy = AlignOffset(vCode, boxHeight, fullHeight) - AlignOffset(vCode, boxHeight, Measure(made).height) + fullBaseline -
       field->layout().baseline();
  return fitted;
}

}  // namespace

// The lines of a text of several lines follow its alignment in the box.
static void AlignLines(const Object& sprite, int hCode) {
  rt::TextField* field = FirstTextField(sprite);
  if (!field || field->numLines() < 2) return;
  rt::TextFormat format = field->getTextFormat();
  format.align = hCode == 1 ? rt::TextAlign::Center : hCode == 2 ? rt::TextAlign::Right : rt::TextAlign::Left;
  field->setTextFormat(format);
}

Object ODisplay::SpriteTextAlign(const Row& row) {
  double dy = 0;
  const int vCode = row->get(6).toInt();
  rt::Value text = FittedTextRow(row, Num(row, 7), Num(row, 8), vCode, dy);
  Object sprite = SpriteAlign(rt::makeArray({{}, text, 1, row->get(5), row->get(6), row->get(7), row->get(8)}));
  AlignLines(sprite, row->get(5).toInt());
  if (sprite) sprite->y(sprite->y() + dy);
  return sprite;
}

Object ODisplay::SpriteTextInRect(const Row& row) {
  double dy = 0;
  rt::Value text = FittedTextRow(row, Num(row, 5), Num(row, 6), 1, dy);
  Object sprite = SpriteInRect(rt::makeArray({{}, text, 1, row->get(5), row->get(6)}));
  AlignLines(sprite, 1);
  if (sprite) sprite->y(sprite->y() + dy);
  return sprite;
}

Object ODisplay::SpriteScaleRotate(const Row& row) {
  Object sprite = OSprite::CallRow(row->get(1));
  auto holder = std::make_shared<rt::Sprite>();
  if (!sprite) return holder;
  const double k = Num(row, 2), radians = Num(row, 3) * M_PI / 180;
  const double px = Num(row, 4) * k, py = Num(row, 5) * k;
  rt::Matrix m(k, 0, 0, k, 0, 0);
  m.translate(-px, -py);
  m.rotate(radians);
  m.translate(px, py);
  sprite->transform(m);
  holder->addChild(sprite);
  return holder;
}

Object ODisplay::SpriteScale(const Row& row) {
  Object sprite = OSprite::CallRow(row->get(1));
  if (!sprite) return nullptr;
  sprite->scaleX(Num(row, 2));
  sprite->scaleY(Num(row, 2));
  return sprite;
}

Object ODisplay::SpriteErase(const Row& row) {
  auto holder = std::make_shared<rt::Sprite>();
  auto group = std::make_shared<rt::Sprite>();
  group->blendMode(rt::BlendMode::Layer);
  if (Object base = OSprite::CallRow(row->get(1))) group->addChild(base);
  if (Object eraser = OSprite::CallRow(row->get(2))) {
    eraser->blendMode(rt::BlendMode::Erase);
    group->addChild(eraser);
  }
  holder->addChild(group);
  return holder;
}

std::shared_ptr<OBitmap> ODisplay::OBitmapMake(const Row& row) {
  // Only the nine elements of the effect record name the picture; the
  // layout triple behind them does not.
  const rt::Array record = Part(row, 0, 9);
  return std::make_shared<OBitmap>(OEffects::Make(record), Num(row, 7), Num(row, 8));
}

std::shared_ptr<OBitmap> ODisplay::OBitmapList(const Row& row) {
  const rt::Array records = row->get(1).array();
  if (!records || records->size() == 0) return std::make_shared<OBitmap>();
  const rt::Array first = records->get(0).array();
  const double x0 = first ? Num(first, 7) : 0, y0 = first ? Num(first, 8) : 0;
  std::shared_ptr<OBM> canvas = OEffects::Make(first);
  // Without a first picture there is no canvas: the composite shows nothing.
  if (!canvas) return std::make_shared<OBitmap>(nullptr, x0, y0);
  const double s = OGlobal::Scale();
  const double px = canvas->iX + x0 * s, py = canvas->iY + y0 * s;
  for (size_t i = 1; i < records->size(); ++i) {
    const rt::Array r = records->get(i).array();
    std::shared_ptr<OBM> layer = OEffects::Make(r);
    if (!layer) continue;
    // Both pictures stand on whole pixels, so the shift is whole too.
    const double dx = Num(r, 7) * s + layer->iX - px, dy = Num(r, 8) * s + layer->iY - py;
    canvas->iBM->copyPixels(*layer->iBM, layer->iBM->rect(), static_cast<int>(std::lround(dx)),
                            static_cast<int>(std::lround(dy)), true);
  }
  return std::make_shared<OBitmap>(canvas, x0, y0);
}

std::shared_ptr<OBitmap> ODisplay::OBitmapSpriteFillRect(const Row& row) {
  const rt::Value fit = rt::makeArray({SpriteFillRectF(), row->get(3), row->get(1), row->get(2)});
  Object fitted = OSprite::CallRow(fit);
  const double k = fitted ? fitted->scaleX() : 1;
  return OBitmapMake(Record(fit, k, row, 4, Num(row, 8), Num(row, 9)).array());
}

namespace {
std::shared_ptr<OBitmap> Boxed(std::shared_ptr<OBitmap> bitmap, const rt::Value& text, double w, double h) {
  bitmap->iText = text.toString();
  bitmap->iBoxWidth = w;
  bitmap->iBoxHeight = h;
  return bitmap;
}
}  // namespace

std::shared_ptr<OBitmap> ODisplay::OBitmapTextInRect(const Row& row) {
  const rt::Value text = rt::makeArray(
      {SpriteTextInRectF(), row->get(1), row->get(2), row->get(3), row->get(4), row->get(9), row->get(10)});
  return Boxed(OBitmapMake(Record(text, 1, row, 5, Num(row, 11), Num(row, 12)).array()), row->get(4), Num(row, 9),
               Num(row, 10));
}

std::shared_ptr<OBitmap> ODisplay::OBitmapTextAlign(const Row& row) {
  const rt::Value text = rt::makeArray({SpriteTextAlignF(), row->get(1), row->get(2), row->get(3), row->get(4),
                                        row->get(5), row->get(6), row->get(11), row->get(12)});
  return Boxed(OBitmapMake(Record(text, 1, row, 7, Num(row, 13), Num(row, 14)).array()), row->get(4), Num(row, 11),
               Num(row, 12));
}

std::shared_ptr<OBitmap> ODisplay::OBitmapText(const Row& row) {
  const rt::Value text = rt::makeArray({SpriteTextF(), row->get(1), row->get(2), row->get(3), row->get(4)});
  return OBitmapMake(Record(text, 1, row, 5, Num(row, 9), Num(row, 10)).array());
}

namespace {

// [head, p1..pn, effect..., x, y] rendered as the shape [maker, p1..pn].
std::shared_ptr<OBitmap> ShapeBitmap(const rt::Value& maker, const Row& row, size_t params) {
  std::vector<rt::Value> shape{maker};
  for (size_t i = 1; i <= params; ++i) shape.push_back(row->get(i));
  const size_t effect = params + 1;
  return ODisplay::OBitmapMake(
      Record(rt::makeArray(std::move(shape)), 1, row, effect, Num(row, effect + 4), Num(row, effect + 5)).array());
}

// Frame rows: [head, w, h, corner, t, effect, ring colour, ring preset,
// ring p-scale, fill colour, fill preset, fill p-scale, ...]. Element 5, the
// effect, serves ring and fill.
rt::Value FrameRecord(rt::Value shape, const Row& row, size_t look, double x, double y) {
  return rt::makeArray(
      {{}, std::move(shape), 1, row->get(5), row->get(look), row->get(look + 1), row->get(look + 2), x, y});
}

struct Frame {
  rt::Value ring, fill;
};

Frame AngleFrame(const Row& row, double x, double y) {
  const double w = Num(row, 1), h = Num(row, 2), c = Num(row, 3), t = Num(row, 4);
  return {FrameRecord(rt::makeArray({ODisplay::SpriteAngleBorderF(), w, h, c, t}), row, 6, x, y),
          FrameRecord(rt::makeArray(
                          {ODisplay::SpriteAngleRectF(), w - 2 * t, h - 2 * t, w != 0 ? c * (w - 2 * t) / w : 0}),
                      row, 9, x + t, y + t)};
}

Frame RoundFrame(const Row& row, double x, double y) {
  const double w = Num(row, 1), h = Num(row, 2), e = Num(row, 3), t = Num(row, 4);
  return {FrameRecord(rt::makeArray({ODisplay::SpriteRoundBorderF(), w, h, e, t}), row, 6, x, y),
          FrameRecord(rt::makeArray({ODisplay::SpriteRoundRectF(), w - 2 * t, h - 2 * t, e - t - 2}), row, 9, x + t,
                      y + t)};
}

// [SpriteTextInRect, font, size, spacing, text, w, h] with its effect at `look`.
rt::Value TextRecord(const Row& row, size_t font, size_t look, double x, double y) {
  const rt::Value text = rt::makeArray({ODisplay::SpriteTextInRectF(), row->get(font), row->get(font + 1),
                                        row->get(font + 2), row->get(font + 3), row->get(1), row->get(2)});
  return Record(text, 1, row, look, x, y);
}

// [SpriteInRect, [SpriteLib, sprite], scale, w, h] at shape scale `scale`.
rt::Value SpriteRecord(const Row& row, size_t sprite, double x, double y) {
  const rt::Value scale = row->get(sprite + 1);
  const rt::Value inner = rt::makeArray({ODisplay::SpriteLibF(), row->get(sprite)});
  const rt::Value fit = rt::makeArray({ODisplay::SpriteInRectF(), inner, scale, row->get(1), row->get(2)});
  return Record(fit, scale.toNumber(), row, sprite + 2, x, y);
}

rt::Value XBorderRecord(const Row& row, double x, double y) {
  const rt::Value lines = rt::makeArray(
      {ODisplay::SpriteXBorderF(), row->get(1), row->get(2), row->get(3), row->get(4)});
  return Record(lines, 1, row, 5, x, y);
}

std::shared_ptr<OBitmap> Composite(std::vector<rt::Value> records) {
  return ODisplay::OBitmapList(rt::makeArray({{}, rt::makeArray(std::move(records))}));
}

}  // namespace

std::shared_ptr<OBitmap> ODisplay::OBitmapRoundRect(const Row& row) { return ShapeBitmap(SpriteRoundRectF(), row, 3); }
std::shared_ptr<OBitmap> ODisplay::OBitmapRoundBorder(const Row& row) {
  return ShapeBitmap(SpriteRoundBorderF(), row, 4);
}
std::shared_ptr<OBitmap> ODisplay::OBitmapAngleRect(const Row& row) { return ShapeBitmap(SpriteAngleRectF(), row, 3); }
std::shared_ptr<OBitmap> ODisplay::OBitmapAngleBorder(const Row& row) {
  return ShapeBitmap(SpriteAngleBorderF(), row, 4);
}
std::shared_ptr<OBitmap> ODisplay::OBitmapXBorder(const Row& row) { return ShapeBitmap(SpriteXBorderF(), row, 4); }

std::shared_ptr<OBitmap> ODisplay::OBitmapAngleFrame(const Row& row) {
  const Frame f = AngleFrame(row, Num(row, 12), Num(row, 13));
  return Composite({f.ring, f.fill});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapRoundFrame(const Row& row) {
  const Frame f = RoundFrame(row, Num(row, 12), Num(row, 13));
  return Composite({f.ring, f.fill});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapAngleFrameText(const Row& row) {
  const double x = Num(row, 20), y = Num(row, 21);
  const Frame f = AngleFrame(row, x, y);
  // The fill is the canvas, so the ring lies over its edge.
  return Composite({f.fill, f.ring, TextRecord(row, 12, 16, x, y)});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapRoundFrameText(const Row& row) {
  const double x = Num(row, 20), y = Num(row, 21);
  if (Num(row, 4) == 0) {
    const rt::Value fill = FrameRecord(rt::makeArray({SpriteRoundRectF(), row->get(1), row->get(2), row->get(3)}), row,
                                       9, x, y);
    return Composite({fill, TextRecord(row, 12, 16, x, y)});
  }
  const Frame f = RoundFrame(row, x, y);
  return Composite({f.ring, f.fill, TextRecord(row, 12, 16, x, y)});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapXBorderText(const Row& row) {
  const double x = Num(row, 17), y = Num(row, 18);
  return Composite({XBorderRecord(row, x, y), TextRecord(row, 9, 13, x, y)});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapRoundFrameSprite(const Row& row) {
  const double x = Num(row, 18), y = Num(row, 19);
  const Frame f = RoundFrame(row, x, y);
  return Composite({f.ring, f.fill, SpriteRecord(row, 12, x, y)});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapAngleFrameSprite(const Row& row) {
  const double x = Num(row, 18), y = Num(row, 19);
  const Frame f = AngleFrame(row, x, y);
  return Composite({f.fill, f.ring, SpriteRecord(row, 12, x, y)});
}

std::shared_ptr<OBitmap> ODisplay::OBitmapXBorderSprite(const Row& row) {
  const double x = Num(row, 15), y = Num(row, 16);
  return Composite({XBorderRecord(row, x, y), SpriteRecord(row, 9, x, y)});
}

// One function value per maker, made on first use and kept.
#define ODISPLAY_HEAD(maker)                                                                                   \
  const rt::Value& ODisplay::maker##F() {                                                                      \
    static const rt::Value head = OSprite::Factory([](const rt::Array& row) -> Object { return maker(row); }); \
    return head;                                                                                               \
  }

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
