/*
 * Turns layout rows into the game's texts, frames, buttons, lists and backgrounds. A maker reads
 * its row into a typed struct, fills an engine row with the font, spacing and colour preset, and
 * returns the finished object; the functions ending in F wrap the makers as values that a layout
 * table can carry. Makers that use colour presets call Register first, and all of them share the
 * current font. The last part fits art to the stage, around a design area of 800 x 600 units that
 * OGlobal::Scale() turns into pixels.
 */
#include "app/GL.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/AssetCatalogue.h"
#include "engine/core/LayoutRow.h"
#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffectPresets.h"
#include "engine/display/effects/OEffects.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "engine/interface/elements/OListBoxElement.h"
#include "engine/interface/elements/SButtonBitmap.h"
#include "engine/interface/elements/SCheckBoxBitmap.h"
#include "engine/utils/OSound.h"
#include "runtime/assets/Library.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/Utf8.h"

namespace {

using Row = rt::Array;
using LayoutRow::Read;
using LayoutRow::Write;

double Floor(double v) { return OGlobal::ScaleFloor(v); }

// A font here is a class whose instance is a sprite with a text field as its first child.
// ColorHeaderLeading looks for the field at exactly that place, so a font set through prFont must
// be built the same way or that header comes out without text.
rt::Value DefaultFont() {
  return rt::makeClass("OFontCoilrun", [](const std::vector<rt::Value>&) {
    auto holder = std::make_shared<OSprite>();
    auto field = std::make_shared<rt::TextField>();
    field->defaultTextFormat(rt::TextFormat(rt::Fonts::displayFamily, 12, 0x000000, true));
    holder->addChild(field);
    return OSprite::Wrap(holder);
  });
}

// Held in a function so that the default is built on first use. A font set later reaches only the
// texts built after it, because the makers read it while they fill their rows.
rt::Value& font() {
  static rt::Value f = DefaultFont();
  return f;
}

// A one-row layout table of a hit shape: the sprite row `shape` at (0, 0)
// bound to iHit, hidden.
rt::Value HitRow(rt::Value shape) {
  return LayoutRow::Write(OSprite::MakeRow{OSprite::MakeF(), rt::makeArray({std::move(shape)}), 0, 0},
                          {"iHit", 0, false});
}

// Plays the click on pointer-down while the button is enabled. Added after
// the button's own handling, so the press is reported first.
void AddClick(SButtonBitmap* button) {
  // The listener captures a plain pointer because it is attached to the button itself; a shared
  // pointer would make the button keep itself alive. Whether the button is enabled is asked at
  // each press, not when the listener is added.
  button->addEventListener(rt::MouseEvent::MOUSE_DOWN, [button](rt::Event&) {
    if (button->prEnabled()) OSound::PlaySound(GL::ClickSound());
  });
}

// A text bitmap of `text` centred in w x h at `size`, with the text
// parameters of `paramSize`, at (x, y).
std::shared_ptr<OBitmap> TextInBox(const rt::Value& text, double size, const std::string& colour,
                                   const std::string& preset, int spacing, double w, double h, double x, double y) {
  // The position is passed on as it comes, so the caller does the flooring, unlike AngleFrame
  // below, which floors its own.
  return ODisplay::OBitmapTextInRect(LayoutRow::Write(ODisplay::OBitmapTextInRectRow{
      ODisplay::OBitmapTextInRectF(), {GL::prFont(), size, spacing, text}, {"GEL", {colour, preset, 1}}, w, h, x, y}));
}

// The cut-corner ring and panel of the frames.
std::shared_ptr<OBitmap> AngleFrame(double w, double h, const std::string& ringColour, const std::string& fillColour,
                                    double x, double y, double cut, double ring, double fillScale) {
  // Only the panel takes fillScale; the ring stays at full strength whatever the caller passes.
  return ODisplay::OBitmapAngleFrame(LayoutRow::Write(ODisplay::OBitmapAngleFrameRow{
      ODisplay::OBitmapAngleFrameF(),
      {w, h, cut, ring, "GEL", {ringColour, "border", 1}, {fillColour, "spanel ns", fillScale}},
      Floor(x),
      Floor(y)}));
}

// Keeps one factory value per maker. The static belongs to the template instance, and every lambda
// has a type of its own, so each caller gets a separate factory that is built once and then
// returned by reference.
template <class F>
const rt::Value& Head(F make) {
  static const rt::Value f = OSprite::Factory(
      [make](const Row& row) -> std::shared_ptr<rt::DisplayObject> { return make(row); });
  return f;
}

}  // namespace

// Called at the head of the makers that need colours, so none of them depends on some start-up
// step having run before it.
void GL::Register() {
  // Both are cheap once done; the presets keep their own once-only mark.
  OEffectPresets::Register();
  // Texts that stand straight on the light walls: the dark brown of the
  // wood's grain with a pale halo, which reads at better than 6:1 there,
  // where the yellow letters do not reach 2:1.
  OEffects::RegisterColor("GEL", kBrownOnLight,
                          rt::makeRecord(
                              {{"iCH", 20}, {"iCS", 0.8}, {"iCB", 0.48}, {"iSS", 0.3}, {"iSB", 1}, {"iSH", 20}}));
  // Set only while no painter is there, so one installed earlier stays. HeaderF only wraps Header
  // and does not run it, so Register is not entered again from here.
  if (!SButtonBitmap::CaptionPainter().isFunction()) SButtonBitmap::CaptionPainter(HeaderF());
}

// One unit plus a seventieth of the size, rounded to the nearest whole: sizes below 35 get 1,
// sizes from 35 up to just under 105 get 2, and 105 gets 3.
int GL::LetterSpacing(double size) { return static_cast<int>(std::floor(1 + size / 70 + 0.5)); }

// Rounds the size to the nearest ten to name the preset: 44 gives "text 40" and 45 gives "text
// 50". With cap set, nothing goes above "text 90", so 120 gives "text 90"; without it, 120 gives
// "text 120".
std::string GL::Preset(double size, bool cap) {
  double n = std::floor(size / 10 + 0.5) * 10;
  if (cap) n = std::min(n, 90.0);
  return "text " + rt::numberToString(n);
}

std::string GL::UpperCase(const std::string& text) { return rt::utf8::upper(text); }

const rt::Value& GL::prFont() { return font(); }
void GL::prFont(rt::Value f) { font() = std::move(f); }

// The class for a member is made once and kept, so repeated calls return the same value. The art
// itself is created anew each time that class is constructed, which lets one picture appear in
// several places at once.
rt::Value GL::Picture(const std::string& member) {
  static std::map<std::string, rt::Value> classes;
  auto it = classes.find(member);
  if (it != classes.end()) return it->second;
  rt::Value c = rt::makeClass(member, [member](const std::vector<rt::Value>&) {
    return OSprite::Wrap(rt::Library::instance().create(AssetCatalogue::kLibrary, member));
  });
  classes.emplace(member, c);
  return c;
}

OSoundClass GL::ClickSound() { return {"Click", AssetCatalogue::soundFile("Click")}; }

// Draws one line of text in a box as wide as the row says and as high as the font size. A string
// is turned to capitals first; any other value is only converted to text and keeps its case.
std::shared_ptr<OBitmap> GL::Header(const Row& row) {
  Register();
  const auto header = Read<HeaderRow>(row);
  const double size = header.size;
  rt::Value text = header.text;
  if (text.isString()) {
    text = UpperCase(text.toString());
    // The capitals are written back, so the caller's own row changes: after "Play" it holds
    // "PLAY". Building from the same row again gives the same picture.
    LayoutRow::Set(row, &HeaderRow::text, text);
  } else {
    text = text.toString();
  }
  return TextInBox(text, size, header.colour, Preset(size), LetterSpacing(size), header.w, size, Floor(header.x),
                   Floor(header.y));
}

std::shared_ptr<OBitmap> GL::TextAlign(const Row& row) {
  Register();
  // The box height, not the font size, picks spacing and preset.
  const auto t = Read<TextAlignRow>(row);
  // For example, size 30 in a box 60 high takes spacing 2 and "text 60", where the font size alone
  // would give 1 and "text 30".
  const double h = t.h;
  return ODisplay::OBitmapTextAlign(
      LayoutRow::Write(ODisplay::OBitmapTextAlignRow{ODisplay::OBitmapTextAlignF(),
                                                     {prFont(), t.size, LetterSpacing(h), t.text},
                                                     t.hAlign,
                                                     t.vAlign,
                                                     {"GEL", {t.colour, Preset(h), 1}},
                                                     t.w,
                                                     h,
                                                     Floor(t.x),
                                                     Floor(t.y)}));
}

// Formats a text field made from the font, draws that field into a bitmap through the colour
// preset and centres the bitmap in the row's width. The result is an object holding the bitmap, so
// the row's animators act on the holder.
std::shared_ptr<OIObject> GL::ColorHeaderLeading(const Row& row) {
  Register();
  const auto header = Read<ColorHeaderLeadingRow>(row);
  const double w = header.w, size = header.size;
  const rt::Array colours = header.colours.array();
  // Only the first colour of the list is used, unlike ColorText, which goes through them in turn.
  const std::string colour = colours ? colours->get(0).toString() : "";
  auto sprite = ODisplay::SpriteLib(LayoutRow::Write(ODisplay::SpriteLibRow{{}, prFont()}));
  auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(sprite.get());
  auto* field = holder && holder->numChildren() > 0 ? dynamic_cast<rt::TextField*>(holder->getChildAt(0).get())
                                                    : nullptr;
  auto object = OIObject::Create<OIObject>(nullptr, header.animators);
  // A font without a text field gives an empty object rather than null, so callers can place the
  // result without a check.
  if (!field) return object;
  // Auto-sizing makes the field's width and height follow its text. Both are read further down as
  // the size of the bitmap, so the text and its format have to be set before that.
  field->autoSize(rt::TextField::AutoSize::Left);
  field->text(header.text);
  rt::TextFormat format = field->defaultTextFormat();
  format.size = size;
  format.align = rt::TextAlign::Center;
  // The face's own line height already keeps the lines apart: no negative
  // leading, which would set them over each other.
  format.leading = 0;
  format.letterSpacing = LetterSpacing(size);
  field->setTextFormat(format);
  // Wraps the sprite that was just formatted, not the font class, so the bitmap is drawn from this
  // very field with its text and spacing.
  const rt::Value spriteRow = LayoutRow::Write(ODisplay::SpriteLibRow{ODisplay::SpriteLibF(), OSprite::Wrap(sprite)});
  auto bitmap = ODisplay::OBitmapSpriteFillRect(
      LayoutRow::Write(ODisplay::OBitmapSpriteFillRectRow{ODisplay::OBitmapSpriteFillRectF(),
                                                          field->width(),
                                                          field->height(),
                                                          spriteRow,
                                                          {"GEL", {colour, "text 60", 1}},
                                                          0,
                                                          0}));
  object->addChild(bitmap);
  // The bitmap's width is known only once it is made, so the centring comes last. In a width of
  // 400, a bitmap 300 wide lands at 50; one 500 wide lands at -50 and hangs over both sides
  // equally.
  bitmap->prX(w / 2 - bitmap->prWidth() / 2);
  return object;
}

std::shared_ptr<OBitmap> GL::BigFrame(const Row& row) {
  Register();
  const auto f = Read<BigFrameRow>(row);
  // The corner cut is 16 and the ring 8 here, against 6 and 5 for the small frames.
  return AngleFrame(f.w, f.h, f.ring, f.fill, f.x, f.y, 16, 8, 1);
}

std::shared_ptr<OBitmap> GL::SmallFrame(const Row& row) {
  Register();
  const auto f = Read<SmallFrameRow>(row);
  return AngleFrame(f.w, f.h, f.ring, f.fill, f.x, f.y, 6, 5, 1);
}

std::shared_ptr<OBitmap> GL::SmallFrameFiltr(const Row& row) {
  Register();
  const auto f = Read<SmallFrameFiltrRow>(row);
  // Differs from SmallFrame only in that the row sets the strength of the panel's preset.
  return AngleFrame(f.w, f.h, f.ring, f.fill, f.x, f.y, 6, 5, f.fillScale);
}

std::shared_ptr<OBitmap> GL::SmallBorder(const Row& row) {
  Register();
  const auto b = Read<SmallBorderRow>(row);
  return ODisplay::OBitmapAngleBorder(LayoutRow::Write(ODisplay::OBitmapAngleBorderRow{
      ODisplay::OBitmapAngleBorderF(), b.w, b.h, 12, 6, {"GEL", {b.colour, "border", 1}}, Floor(b.x), Floor(b.y)}));
}

// Ignores the row and draws nothing, but still returns a real object. ListBoxText uses it to fill
// the frame's place in its table without a visible border.
std::shared_ptr<OBitmap> GL::SmallBorderFake(const Row&) { return std::make_shared<OBitmap>(); }

std::shared_ptr<OBitmap> GL::Text(const Row& row) {
  Register();
  const auto t = Read<TextRow>(row);
  const double size = t.size;
  return ODisplay::OBitmapText(LayoutRow::Write(ODisplay::OBitmapTextRow{ODisplay::OBitmapTextF(),
                                                                         {prFont(), size, LetterSpacing(size), t.text},
                                                                         {"GEL", {t.colour, Preset(size), 1}},
                                                                         Floor(t.x),
                                                                         Floor(t.y)}));
}

std::shared_ptr<OBitmap> GL::Fishka(const Row& row) {
  Register();
  const auto f = Read<FishkaRow>(row);
  // The rectangle carries no colour of its own; the row's colour goes in with the "cell" preset,
  // and pScale sets that preset's strength.
  const rt::Value tile = LayoutRow::Write(ODisplay::SpriteRectRow{ODisplay::SpriteRectF(), f.w, f.h});
  return ODisplay::OBitmapMake(LayoutRow::Write(
      ODisplay::OBitmapMakeRow{{}, tile, 1, {"PL", {f.colour, "cell", f.pScale}}, Floor(f.x), Floor(f.y)}));
}

namespace {
// An image button of a MakeImageButton or MakeImageButtonShift row.
template <class R>
std::shared_ptr<SButtonBitmap> ImageButton(const R& b, double dx, double dy) {
  // Without a list of images, all three picture slots receive empty values instead of the list
  // being read.
  const rt::Array images = b.images.array();
  auto image = [&](size_t i) { return images ? images->get(i) : rt::Value(); };
  auto button = OIObject::Create<SButtonBitmap>(b.w, b.h, image(0), image(1), image(2), b.caption, b.captionSize,
                                                b.colour, nullptr, dx, dy);
  button->Pos(b.x, b.y);
  return button;
}
}  // namespace

std::shared_ptr<OButton> GL::MakeImageButtonShift(const Row& row) {
  Register();
  const auto b = Read<MakeImageButtonShiftRow>(row);
  auto button = ImageButton(b, OGlobal::ScaleFloor(b.dx), b.dy);
  AddClick(button.get());
  return button;
}

// Unlike MakeImageButtonShift, this adds no click listener and passes a shift of zero.
std::shared_ptr<OButton> GL::MakeImageButton(const Row& row) {
  Register();
  return ImageButton(Read<MakeImageButtonRow>(row), 0, 0);
}

std::shared_ptr<OButton> GL::MakeImageCheckBox(const Row& row) {
  Register();
  const auto b = Read<MakeImageCheckBoxRow>(row);
  const rt::Array images = b.images.array();
  const rt::Value off = images ? images->get(0) : rt::Value(), on = images ? images->get(1) : rt::Value();
  // The check box has six picture slots, three for off and three for on. The row brings only two
  // pictures, so each one fills its three slots and the look changes only between off and on.
  auto box = OIObject::Create<SCheckBoxBitmap>(b.w, b.h, off, off, off, on, on, on);
  box->Pos(b.x, b.y);
  AddClick(box.get());
  return box;
}

// The button's table holds nothing but the hidden hit shape, so it takes presses without drawing
// anything. It uses no presets and therefore does not need Register.
std::shared_ptr<OButton> GL::InvisibleButton(const Row& row) {
  const auto b = Read<InvisibleButtonRow>(row);
  const double s = OGlobal::Scale();
  // The shape is sized in pixels while the row is in design units, hence the factor: 100 x 50 at a
  // scale of 1.5 gives 150 x 75.
  const rt::Value rect = LayoutRow::Write(ODisplay::SpriteRectRow{ODisplay::SpriteRectF(), b.w * s, b.h * s});
  auto button = OIObject::Create<OButton>(rt::makeArray({HitRow(rect)}), OAnimatorManager::iNullAnimators());
  button->Pos(Floor(b.x), Floor(b.y));
  // The button is built with the null animators and put into its visible and active state right
  // here.
  button->prVisible(true);
  button->prActive(true);
  return button;
}

std::shared_ptr<OButton> GL::MakeTextButton(const Row& row) {
  Register();
  const auto b = Read<MakeTextButtonRow>(row);
  const double w = b.w, h = b.h, size = b.size, s = OGlobal::Scale();
  const rt::Value colour = b.colour;
  // One colour serves the ring, the panel and the text. The corner cut grows with the height, so a
  // button 80 high has corners of 10. The text preset is not capped: size 120 takes "text 120".
  const rt::Value panel = LayoutRow::Write(
      ODisplay::OBitmapAngleFrameTextRow{ODisplay::OBitmapAngleFrameTextF(),
                                         {w, h, h / 8, 5, "GEL", {colour, "border", 1}, {colour, "spanel ns", 1}},
                                         {prFont(), size, LetterSpacing(size), b.text},
                                         {"GEL", {colour, Preset(size, false), 1}},
                                         0,
                                         0},
      {nullptr, 0, true});
  // The panel row above stays in design units, but this shape is in pixels, so its size and
  // corners are multiplied by the scale. Change both together, or the area that takes presses
  // drifts away from the picture.
  const rt::Value hit = LayoutRow::Write(
      ODisplay::SpriteRoundRectRow{ODisplay::SpriteRoundRectF(), w * s, h * s, 24 * s});
  auto button = OIObject::Create<OButton>(rt::makeArray({panel, HitRow(hit)}));
  button->Pos(Floor(b.x), Floor(b.y));
  return button;
}

// Draws every character as a bitmap of its own so that each can have its own colour. The whole
// text is laid out once beforehand, and the characters are put where that layout has them, which
// keeps the line's natural spacing.
std::shared_ptr<OIObject> GL::ColorText(const Row& row) {
  Register();
  const auto t = Read<ColorTextRow>(row);
  const double size = t.size;
  const int spacing = LetterSpacing(size);
  const std::string preset = Preset(size);
  const std::string& text = t.text;
  const rt::Array colours = t.colours.array();
  auto object = OIObject::Create<OIObject>(nullptr, t.animators);
  object->Pos(Floor(t.x), Floor(t.y));
  // This sprite serves only for measuring and is never added to the result. It must use the same
  // font, size and spacing as the single characters below, or their places would not fit their
  // shapes.
  auto sprite = ODisplay::SpriteText(LayoutRow::Write(ODisplay::SpriteTextRow{{}, {prFont(), size, spacing, text}}));
  auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(sprite.get());
  auto* field = holder && holder->numChildren() > 0 ? dynamic_cast<rt::TextField*>(holder->getChildAt(0).get())
                                                    : nullptr;
  // The check for an empty colour list also protects the remainder below, which would otherwise
  // divide by zero.
  if (!field || !colours || colours->size() == 0) return object;
  const rt::TextLayout& layout = field->layout();
  size_t k = 0;  // the colour's turn: spaces take none
  for (size_t at = 0, next = 0; at < text.size(); at = next) {
    // Steps by whole UTF-8 characters, because a letter may take several bytes. Both at and next
    // are byte positions in the text.
    next = rt::utf8::next(text, at);
    const std::string character = text.substr(at, next - at);
    if (character == " ") continue;
    const rt::TextPlace place = layout.characterPlace(at);
    // The count moves on only for drawn characters, since a space has already skipped to the next
    // round. With three colours, "AB CD" gives A the first, B the second, C the third and D the
    // first again.
    const rt::Value colour = colours->get(k++ % colours->size());
    object->addChild(
        ODisplay::OBitmapText(LayoutRow::Write(ODisplay::OBitmapTextRow{ODisplay::OBitmapTextF(),
                                                                        {prFont(), size, spacing, character},
                                                                        {"GEL", {colour, preset, 1}},
                                                                        place.x,
                                                                        place.y})));
  }
  return object;
}

// Stretches a picture over the full design area on an opaque black ground. Where no usable picture
// is found, the result is the plain black area, not null. The picture's proportions are not kept.
std::shared_ptr<OBitmap> GL::MakeBitmap(const Row& row) {
  const double s = OGlobal::Scale();
  // The area is 800 x 600 units in pixels, so 400 x 300 at a scale of 0.5. The lower limit of 1
  // keeps a tiny scale from asking for a bitmap without pixels.
  const int w = std::max(1, static_cast<int>(std::round(800 * s))),
            h = std::max(1, static_cast<int>(std::round(600 * s)));
  auto picture = rt::BitmapData::create(w, h, false, 0xFF000000);
  const auto m = Read<MakeBitmapRow>(row);
  const rt::Value& c = m.bitmap;
  // The row may give a class, which is constructed here, or a ready value. Either may turn out to
  // be bitmap data or a wrapped display object, and the latter is used only when it is a Bitmap.
  rt::Value made = c.isClass() && c.classRef() && c.classRef()->construct ? c.classRef()->construct({}) : c;
  std::shared_ptr<rt::BitmapData> source = made.object<rt::BitmapData>();
  if (!source)
    if (auto* b = dynamic_cast<rt::Bitmap*>(OSprite::Unwrap(made).get())) source = b->bitmapData();
  // Smoothed, with the edge pixels padded outwards: a plain stretch would
  // fade the frame's borders into the black beneath.
  if (source && !source->disposed() && source->width() > 0 && source->height() > 0) picture->paintStretched(*source);
  auto bitmap = std::make_shared<OBitmap>(std::make_shared<OBM>(picture, 0, 0, w, h));
  bitmap->Pos(m.x, m.y);
  return bitmap;
}

// Fills a rectangle's worth of the sprite with the row's colour. The sprite's own position is
// passed on negated, so that the offset it already has is taken back.
std::shared_ptr<OBitmap> GL::MakeForm(const Row& row) {
  Register();
  const auto f = Read<MakeFormRow>(row);
  const rt::Value& sprite = f.sprite;
  auto object = OSprite::Unwrap(sprite);
  double x = 0, y = 0;
  if (auto* d = dynamic_cast<IDisplayObject*>(object.get())) {
    x = d->prX();
    y = d->prY();
  } else if (object) {
    // A plain display object keeps its position in pixels, while the row below wants design units:
    // 30 pixels at a scale of 1.5 become 20. The branch above needs no division, as its position
    // is already logical.
    x = object->x() / OGlobal::Scale();
    y = object->y() / OGlobal::Scale();
  }
  const rt::Value spriteRow = LayoutRow::Write(ODisplay::SpriteLibRow{ODisplay::SpriteLibF(), sprite});
  return ODisplay::OBitmapSpriteFillRect(LayoutRow::Write(ODisplay::OBitmapSpriteFillRectRow{
      ODisplay::OBitmapSpriteFillRectF(), f.w, f.h, spriteRow, {"PL", {f.colour, "cell", f.pScale}}, -x, -y}));
}

std::shared_ptr<OButton> GL::MakeSpriteButton(const Row& row) {
  Register();
  const auto b = Read<MakeSpriteButtonRow>(row);
  const double w = b.w, h = b.h, s = OGlobal::Scale();
  // The row names the preset as well as the colour here; the other makers choose or work out the
  // preset themselves.
  const rt::Value spriteRow = LayoutRow::Write(ODisplay::SpriteLibRow{ODisplay::SpriteLibF(), b.sprite});
  const rt::Value picture = LayoutRow::Write(
      ODisplay::OBitmapSpriteFillRectRow{
          ODisplay::OBitmapSpriteFillRectF(), w, h, spriteRow, {"GEL", {b.colour, b.preset, b.pScale}}, 0, 0},
      {nullptr, 0, true});
  const rt::Value hit = LayoutRow::Write(ODisplay::SpriteRectRow{ODisplay::SpriteRectF(), w * s, h * s});
  auto button = OIObject::Create<OButton>(rt::makeArray({picture, HitRow(hit)}));
  button->Pos(Floor(b.x), Floor(b.y));
  button->addEventListener(rt::MouseEvent::MOUSE_DOWN, [](rt::Event&) { OSound::PlaySound(GL::ClickSound()); });
  return button;
}

std::shared_ptr<OInput> GL::InputText(const Row& row) {
  Register();
  const auto t = Read<InputTextRow>(row);
  const double w = t.w, h = t.h;
  const rt::Value ring = TableRow(SmallBorderRow{.w = w, .h = h, .colour = t.ring, .x = 0, .y = 0}, nullptr);
  // The field sits inside the ring, 10 smaller each way, and its text size is the height less 30:
  // a box 80 high has a field of 70 with text of 50. The height must therefore be above 30. The
  // field comes after the ring in the table and is bound to iText.
  const rt::Value field = LayoutRow::Write(OInterface::OInputTextFieldMakeRow{OInterface::OInputTextFieldMakeF(),
                                                                              w - 10, h - 10, prFont(), h - 30, 1,
                                                                              false, t.hsb, t.text, t.maxChars, 5, 8},
                                           {"iText", 0, true});
  auto input = OIObject::Create<OInput>(rt::makeArray({ring, field}));
  input->Pos(Floor(t.x), Floor(t.y));
  return input;
}

// Builds a list from a frame, two arrows, a sample row for the entries and one position per
// visible entry. The texts are handed over last, once the list exists with all its parts.
std::shared_ptr<OListBox> GL::ListBoxText(const Row& row) {
  Register();
  const auto l = Read<ListBoxTextRow>(row);
  const double iw = l.itemW, ih = l.itemH;
  const int n = l.visibleItems;
  // The extra 80 and 30 leave room for the arrows and the margins. Four entries of 300 x 60 make a
  // list of 380 x 270, with the up arrow at (330, 20) and the down arrow at (330, 170).
  const double W = iw + 80, H = ih * n + 30;
  auto arrow = [&](const char* member, double y, const char* field) {
    const rt::Value picture = Picture(member);
    return TableRow(MakeImageButtonShiftRow{.w = 100,
                                            .h = 100,
                                            .caption = "",
                                            .captionSize = 45,
                                            .colour = "yellow",
                                            .images = rt::makeArray({picture, picture, picture}),
                                            .x = W - 50,
                                            .y = y,
                                            .dx = 0,
                                            .dy = 0},
                    field);
  };
  const rt::Array frame = TableRow(SmallBorderFakeRow{.w = W, .h = H, .colour = l.frameColour, .x = 0, .y = 0},
                                   nullptr);
  const rt::Value rows = rt::makeArray({frame, arrow("ListBoxUp", 20, "iUp"), arrow("ListBoxDown", H - 100, "iDown")});
  // A sample row for one entry. Its "w" is only a placeholder, which ListBoxTextElementP, passed
  // along with it, replaces by a real text.
  const rt::Value generator = Write(ListBoxTextElementRow{
      .w = iw, .h = ih, .frameColour = l.frameColour, .text = "w", .textColour = l.textColour, .x = 0, .y = 0});
  rt::Array slots = rt::makeArray();
  // With entries 60 high the positions run 15, 75, 135 and so on. The starting 15 is half of the
  // 30 added to the height, so the margins above and below are equal.
  for (int k = 0; k < n; ++k) slots->push(rt::makeArray({15, 15 + k * ih}));
  auto list = OIObject::Create<OListBox>(rows, generator, ListBoxTextElementP(), slots);
  list->prLBParams(l.texts);
  list->Pos(Floor(l.x), Floor(l.y));
  return list;
}

// The text takes half the entry's height but never less than 30: a height of 80 gives 40, and a
// height of 50 gives 30. It is listed after the frame, and the hit shape covers the entry's full
// size.
std::shared_ptr<OButton> GL::ListBoxTextElement(const Row& row) {
  Register();
  const auto e = Read<ListBoxTextElementRow>(row);
  const double w = e.w, h = e.h, s = OGlobal::Scale();
  // One size for every name, small enough that the longest keeps clear of the
  // highlight frame around it.
  const double size = std::max(h * 0.5, 30.0);
  const rt::Value frame = TableRow(MakeBorderRow{.w = w, .h = h, .x = 0, .y = 0}, nullptr, false);
  const rt::Value text = LayoutRow::Write(ODisplay::OBitmapTextInRectRow{ODisplay::OBitmapTextInRectF(),
                                                                         {prFont(), size, LetterSpacing(size), e.text},
                                                                         {"GEL",
                                                                          {e.textColour, Preset(size, false), 1}},
                                                                         w,
                                                                         h,
                                                                         0,
                                                                         0},
                                          {nullptr, 0, true});
  const rt::Value hit = HitRow(
      LayoutRow::Write(ODisplay::SpriteRoundRectRow{ODisplay::SpriteRoundRectF(), w * s, h * s, 12 * s}));
  auto item = OIObject::Create<OListBoxElement>(rt::makeArray({frame, text, hit}));
  item->Pos(Floor(e.x), Floor(e.y));
  return item;
}

// Expects an entry's row and its new text, and writes the text into that row in place. A call with
// fewer arguments, or whose first one is not an array, changes nothing, and the returned value is
// empty either way.
const rt::Value& GL::ListBoxTextElementP() {
  static const rt::Value f = rt::makeFunction([](const std::vector<rt::Value>& args) {
    if (args.size() >= 2 && args[0].isArray()) LayoutRow::Set(args[0].array(), &ListBoxTextElementRow::text, args[1]);
    return rt::Value();
  });
  return f;
}

// The art is stretched inside a holder, so the holder's own scale stays untouched. When the art
// cannot be made, the holder comes back empty instead of null.
std::shared_ptr<rt::DisplayObject> GL::MakeBorder(const Row& row) {
  const double s = OGlobal::Scale();
  auto holder = std::make_shared<OSprite>();
  const auto b = Read<MakeBorderRow>(row);
  if (auto art = OSprite::Unwrap(Picture("BorderItem").classRef()->construct({}))) {
    art->width(b.w * s);
    art->height(b.h * s);
    holder->addChild(art);
  }
  return holder;
}

// Each of these accessors must write out its own lambda. Passing the makers as function pointers
// would give those with the same signature one shared type, and so one shared static in Head,
// which would return the first maker's factory for all of them.
const rt::Value& GL::HeaderF() {
  return Head([](const Row& r) { return Header(r); });
}
const rt::Value& GL::TextAlignF() {
  return Head([](const Row& r) { return TextAlign(r); });
}
const rt::Value& GL::ColorHeaderLeadingF() {
  return Head([](const Row& r) { return ColorHeaderLeading(r); });
}
const rt::Value& GL::BigFrameF() {
  return Head([](const Row& r) { return BigFrame(r); });
}
const rt::Value& GL::MakeImageButtonShiftF() {
  return Head([](const Row& r) { return MakeImageButtonShift(r); });
}
const rt::Value& GL::MakeImageCheckBoxF() {
  return Head([](const Row& r) { return MakeImageCheckBox(r); });
}
const rt::Value& GL::InvisibleButtonF() {
  return Head([](const Row& r) { return InvisibleButton(r); });
}
const rt::Value& GL::MakeTextButtonF() {
  return Head([](const Row& r) { return MakeTextButton(r); });
}
const rt::Value& GL::ListBoxTextF() {
  return Head([](const Row& r) { return ListBoxText(r); });
}
const rt::Value& GL::ListBoxTextElementF() {
  return Head([](const Row& r) { return ListBoxTextElement(r); });
}
const rt::Value& GL::MakeBorderF() {
  return Head([](const Row& r) { return MakeBorder(r); });
}
const rt::Value& GL::SmallBorderFakeF() {
  return Head([](const Row& r) { return SmallBorderFake(r); });
}
const rt::Value& GL::TextF() {
  return Head([](const Row& r) { return Text(r); });
}
const rt::Value& GL::SmallFrameF() {
  return Head([](const Row& r) { return SmallFrame(r); });
}
const rt::Value& GL::SmallFrameFiltrF() {
  return Head([](const Row& r) { return SmallFrameFiltr(r); });
}
const rt::Value& GL::SmallBorderF() {
  return Head([](const Row& r) { return SmallBorder(r); });
}
const rt::Value& GL::FishkaF() {
  return Head([](const Row& r) { return Fishka(r); });
}
const rt::Value& GL::MakeImageButtonF() {
  return Head([](const Row& r) { return MakeImageButton(r); });
}
const rt::Value& GL::ColorTextF() {
  return Head([](const Row& r) { return ColorText(r); });
}
const rt::Value& GL::MakeBitmapF() {
  return Head([](const Row& r) { return MakeBitmap(r); });
}
const rt::Value& GL::MakeFormF() {
  return Head([](const Row& r) { return MakeForm(r); });
}
const rt::Value& GL::MakeSpriteButtonF() {
  return Head([](const Row& r) { return MakeSpriteButton(r); });
}
const rt::Value& GL::InputTextF() {
  return Head([](const Row& r) { return InputText(r); });
}

// Screen fit.

int GL::getLeftFreeSpace() {
  // Gives the free strip left of the centred design area, in design units. A stage of 1136 x 640
  // is bound by its height: the scale is 640 / 600, the area about 853 pixels wide, the margin 141
  // pixels, and the result 132. At 4:3 or narrower the width decides and the margin is 0.
  const double w = stageWidth, h = stageHeight;
  if (w <= 0 || h <= 0) return 0;
  const double s = w / h <= 4.0 / 3.0 ? w / 800 : h / 600;
  const double margin = std::trunc((w - 800 * s) / 2);
  return static_cast<int>(std::trunc(margin / s));
}

namespace {
// Pixel position through the logical setter where the object has one.
void PlacePixels(rt::DisplayObject& object, double x, double y) {
  if (auto* d = dynamic_cast<IDisplayObject*>(&object)) {
    const double s = OGlobal::Scale();
    d->Pos(x / s, y / s);
  } else {
    object.x(x);
    object.y(y);
  }
}

// Sets the scale, centres the object across the design area with its top at 0, and switches its
// mouse handling off, children included, so that it takes no presses.
std::shared_ptr<rt::DisplayObject> Fit(std::shared_ptr<rt::DisplayObject> object, double k) {
  if (!object) return object;
  object->scaleX(k);
  object->scaleY(k);
  // The width is read after scaling because it changes with the scale. At a scale of 1, an object
  // 1136 wide lands at -168 and sticks out equally on both sides of the 800.
  PlacePixels(*object, -(object->width() - 800 * OGlobal::Scale()) / 2, 0);
  object->mouseEnabled(false);
  if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(object.get())) c->mouseChildren(false);
  return object;
}

// The factor that makes `size` pixels `target` pixels; 1 for an empty object.
double Factor(double target, double size) { return size > 0 ? target / size : 1; }
}  // namespace

// Scales by height, so the art fills 600 units from top to bottom and its width follows. The
// object must arrive at scale 1: the factor comes from its present height but is set as the whole
// scale. Art 1200 high at a game scale of 1 gets 0.5.
std::shared_ptr<rt::DisplayObject> GL::resizeBG(std::shared_ptr<rt::DisplayObject> object) {
  if (!object) return object;
  return Fit(object, Factor(OGlobal::Scale() * 600, object->height()));
}

std::shared_ptr<rt::DisplayObject> GL::resizeBGDisplayObject(std::shared_ptr<rt::DisplayObject> object) {
  return resizeBG(std::move(object));
}

// Scales by width instead, to 1136 units, and lets the height follow. As with resizeBG, the object
// must arrive at scale 1.
std::shared_ptr<rt::DisplayObject> GL::resizePanel(std::shared_ptr<rt::DisplayObject> object) {
  if (!object) return object;
  return Fit(object, Factor(OGlobal::Scale() * 1136, object->width()));
}

// Applies the game's scale without fitting the art to any size, then centres it both ways; larger
// art gets a negative position. Mouse handling is left as it was, unlike in the resize functions.
std::shared_ptr<rt::DisplayObject> GL::centeringBG(std::shared_ptr<rt::DisplayObject> object) {
  if (!object) return object;
  const double s = OGlobal::Scale();
  object->scaleX(s);
  object->scaleY(s);
  PlacePixels(*object, (800 * s - object->width()) / 2, (600 * s - object->height()) / 2);
  return object;
}

// The whole stage in pixels, measured from the left edge of the centred design area, so x is
// negative by the width of the left margin. Without a stage the size is zero.
rt::Rectangle GL::getRectGame() {
  const rt::Stage* stage = OGlobal::prStage();
  const double w = stage ? stage->stageWidth() : 0, h = stage ? stage->stageHeight() : 0;
  return {std::trunc(-(w - 800 * OGlobal::Scale()) / 2), 0, w, h};
}

std::shared_ptr<rt::Bitmap> GL::rasterize(const std::shared_ptr<rt::DisplayObject>& object) {
  // The bounds are taken in the object's own space, before its scale, which is why the scale is
  // applied by hand below. The object must not be null, and its horizontal scale is used both
  // ways, so it has to be scaled evenly.
  const rt::Rectangle b = object->getBounds(object.get());
  const double k = object->scaleX();
  // At least one pixel each way: an empty object still makes a bitmap.
  const int w = std::max(1, static_cast<int>(std::trunc(b.width * k)));
  const int h = std::max(1, static_cast<int>(std::trunc(b.height * k)));
  auto picture = rt::BitmapData::create(w, h, true, 0);
  rt::Matrix m;
  // The shift must come before the scaling, as it is in unscaled units. With bounds starting at
  // -10 and a scale of 2, the left edge goes to 0 and the object's origin to 20; the other way
  // round, part of the drawing would fall outside the bitmap.
  m.translate(-b.x, -b.y);
  m.scale(k, k);
  picture->draw(*object, m);
  auto bitmap = std::make_shared<rt::Bitmap>(picture);
  bitmap->x(b.x);
  bitmap->y(b.y);
  return bitmap;
}
