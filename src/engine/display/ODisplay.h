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
// Each maker's row has a row type below (LayoutRow), which the tables that
// write the row use too. How a factory renders a caption (the road of nearly
// every text):
//   ODisplay::OBitmapTextInRect(LayoutRow::Write(ODisplay::OBitmapTextInRectRow{
//       ODisplay::OBitmapTextInRectF(), {font, 50, 0, "Play"}, {"GEL", {"yellow", "text 50", 1}},
//       300, 50, 250, 100}))
// gives an OBitmap standing at (250, 100) whose text is centred in 300 x 50.
// A text wider than its box is set smaller until it fits, keeping its
// alignment and its baseline; the bitmap remembers the text and the box.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/LayoutRow.h"
#include "engine/display/OBitmap.h"
#include "runtime/core/Value.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Sprite.h"

class ODisplay {
 public:
  using Row = rt::Array;
  using Object = std::shared_ptr<rt::DisplayObject>;

  using Number = LayoutRow::Number;

  // Groups of cells several rows share.
  // How an effect colours its shape: colour, preset, preset scale.
  struct Paint {
    rt::Value colour, preset;
    Number presetScale;
    auto cells() { return std::tie(colour, preset, presetScale); }
  };
  // "effect...": the effect's name and its paint.
  struct Look {
    rt::Value effect;
    Paint paint{};
    auto cells() { return std::tie(effect, paint); }
  };
  // A text: the font sprite, size, letter spacing, and the text (a number
  // or a text).
  struct Lettering {
    rt::Value font;
    Number size, spacing;
    rt::Value text;
    auto cells() { return std::tie(font, size, spacing, text); }
  };
  // A frame: ring and fill share the effect, each with its own paint.
  struct Frame {
    Number w, h, corner, thickness;
    rt::Value effect;
    Paint ring{}, fill{};
    auto cells() { return std::tie(w, h, corner, thickness, effect, ring, fill); }
  };
  // The four lines of a crossed border, `inset` from the edges.
  struct Cross {
    Number w, h, inset, thickness;
    Look look{};
    auto cells() { return std::tie(w, h, inset, thickness, look); }
  };
  // A sprite fitted into a box at `scale`, with its own effect.
  struct Picture {
    rt::Value sprite;
    Number scale;
    Look look{};
    auto cells() { return std::tie(sprite, scale, look); }
  };

  // Rows of the sprite makers. A sprite row's object is built by the row's
  // head (OSprite::CallRow).
  struct IDisplayObjectMakeRow {
    rt::Value factory, object;  // object: a sprite row
    Number x, y;
    auto cells() { return std::tie(factory, object, x, y); }
  };
  struct SpriteLibRow {
    rt::Value factory, sprite;
    auto cells() { return std::tie(factory, sprite); }
  };
  struct SpriteLibListRow {
    rt::Value factory, sprite;
    Number index;
    auto cells() { return std::tie(factory, sprite, index); }
  };
  struct SpriteRectRow {
    rt::Value factory;
    Number w, h;
    auto cells() { return std::tie(factory, w, h); }
  };
  // corner: the corners' ellipse for a round rectangle, the cut for an angled one.
  struct CornerRectRow {
    rt::Value factory;
    Number w, h, corner;
    auto cells() { return std::tie(factory, w, h, corner); }
  };
  using SpriteRoundRectRow = CornerRectRow;
  using SpriteAngleRectRow = CornerRectRow;
  // corner: as above; for a crossed border the lines' inset.
  struct BorderRow {
    rt::Value factory;
    Number w, h, corner, thickness;
    auto cells() { return std::tie(factory, w, h, corner, thickness); }
  };
  using SpriteRoundBorderRow = BorderRow;
  using SpriteAngleBorderRow = BorderRow;
  using SpriteXBorderRow = BorderRow;
  struct SpriteTextRow {
    rt::Value factory;
    Lettering text{};
    auto cells() { return std::tie(factory, text); }
  };
  struct SpriteInRectRow {
    rt::Value factory, sprite;  // sprite: a sprite row
    Number scale, w, h;
    auto cells() { return std::tie(factory, sprite, scale, w, h); }
  };
  // hCode, vCode: 0 left or top, 1 centred, 2 right or bottom.
  struct SpriteAlignRow {
    rt::Value factory, sprite;
    Number scale, hCode, vCode, w, h;
    auto cells() { return std::tie(factory, sprite, scale, hCode, vCode, w, h); }
  };
  struct SpriteFillRectRow {
    rt::Value factory, sprite;
    Number w, h;
    auto cells() { return std::tie(factory, sprite, w, h); }
  };
  struct SpriteTextAlignRow {
    rt::Value factory;
    Lettering text{};
    Number hCode, vCode, w, h;
    auto cells() { return std::tie(factory, text, hCode, vCode, w, h); }
  };
  struct SpriteTextInRectRow {
    rt::Value factory;
    Lettering text{};
    Number w, h;
    auto cells() { return std::tie(factory, text, w, h); }
  };
  // Scaled by `scale`, then turned by `degrees` about the point (px, py) of
  // the unscaled sprite.
  struct SpriteScaleRotateRow {
    rt::Value factory, sprite;
    Number scale, degrees, px, py;
    auto cells() { return std::tie(factory, sprite, scale, degrees, px, py); }
  };
  struct SpriteScaleRow {
    rt::Value factory, sprite;
    Number scale;
    auto cells() { return std::tie(factory, sprite, scale); }
  };
  struct SpriteEraseRow {
    rt::Value factory, base, eraser;  // sprite rows
    auto cells() { return std::tie(factory, base, eraser); }
  };

  // Rows of the positioned-bitmap makers; (x, y) is the logical point the
  // picture stands at.
  // The effect record: a sprite row rendered at `shapeScale` through a look.
  struct OBitmapMakeRow {
    rt::Value factory, sprite;
    Number shapeScale;
    Look look{};
    Number x, y;
    auto cells() { return std::tie(factory, sprite, shapeScale, look, x, y); }
  };
  struct OBitmapListRow {
    rt::Value factory, records;  // records: an array of effect records
    auto cells() { return std::tie(factory, records); }
  };
  struct OBitmapSpriteFillRectRow {
    rt::Value factory;
    Number w, h;
    rt::Value sprite;  // a sprite row
    Look look{};
    Number x, y;
    auto cells() { return std::tie(factory, w, h, sprite, look, x, y); }
  };
  // The text set in a box w x h.
  struct OBitmapTextInRectRow {
    rt::Value factory;
    Lettering text{};
    Look look{};
    Number w, h, x, y;
    auto cells() { return std::tie(factory, text, look, w, h, x, y); }
  };
  struct OBitmapTextAlignRow {
    rt::Value factory;
    Lettering text{};
    Number hCode, vCode;
    Look look{};
    Number w, h, x, y;
    auto cells() { return std::tie(factory, text, hCode, vCode, look, w, h, x, y); }
  };
  struct OBitmapTextRow {
    rt::Value factory;
    Lettering text{};
    Look look{};
    Number x, y;
    auto cells() { return std::tie(factory, text, look, x, y); }
  };
  struct OBitmapCornerRectRow {
    rt::Value factory;
    Number w, h, corner;
    Look look{};
    Number x, y;
    auto cells() { return std::tie(factory, w, h, corner, look, x, y); }
  };
  using OBitmapRoundRectRow = OBitmapCornerRectRow;
  using OBitmapAngleRectRow = OBitmapCornerRectRow;
  struct OBitmapBorderRow {
    rt::Value factory;
    Number w, h, corner, thickness;
    Look look{};
    Number x, y;
    auto cells() { return std::tie(factory, w, h, corner, thickness, look, x, y); }
  };
  using OBitmapRoundBorderRow = OBitmapBorderRow;
  using OBitmapAngleBorderRow = OBitmapBorderRow;
  using OBitmapXBorderRow = OBitmapBorderRow;
  struct OBitmapFrameRow {
    rt::Value factory;
    Frame frame{};
    Number x, y;
    auto cells() { return std::tie(factory, frame, x, y); }
  };
  using OBitmapAngleFrameRow = OBitmapFrameRow;
  using OBitmapRoundFrameRow = OBitmapFrameRow;
  // The text is set in the frame's box.
  struct OBitmapFrameTextRow {
    rt::Value factory;
    Frame frame{};
    Lettering text{};
    Look textLook{};
    Number x, y;
    auto cells() { return std::tie(factory, frame, text, textLook, x, y); }
  };
  using OBitmapAngleFrameTextRow = OBitmapFrameTextRow;
  using OBitmapRoundFrameTextRow = OBitmapFrameTextRow;
  struct OBitmapXBorderTextRow {
    rt::Value factory;
    Cross lines{};
    Lettering text{};
    Look textLook{};
    Number x, y;
    auto cells() { return std::tie(factory, lines, text, textLook, x, y); }
  };
  // The sprite is fitted into the frame's box.
  struct OBitmapFrameSpriteRow {
    rt::Value factory;
    Frame frame{};
    Picture picture{};
    Number x, y;
    auto cells() { return std::tie(factory, frame, picture, x, y); }
  };
  using OBitmapRoundFrameSpriteRow = OBitmapFrameSpriteRow;
  using OBitmapAngleFrameSpriteRow = OBitmapFrameSpriteRow;
  struct OBitmapXBorderSpriteRow {
    rt::Value factory;
    Cross lines{};
    Picture picture{};
    Number x, y;
    auto cells() { return std::tie(factory, lines, picture, x, y); }
  };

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

  // Each maker X reads its row as an XRow (above).
  // The inner row's object placed with Pos.
  static Object IDisplayObjectMake(const Row& row);

  // Sprite makers.
  static Object SpriteLib(const Row& row);
  static Object SpriteLibList(const Row& row);  // the sprite's child at the index, or null
  static Object SpriteRect(const Row& row);
  static Object SpriteRoundRect(const Row& row);
  static Object SpriteAngleRect(const Row& row);
  static Object SpriteRoundBorder(const Row& row);
  static Object SpriteAngleBorder(const Row& row);
  static Object SpriteXBorder(const Row& row);
  static Object SpriteText(const Row& row);  // null without a text field
  static Object SpriteInRect(const Row& row);
  static Object SpriteAlign(const Row& row);
  static Object SpriteFillRect(const Row& row);
  static Object SpriteTextAlign(const Row& row);
  static Object SpriteTextInRect(const Row& row);
  static Object SpriteScaleRotate(const Row& row);
  static Object SpriteScale(const Row& row);
  static Object SpriteErase(const Row& row);

  // Positioned-bitmap makers.
  static std::shared_ptr<OBitmap> OBitmapMake(const Row& row);  // an effect record
  static std::shared_ptr<OBitmap> OBitmapList(const Row& row);  // the records' pictures laid over the first
  static std::shared_ptr<OBitmap> OBitmapSpriteFillRect(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapTextInRect(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapTextAlign(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapText(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapRoundRect(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapRoundBorder(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapAngleRect(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapAngleBorder(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapXBorder(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapAngleFrame(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapRoundFrame(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapAngleFrameText(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapRoundFrameText(const Row& row);  // no ring when its thickness is 0
  static std::shared_ptr<OBitmap> OBitmapXBorderText(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapRoundFrameSprite(const Row& row);
  static std::shared_ptr<OBitmap> OBitmapAngleFrameSprite(const Row& row);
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
