#pragma once
// The layout factories of the game, its screen-fit functions and the
// registration of the effect colours and presets (on first use).
//
// A layout row names a factory as its first element; the window calls it
// with the whole row, adds what it returns and stores it in the field that
// the row's last three elements name. Factories never read that triple.
// Sizes and positions are logical units of the design frame. Texts and
// frames stand on whole pixels (OGlobal::ScaleFloor of the row position);
// image buttons and check boxes at the raw row position.
//
// Rows (after the factory; + [field, index, visible] in a layout table):
//   Header              w, size, colour, text, x, y
//   TextAlign           w, h, size, colour, text, h align, v align, x, y
//   ColorHeaderLeading  w, size, [colours], text, animators, x, y   (x, y not applied)
//   BigFrame            w, h, ring colour, fill colour, x, y
//   MakeImageButtonShift w, h, caption, caption size, colour, [out, over, down], x, y, dx, dy
//   MakeImageCheckBox   w, h, [unchecked, checked], x, y
//   InvisibleButton     w, h, x, y
//   MakeTextButton      w, h, colour, -, size, text, x, y
//   ListBoxText         item w, item h, frame colour, text colour, visible items, [texts] or null, x, y
// e.g. [GL::HeaderF(), 300, 50, "yellow", "Play", 250, 100, "iTitle", 0, true]
//
// Header upper-cases a text caption in the row itself (layout tables are
// shared, so later builds see the capitals) with a Unicode case mapping.
#include <memory>
#include <string>

#include "engine/display/OBitmap.h"
#include "engine/interface/OButton.h"
#include "engine/interface/OIObject.h"
#include "engine/interface/elements/OInput.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/utils/OSoundClass.h"
#include "runtime/core/Value.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Rectangle.h"

class GL {
 public:
  using Row = rt::Array;

  // The stage size in pixels as recorded once before the game starts; 0 until then.
  static inline int stageWidth = 0;
  static inline int stageHeight = 0;

  // The effect colours and presets, and the image buttons' caption painter; once.
  static void Register();
  // The game's own text colour for texts straight on the light walls.
  static constexpr const char* kBrownOnLight = "brownOnLight";

  // Text parameters for a font size: letter spacing round(1 + s / 70) and the
  // gel preset "text N", N = round(s / 10) x 10, capped at 90 unless told.
  static int LetterSpacing(double size);
  static std::string Preset(double size, bool cap = true);
  // Unicode upper case of a UTF-8 text (the text as it is when not UTF-8).
  static std::string UpperCase(const std::string& text);

  // The font every text is set in: a class whose each instance is a sprite
  // holding one text field in the game's face. Replaceable.
  static const rt::Value& prFont();
  static void prFont(rt::Value font);
  // A class value of a picture of the game's art library.
  static rt::Value Picture(const std::string& member);
  // The button click.
  static OSoundClass ClickSound();

  // Factories the layouts name.
  static std::shared_ptr<OBitmap> Header(const Row& row);
  static std::shared_ptr<OBitmap> TextAlign(const Row& row);
  static std::shared_ptr<OIObject> ColorHeaderLeading(const Row& row);
  static std::shared_ptr<OBitmap> BigFrame(const Row& row);
  static std::shared_ptr<OButton> MakeImageButtonShift(const Row& row);
  static std::shared_ptr<OButton> MakeImageCheckBox(const Row& row);
  static std::shared_ptr<OButton> InvisibleButton(const Row& row);
  static std::shared_ptr<OButton> MakeTextButton(const Row& row);
  static std::shared_ptr<OListBox> ListBoxText(const Row& row);

  // The text list's parts: one item from [f, w, h, frame colour, text, text
  // colour, x, y], the function (generator row, text) that writes the text
  // into element 4, the selected item's frame [f, w, h, ...] and the list's
  // frame, which draws nothing.
  static std::shared_ptr<OButton> ListBoxTextElement(const Row& row);
  static const rt::Value& ListBoxTextElementP();
  static std::shared_ptr<rt::DisplayObject> MakeBorder(const Row& row);
  static std::shared_ptr<OBitmap> SmallBorderFake(const Row& row);

  // Factories no layout names.
  static std::shared_ptr<OBitmap> Text(const Row& row);             // size, colour, text, x, y
  static std::shared_ptr<OBitmap> SmallFrame(const Row& row);       // w, h, ring, fill, x, y
  static std::shared_ptr<OBitmap> SmallFrameFiltr(const Row& row);  // w, h, ring, fill, fill p-scale, x, y
  static std::shared_ptr<OBitmap> SmallBorder(const Row& row);      // w, h, colour, x, y
  static std::shared_ptr<OBitmap> Fishka(const Row& row);           // w, h, colour, p-scale, x, y
  static std::shared_ptr<OButton> MakeImageButton(const Row& row);  // as Shift, no shift, no sound
  // An OIObject of one text bitmap per non-space character, each where the
  // character stands in the whole laid-out text, colours in turn.
  static std::shared_ptr<OIObject> ColorText(const Row& row);  // size, [colours], text, animators, x, y
  // An opaque picture of the whole design frame (x, y raw).
  static std::shared_ptr<OBitmap> MakeBitmap(const Row& row);  // bitmap class, x, y
  // The sprite filled into w x h as a sky-effect cell, standing back by the
  // sprite's own position.
  static std::shared_ptr<OBitmap> MakeForm(const Row& row);  // w, h, colour, sprite, p-scale
  // A button showing a gel-rendered sprite over a w x h hit area; clicks.
  static std::shared_ptr<OButton> MakeSpriteButton(const Row& row);  // w, h, colour, -, sprite, preset, p-scale, x, y
  // A text input in a small ring: text field (w - 10) x (h - 10) at (5, 8),
  // font size h - 30, into the input's iText.
  static std::shared_ptr<OInput> InputText(const Row& row);  // w, h, ring, text, [h, s, b], max chars, x, y

  static const rt::Value& HeaderF();
  static const rt::Value& TextAlignF();
  static const rt::Value& ColorHeaderLeadingF();
  static const rt::Value& BigFrameF();
  static const rt::Value& MakeImageButtonShiftF();
  static const rt::Value& MakeImageCheckBoxF();
  static const rt::Value& InvisibleButtonF();
  static const rt::Value& MakeTextButtonF();
  static const rt::Value& ListBoxTextF();
  static const rt::Value& ListBoxTextElementF();
  static const rt::Value& MakeBorderF();
  static const rt::Value& SmallBorderFakeF();
  static const rt::Value& TextF();
  static const rt::Value& SmallFrameF();
  static const rt::Value& SmallFrameFiltrF();
  static const rt::Value& SmallBorderF();
  static const rt::Value& FishkaF();
  static const rt::Value& MakeImageButtonF();
  static const rt::Value& ColorTextF();
  static const rt::Value& MakeBitmapF();
  static const rt::Value& MakeFormF();
  static const rt::Value& MakeSpriteButtonF();
  static const rt::Value& InputTextF();

  // Screen fit.
  // The logical width of each side margin beside the design frame, from the
  // recorded stage size (0 while none is recorded).
  static int getLeftFreeSpace();
  // Scaled to the design height and centred on the design frame; takes no pointer.
  static std::shared_ptr<rt::DisplayObject> resizeBG(std::shared_ptr<rt::DisplayObject> object);
  static std::shared_ptr<rt::DisplayObject> resizeBGDisplayObject(std::shared_ptr<rt::DisplayObject> object);
  // Scaled to 1136 units wide and centred; takes no pointer.
  static std::shared_ptr<rt::DisplayObject> resizePanel(std::shared_ptr<rt::DisplayObject> object);
  // At the design scale, centred on the design frame.
  static std::shared_ptr<rt::DisplayObject> centeringBG(std::shared_ptr<rt::DisplayObject> object);
  // The whole live stage in pixels, from the frame's origin.
  static rt::Rectangle getRectGame();
  // A bitmap of the object at its horizontal scale, placed at its bounds' corner.
  static std::shared_ptr<rt::Bitmap> rasterize(const std::shared_ptr<rt::DisplayObject>& object);
};
