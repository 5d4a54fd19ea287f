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
// Each factory reads its row through its row type below (GL::HeaderRow for
// Header, ...), which the tables' writers use as well; a layout table's row
// is that row followed by [field, index, visible]. A row may stop early: the
// missing cells read as the type's defaults.
//   rt::Array row = LayoutRow::Write(GL::BigFrameRow{.w = 530, .h = 290, .ring = "yellow1", .fill = "yellow"});
//   const auto frame = LayoutRow::Read<GL::BigFrameRow>(row);   // frame.w, frame.ring ...
//
// Header upper-cases a text caption in the row itself (layout tables are
// shared, so later builds see the capitals) with a Unicode case mapping.
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/GLRows.h"
#include "engine/core/LayoutRow.h"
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

  // The rows of the factories. Colours name effect colours ("yellow"); a
  // picture cell holds a class value (GL::Picture) or a display object.
  // Header, TextAlign and InvisibleButton rows are written below the app too
  // (engine/core/GLRows.h): their factory cell has no default.
  using HeaderRow = ::HeaderRow;
  using TextAlignRow = ::TextAlignRow;
  using InvisibleButtonRow = ::InvisibleButtonRow;
  // Coloured lines of text centred on w; x, y are not applied.
  struct ColorHeaderLeadingRow {
    rt::Value factory = ColorHeaderLeadingF();
    double w = 0, size = 0;
    rt::Value colours{};  // [colour, ...]: the first one colours the text
    std::string text{};
    rt::Value animators{};
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, size, colours, text, animators, x, y); }
  };
  // The cut-corner ring and panel, a large one.
  struct BigFrameRow {
    rt::Value factory = BigFrameF();
    double w = 0, h = 0;
    std::string ring{}, fill{};
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, ring, fill, x, y); }
  };
  // An image button with a caption, the caption moved by (dx, dy); it clicks.
  struct MakeImageButtonShiftRow {
    rt::Value factory = MakeImageButtonShiftF();
    double w = 0, h = 0;
    std::string caption{};  // "" for none
    int captionSize = 0;
    std::string colour{};
    rt::Value images{};  // [out, over, down]
    double x = 0, y = 0;
    int dx = 0, dy = 0;
    auto cells() { return std::tie(factory, w, h, caption, captionSize, colour, images, x, y, dx, dy); }
  };
  struct MakeImageCheckBoxRow {
    rt::Value factory = MakeImageCheckBoxF();
    double w = 0, h = 0;
    rt::Value images{};  // [unchecked, checked]
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, images, x, y); }
  };
  // A framed text button; `spare` is not read.
  struct MakeTextButtonRow {
    rt::Value factory = MakeTextButtonF();
    double w = 0, h = 0;
    std::string colour{};
    rt::Value spare{};
    double size = 0;
    std::string text{};
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, colour, spare, size, text, x, y); }
  };
  // A text list of `visibleItems` items of itemW x itemH with its two arrows;
  // `texts` is the list's items ([text, ...]) or null.
  struct ListBoxTextRow {
    rt::Value factory = ListBoxTextF();
    double itemW = 0, itemH = 0;
    std::string frameColour{}, textColour{};
    int visibleItems = 0;
    rt::Value texts{};
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, itemW, itemH, frameColour, textColour, visibleItems, texts, x, y); }
  };
  // One item of the text list; the list writes each item's text into `text`.
  struct ListBoxTextElementRow {
    rt::Value factory = ListBoxTextElementF();
    double w = 0, h = 0;
    std::string frameColour{};
    std::string text{};
    std::string textColour{};
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, frameColour, text, textColour, x, y); }
  };
  // The selected item's frame: the border picture stretched to w x h.
  struct MakeBorderRow {
    rt::Value factory = MakeBorderF();
    double w = 0, h = 0;
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, x, y); }
  };
  // The text list's frame, which draws nothing.
  struct SmallBorderFakeRow {
    rt::Value factory = SmallBorderFakeF();
    double w = 0, h = 0;
    std::string colour{};
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, colour, x, y); }
  };
  struct TextRow {
    rt::Value factory = TextF();
    double size = 0;
    std::string colour{};
    std::string text{};
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, size, colour, text, x, y); }
  };
  // The cut-corner ring and panel, a small one.
  struct SmallFrameRow {
    rt::Value factory = SmallFrameF();
    double w = 0, h = 0;
    std::string ring{}, fill{};
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, ring, fill, x, y); }
  };
  // The small frame with its panel's pattern at fillScale.
  struct SmallFrameFiltrRow {
    rt::Value factory = SmallFrameFiltrF();
    double w = 0, h = 0;
    std::string ring{}, fill{};
    double fillScale = 0;
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, ring, fill, fillScale, x, y); }
  };
  // The cut-corner ring alone.
  struct SmallBorderRow {
    rt::Value factory = SmallBorderF();
    double w = 0, h = 0;
    std::string colour{};
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, colour, x, y); }
  };
  // A w x h tile in a colour, its pattern at pScale.
  struct FishkaRow {
    rt::Value factory = FishkaF();
    double w = 0, h = 0;
    std::string colour{};
    double pScale = 0;
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, colour, pScale, x, y); }
  };
  // As MakeImageButtonShiftRow without the caption's shift.
  struct MakeImageButtonRow {
    rt::Value factory = MakeImageButtonF();
    double w = 0, h = 0;
    std::string caption{};
    int captionSize = 0;
    std::string colour{};
    rt::Value images{};  // [out, over, down]
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, caption, captionSize, colour, images, x, y); }
  };
  struct ColorTextRow {
    rt::Value factory = ColorTextF();
    double size = 0;
    rt::Value colours{};  // [colour, ...], in turn
    std::string text{};
    rt::Value animators{};
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, size, colours, text, animators, x, y); }
  };
  struct MakeBitmapRow {
    rt::Value factory = MakeBitmapF();
    rt::Value bitmap{};  // a class value or a bitmap
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, bitmap, x, y); }
  };
  struct MakeFormRow {
    rt::Value factory = MakeFormF();
    double w = 0, h = 0;
    std::string colour{};
    rt::Value sprite{};  // a wrapped display object
    double pScale = 0;
    auto cells() { return std::tie(factory, w, h, colour, sprite, pScale); }
  };
  // `spare` is not read.
  struct MakeSpriteButtonRow {
    rt::Value factory = MakeSpriteButtonF();
    double w = 0, h = 0;
    std::string colour{};
    rt::Value spare{};
    rt::Value sprite{};  // a wrapped display object
    std::string preset{};
    double pScale = 0;
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, colour, spare, sprite, preset, pScale, x, y); }
  };
  struct InputTextRow {
    rt::Value factory = InputTextF();
    double w = 0, h = 0;
    std::string ring{};
    std::string text{};
    rt::Value hsb{};  // the text colour [h, s, b]
    int maxChars = 0;
    double x = 0, y = 0;
    auto cells() { return std::tie(factory, w, h, ring, text, hsb, maxChars, x, y); }
  };

  // A row of a window's table: the row's cells, then the receiving-field
  // triple [field (null for none), 0, visible] that names where the window
  // keeps what the row builds. Factories never read the triple.
  template <class R>
  static rt::Array TableRow(const R& row, const char* field, bool visible = true) {
    rt::Array cells = LayoutRow::Write(row);
    cells->push(field ? rt::Value(field) : rt::Value());
    cells->push(0);
    cells->push(visible);
    return cells;
  }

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

  // The text list's parts: one item, the function (generator row, text) that
  // writes the text into the item's row, the selected item's frame and the
  // list's frame, which draws nothing.
  static std::shared_ptr<OButton> ListBoxTextElement(const Row& row);
  static const rt::Value& ListBoxTextElementP();
  static std::shared_ptr<rt::DisplayObject> MakeBorder(const Row& row);
  static std::shared_ptr<OBitmap> SmallBorderFake(const Row& row);

  // Factories no layout names.
  static std::shared_ptr<OBitmap> Text(const Row& row);
  static std::shared_ptr<OBitmap> SmallFrame(const Row& row);
  static std::shared_ptr<OBitmap> SmallFrameFiltr(const Row& row);
  static std::shared_ptr<OBitmap> SmallBorder(const Row& row);
  static std::shared_ptr<OBitmap> Fishka(const Row& row);
  static std::shared_ptr<OButton> MakeImageButton(const Row& row);  // no click
  // An OIObject of one text bitmap per non-space character, each where the
  // character stands in the whole laid-out text, colours in turn.
  static std::shared_ptr<OIObject> ColorText(const Row& row);
  // An opaque picture of the whole design frame (x, y raw).
  static std::shared_ptr<OBitmap> MakeBitmap(const Row& row);
  // The sprite filled into w x h as a sky-effect cell, standing back by the
  // sprite's own position.
  static std::shared_ptr<OBitmap> MakeForm(const Row& row);
  // A button showing a gel-rendered sprite over a w x h hit area; clicks.
  static std::shared_ptr<OButton> MakeSpriteButton(const Row& row);
  // A text input in a small ring: text field (w - 10) x (h - 10) at (5, 8),
  // font size h - 30, into the input's iText.
  static std::shared_ptr<OInput> InputText(const Row& row);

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
