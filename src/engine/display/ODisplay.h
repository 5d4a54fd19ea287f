#pragma once
// The engine's drawing toolkit, all static.
//
// Sprite makers build black vector shapes and texts in logical units from
// sprite rows ([head, parameters...]; the head is the maker's function value,
// XF() for maker X). Fitting makers scale and align a nested row's shape in a
// box. Positioned-bitmap makers render one shape, or a stack of them, through
// a named effect (OEffects) into an OBitmap; their rows are layout rows, so
// a trailing [field, index, visible] triple is ignored here.
//
// Sprite parameters are a display object value (OSprite::Wrap) or a class
// value (rt::makeClass) of which each use makes a new instance. A font is
// such a sprite whose child 0 is a text field: its default format gives the
// face and colour, the makers set size and letter spacing.
//
// How a factory renders a caption (the road of nearly every text):
//   ODisplay::OBitmapTextInRect(rt::makeArray({ODisplay::OBitmapTextInRectF(),
//       font, 50, 0, "Play", "GEL", "yellow", "text 50", 1, 300, 50, 250, 100}))
// gives an OBitmap standing at (250, 100) whose text is centred in 300 x 50.
// A text wider than its box is set smaller until it fits, keeping its
// alignment and its baseline; the bitmap remembers the text and the box.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/OBitmap.h"
#include "runtime/core/Value.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Sprite.h"

class ODisplay {
 public:
  using Row = rt::Array;
  using Object = std::shared_ptr<rt::DisplayObject>;

  // Colour. Hue in degrees (its sign kept: a negative hue that is not a whole
  // turn gives black), saturation and brightness cut to at most 1. Channels
  // are cut towards zero and held within 0..255, so no input spills into the
  // neighbouring channel.
  static uint32_t HSBToRGB(double hue, double saturation, double brightness);
  // 0xAARRGGBB with trunc(255 x alpha) on top.
  static uint32_t HSBAToRGBA(double hue, double saturation, double brightness, double alpha);
  // Bounds, in the font sprite's own coordinates, of the font holding the text.
  static std::optional<rt::Rectangle> TextRect(const rt::Value& font, double size, double spacing,
                                               const rt::Value& text);

  // [head, inner row, x, y]: the inner row's object placed with Pos.
  static Object IDisplayObjectMake(const Row& row);

  // Sprite makers.
  static Object SpriteLib(const Row& row);          // [head, sprite]
  static Object SpriteLibList(const Row& row);      // [head, sprite, index]: its child or null
  static Object SpriteRect(const Row& row);         // [head, w, h]
  static Object SpriteRoundRect(const Row& row);    // [head, w, h, corner ellipse]
  static Object SpriteAngleRect(const Row& row);    // [head, w, h, corner cut]
  static Object SpriteRoundBorder(const Row& row);  // [head, w, h, corner, thickness]
  static Object SpriteAngleBorder(const Row& row);  // [head, w, h, cut, thickness]
  static Object SpriteXBorder(const Row& row);      // [head, w, h, inset, thickness]
  static Object SpriteText(const Row& row);         // [head, font, size, spacing, text]: null without a text field
  static Object SpriteInRect(const Row& row);       // [head, sprite row, scale, w, h]
  static Object SpriteAlign(const Row& row);        // [head, sprite row, scale, h code, v code, w, h]
  static Object SpriteFillRect(const Row& row);     // [head, sprite row, w, h]
  static Object SpriteTextAlign(const Row& row);    // [head, font, size, spacing, text, h code, v code, w, h]
  static Object SpriteTextInRect(const Row& row);   // [head, font, size, spacing, text, w, h]
  static Object SpriteScaleRotate(const Row& row);  // [head, sprite row, k, degrees, px, py]
  static Object SpriteScale(const Row& row);        // [head, sprite row, k]
  static Object SpriteErase(const Row& row);        // [head, base row, eraser row]

  // Positioned-bitmap makers ("effect..." is effect, colour, preset, preset scale).
  static std::shared_ptr<OBitmap> OBitmapMake(const Row& row);            // an effect record
  static std::shared_ptr<OBitmap> OBitmapList(const Row& row);            // [head, [effect records]]
  static std::shared_ptr<OBitmap> OBitmapSpriteFillRect(const Row& row);  // [head, w, h, sprite row, effect..., x, y]
  static std::shared_ptr<OBitmap> OBitmapTextInRect(
      const Row& row);  // [head, font, size, spacing, text, effect..., w, h, x, y]
  static std::shared_ptr<OBitmap> OBitmapTextAlign(
      const Row& row);  // [head, font, size, spacing, text, h code, v code, effect..., w, h, x, y]
  static std::shared_ptr<OBitmap> OBitmapText(const Row& row);  // [head, font, size, spacing, text, effect..., x, y]
  static std::shared_ptr<OBitmap> OBitmapRoundRect(const Row& row);    // [head, w, h, e, effect..., x, y]
  static std::shared_ptr<OBitmap> OBitmapRoundBorder(const Row& row);  // [head, w, h, e, t, effect..., x, y]
  static std::shared_ptr<OBitmap> OBitmapAngleRect(const Row& row);    // [head, w, h, c, effect..., x, y]
  static std::shared_ptr<OBitmap> OBitmapAngleBorder(const Row& row);  // [head, w, h, c, t, effect..., x, y]
  static std::shared_ptr<OBitmap> OBitmapXBorder(const Row& row);      // [head, w, h, d, t, effect..., x, y]
  // [head, w, h, c, t, effect, ring colour, ring preset, ring p-scale, fill colour, fill preset, fill p-scale, x, y]
  static std::shared_ptr<OBitmap> OBitmapAngleFrame(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapRoundFrame(const Row& row);
  // ... frame as above, then font, size, spacing, text, text effect..., x, y
  static std::shared_ptr<OBitmap> OBitmapAngleFrameText(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapRoundFrameText(const Row& row);
  // [head, w, h, d, t, effect..., font, size, spacing, text, text effect..., x, y]
  static std::shared_ptr<OBitmap> OBitmapXBorderText(const Row& row);
  // ... frame as above, then sprite, sprite scale, sprite effect..., x, y
  static std::shared_ptr<OBitmap> OBitmapRoundFrameSprite(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapAngleFrameSprite(const Row& row);
  // [head, w, h, d, t, effect..., sprite, sprite scale, sprite effect..., x, y]
  static std::shared_ptr<OBitmap> OBitmapXBorderSprite(const Row& row);

  // Row heads: one function value per maker, the same on every call.
  static const rt::Value& IDisplayObjectMakeF();
  static const rt::Value& SpriteLibF();
  static const rt::Value& SpriteLibListF();
  static const rt::Value& SpriteRectF();
  static const rt::Value& SpriteRoundRectF();
  static const rt::Value& SpriteAngleRectF();
  static const rt::Value& SpriteRoundBorderF();
  static const rt::Value& SpriteAngleBorderF();
  static const rt::Value& SpriteXBorderF();
  static const rt::Value& SpriteTextF();
  static const rt::Value& SpriteInRectF();
  static const rt::Value& SpriteAlignF();
  static const rt::Value& SpriteFillRectF();
  static const rt::Value& SpriteTextAlignF();
  static const rt::Value& SpriteTextInRectF();
  static const rt::Value& SpriteScaleRotateF();
  static const rt::Value& SpriteScaleF();
  static const rt::Value& SpriteEraseF();
  static const rt::Value& OBitmapMakeF();
  static const rt::Value& OBitmapListF();
  static const rt::Value& OBitmapSpriteFillRectF();
  static const rt::Value& OBitmapTextInRectF();
  static const rt::Value& OBitmapTextAlignF();
  static const rt::Value& OBitmapTextF();
  static const rt::Value& OBitmapRoundRectF();
  static const rt::Value& OBitmapRoundBorderF();
  static const rt::Value& OBitmapAngleRectF();
  static const rt::Value& OBitmapAngleBorderF();
  static const rt::Value& OBitmapXBorderF();
  static const rt::Value& OBitmapAngleFrameF();
  static const rt::Value& OBitmapRoundFrameF();
  static const rt::Value& OBitmapAngleFrameTextF();
  static const rt::Value& OBitmapRoundFrameTextF();
  static const rt::Value& OBitmapXBorderTextF();
  static const rt::Value& OBitmapRoundFrameSpriteF();
  static const rt::Value& OBitmapAngleFrameSpriteF();
  static const rt::Value& OBitmapXBorderSpriteF();
};
