/*
 * Covers the colour conversions and the makers that turn layout rows into sprites and bitmaps. A
 * maker test writes a row with LayoutRow::Write, hands it to an ODisplay function or to
 * OSprite::CallRow, and measures the object that comes back. Rows can nest: a shape's row is
 * itself a field of the row that aligns, scales or renders it. Sprites are checked through their
 * own position and bounds, whereas bitmaps are checked mostly through logical values such as prX
 * and prWidth, because their pixel size also includes the margin of their effects.
 */
#include "engine/display/ODisplay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../EngineFixture.h"
#include "DisplayTestKit.h"
#include "engine/display/effects/OEffectPresets.h"
#include "engine/display/effects/OEffects.h"

// Channels are truncated, not rounded. For hue 45, saturation 0.1 and brightness 0.97, red is
// 247.35, cut to F7, blue is 0.9 of that, 222.6, cut to DE, and green lies three quarters of the
// way up between them, 241.2, cut to F1. Whole turns such as 720 and -360 equal hue 0, but -30
// gives black instead of wrapping to 330.
TEST(ODisplayColour, HSBToRGB) {
  const struct {
    double h, s, b;
    uint32_t rgb;
  } cases[] = {
      {60, 0.6, 0.99, 0xFCFC64},  // channels cut from 252.45 and 100.98
      {0, 0.5, 1, 0xFF7F7F},
      {360, 0.5, 1, 0xFF7F7F},
      {720, 0.5, 1, 0xFF7F7F},
      {120, 2, 1, 0x00FF00},
      {120, 1, 1, 0x00FF00},
      {0, 0, 0.97, 0xF7F7F7},
      {200, 0, 0.97, 0xF7F7F7},
      {-30, 1, 1, 0x000000},
      {-360, 0.5, 1, 0xFF7F7F},
      {240, 0.3, 0.99, 0xB0B0FC},
      {300, 1, 2, 0xFF00FF},
      {45, 0.1, 0.97, 0xF7F1DE},
      // Negative or undefined input gives no stray bits in other channels.
      {0, 0.5, -1, 0x000000},
      {0, -1, 1, 0xFFFFFF},
      {0, 0, -0.5, 0x000000},
      {NAN, 0.5, 1, 0x000000},
      {60, NAN, 1, 0x00FF00},
      {60, 0.5, NAN, 0x000000},
      {HUGE_VAL, 1, 1, 0x000000},
      {60, -HUGE_VAL, 1, 0x00FFFF},
      {60, 0.5, -HUGE_VAL, 0x000000},
  };
  for (const auto& c : cases) EXPECT_EQ(ODisplay::HSBToRGB(c.h, c.s, c.b), c.rgb) << c.h << ", " << c.s << ", " << c.b;
}

// Alpha is held to 0..1 and then truncated: 0.5 x 255 is 127.5, which gives 7F, while NaN counts
// as 0. The colour channels are not multiplied by alpha, so a fully clear colour still keeps its
// FCFCFC.
TEST(ODisplayColour, HSBAToRGBA) {
  const struct {
    double h, s, b, a;
    uint32_t argb;
  } cases[] = {
      {0, 0.9, 0.6, 1, 0xFF990F0F}, {60, 0.6, 0.99, 0.5, 0x7FFCFC64}, {0, 0, 0.99, 0, 0x00FCFCFC},
      {0, 0, 1, 2, 0xFFFFFFFF},     {0, 0, 1, -1, 0x00FFFFFF},        {0, 0, 1, NAN, 0x00FFFFFF},
  };
  for (const auto& c : cases) EXPECT_EQ(ODisplay::HSBAToRGBA(c.h, c.s, c.b, c.a), c.argb) << c.a;
}

namespace {

// Shared ground for the maker tests. The constructor registers the effect presets before a test
// body runs, so that a look can be given by name, as in "yellow" with "text 30".
class Makers : public EngineFixture {
 protected:
  Makers() {
    OEffectPresets::Register();
    OGlobal::LocalCacheEnabled(false);
  }
  // Returns the row that describes a rectangle, not a display object, so it can be nested in
  // another maker's row.
  static rt::Value Rect(double w, double h) {
    return LayoutRow::Write(ODisplay::SpriteRectRow{ODisplay::SpriteRectF(), w, h});
  }
  // Measures the object in the space of a temporary parent, so its own position and scale count in
  // the result. The object becomes a child of that parent.
  static rt::Rectangle Bounds(const ODisplay::Object& o) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(o);
    return o->getBounds(holder.get());
  }
};

}  // namespace

// Code 0 keeps the near edge, 1 centres and 2 goes to the far edge. For a 20 by 10 shape in a 100
// by 40 box the free space is 80 by 30, hence 40 and 15 at the centre. Unknown codes such as 3 and
// -1 act as 0.
TEST_F(Makers, AlignByCode) {
  const struct {
    int h, v;
    double x, y;
  } cases[] = {{0, 0, 0, 0}, {1, 1, 40, 15}, {2, 2, 80, 30}, {3, -1, 0, 0}, {2, 1, 80, 15}};
  for (const auto& c : cases) {
    auto s = ODisplay::SpriteAlign(LayoutRow::Write(ODisplay::SpriteAlignRow{{}, Rect(20, 10), 1, c.h, c.v, 100, 40}));
    EXPECT_DOUBLE_EQ(s->x(), c.x) << c.h;
    EXPECT_DOUBLE_EQ(s->y(), c.y) << c.v;
  }
}

// At scale 2 the shape measures 120 by 40 in a box of 100 by 20. The free space is then -20 both
// ways, and half of it puts the shape 10 beyond the box on each side.
TEST_F(Makers, InRectCentresEvenWhenTheShapeIsLarger) {
  auto s = ODisplay::SpriteInRect(LayoutRow::Write(ODisplay::SpriteInRectRow{{}, Rect(60, 20), 2, 100, 20}));
  EXPECT_DOUBLE_EQ(s->scaleX(), 2);
  EXPECT_DOUBLE_EQ(s->x(), -10);
  EXPECT_DOUBLE_EQ(s->y(), -10);
}

// The ratios are 100 / 200 and 50 / 200, and the larger one is used. The picture becomes 100 by
// 100, covers the box completely and overhangs its height by 25 at the top and at the bottom.
TEST_F(Makers, FillRectScalesTheLongerSideToTheBox) {
  auto s = ODisplay::SpriteFillRect(LayoutRow::Write(ODisplay::SpriteFillRectRow{{}, Rect(200, 200), 100, 50}));
  EXPECT_DOUBLE_EQ(s->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(s->x(), 0);
  EXPECT_DOUBLE_EQ(s->y(), -25);
}

TEST_F(Makers, ShapesFillTheirOutlines) {
  const struct {
    rt::Value row;
    double px, py;
    bool filled;
  } cases[] = {
      {LayoutRow::Write(ODisplay::SpriteAngleRectRow{ODisplay::SpriteAngleRectF(), 40, 40, 10}), 1, 1, false},
      {LayoutRow::Write(ODisplay::SpriteAngleRectRow{ODisplay::SpriteAngleRectF(), 40, 40, 10}), 20, 1, true},
      {LayoutRow::Write(ODisplay::SpriteRoundRectRow{ODisplay::SpriteRoundRectF(), 40, 40, 20}), 1, 1, false},
      {LayoutRow::Write(ODisplay::SpriteRoundRectRow{ODisplay::SpriteRoundRectF(), 40, 40, 20}), 20, 20, true},
      {LayoutRow::Write(ODisplay::SpriteRoundBorderRow{ODisplay::SpriteRoundBorderF(), 40, 40, 10, 4}), 20, 2, true},
      {LayoutRow::Write(ODisplay::SpriteRoundBorderRow{ODisplay::SpriteRoundBorderF(), 40, 40, 10, 4}), 20, 20, false},
      {LayoutRow::Write(ODisplay::SpriteAngleBorderRow{ODisplay::SpriteAngleBorderF(), 40, 40, 10, 4}), 20, 2, true},
      {LayoutRow::Write(ODisplay::SpriteAngleBorderRow{ODisplay::SpriteAngleBorderF(), 40, 40, 10, 4}), 20, 20, false},
      {LayoutRow::Write(ODisplay::SpriteXBorderRow{ODisplay::SpriteXBorderF(), 40, 40, 5, 2}), 20, 5, true},
      {LayoutRow::Write(ODisplay::SpriteXBorderRow{ODisplay::SpriteXBorderF(), 40, 40, 5, 2}), 20, 20, false},
  };
  for (const auto& c : cases) {
    auto shape = OSprite::CallRow(c.row);
    // The third argument asks for a test against the drawn shape. Against the bounding box, the
    // cut corners and the hollow middles would count as hits too.
    EXPECT_EQ(shape->hitTestPoint(c.px, c.py, true), c.filled) << c.px << ", " << c.py;
  }
}

// The text may be a number: 42 is shown as "42". TextRect must agree with the width of the field
// that the sprite really holds, since layout relies on the measured size.
TEST_F(Makers, TextSpriteSetsSizeAndSpacingOnTheFontsField) {
  auto font = ODisplay::SpriteText(LayoutRow::Write(ODisplay::SpriteTextRow{{}, {TestFont(), 30, 2, 42}}));
  // The field is the first child of the font's sprite. The pointer does not own it, so the sprite
  // has to outlive its use.
  auto* field = dynamic_cast<rt::TextField*>(dynamic_cast<rt::Sprite*>(font.get())->getChildAt(0).get());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "42");
  EXPECT_EQ(field->getTextFormat().size, 30);
  EXPECT_EQ(field->getTextFormat().letterSpacing, 2);
  const auto rect = ODisplay::TextRect(TestFont(), 30, 2, 42);
  ASSERT_TRUE(rect);
  EXPECT_DOUBLE_EQ(rect->width, field->width());

  // A font class whose sprite holds no text field. The sprite maker answers with null and the
  // measurement with an empty optional, but the bitmap maker still returns a bitmap, as wide as
  // that of a 0 by 0 rectangle with the same look.
  const rt::Value noField = rt::makeClass("Empty", [](const std::vector<rt::Value>&) {
    return OSprite::Wrap(std::make_shared<rt::Sprite>());
  });
  EXPECT_EQ(ODisplay::SpriteText(LayoutRow::Write(ODisplay::SpriteTextRow{{}, {noField, 30, 0, "x"}})), nullptr);
  EXPECT_FALSE(ODisplay::TextRect(noField, 30, 0, "x"));
  const ODisplay::Look look{"GEL", {"yellow", "text 30", 1}};
  EXPECT_EQ(ODisplay::OBitmapTextInRect(
                LayoutRow::Write(ODisplay::OBitmapTextInRectRow{{}, {noField, 30, 0, "x"}, look, 100, 30, 0, 0}))
                ->bitmapData()
                ->width(),
            ODisplay::OBitmapMake(LayoutRow::Write(ODisplay::OBitmapMakeRow{{}, Rect(0, 0), 1, look, 0, 0}))
                ->bitmapData()
                ->width());
}

// The sprite and the bitmap are made from the same text and box, so the bitmap's logical width
// must equal the sprite's bounds even though its raster is drawn at scale 1.2 with effects around
// it.
TEST_F(Makers, HeaderTextIsCentredAsItsFieldBox) {
  OGlobal::ClearScale(1.2);
  auto text = OSprite::CallRow(LayoutRow::Write(
      ODisplay::SpriteTextInRectRow{ODisplay::SpriteTextInRectF(), {TestFont(), 40, 0, "Play"}, 300, 40}));
  const rt::Rectangle b = Bounds(text);
  EXPECT_NEAR(text->x(), (300 - b.width) / 2, 1e-9);
  auto bitmap = ODisplay::OBitmapTextInRect(
      LayoutRow::Write(ODisplay::OBitmapTextInRectRow{ODisplay::OBitmapTextInRectF(),
                                                      {TestFont(), 40, 0, "Play"},
                                                      {"GEL", {"yellow", "text 40", 1}},
                                                      300,
                                                      40,
                                                      100,
                                                      50},
                       {"iText", 0, true}));
  EXPECT_NEAR(bitmap->prWidth(), b.width, 1e-6);
  EXPECT_DOUBLE_EQ(bitmap->prX(), 100);
  // The bitmap's top-left corner lies on a whole pixel.
  EXPECT_DOUBLE_EQ(bitmap->x(), std::floor(bitmap->x()));
}

// The inner row stands at 0, 0, so the 350 and 320 can come only from the outer row. The cast
// matters because the logical position belongs to OSprite and not to the general display object.
TEST_F(Makers, IDisplayObjectMakePlacesTheInnerObject) {
  const rt::Value inner = LayoutRow::Write(OSprite::MakeRow{OSprite::MakeF(), rt::makeArray({Rect(5, 5)}), 0, 0});
  auto object = ODisplay::IDisplayObjectMake(
      LayoutRow::Write(ODisplay::IDisplayObjectMakeRow{{}, inner, 350, 320}, {"iCount", 0, true}));
  auto* placed = dynamic_cast<OSprite*>(object.get());
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->prX(), 350);
  EXPECT_EQ(placed->prY(), 320);
}

// A later record lands where it would stand as a bitmap of its own, and what
// falls outside the first record's bitmap is cut off.
TEST_F(Makers, CompositeDrawsLaterRecordsIntoTheFirst) {
  auto record = [](double w, double h, const char* colour, double x, double y) {
    return LayoutRow::Write(ODisplay::OBitmapMakeRow{{}, Rect(w, h), 1, {"GEL", {colour, "spanel ns", 1}}, x, y});
  };
  // The first record spans 10 to 70 across and becomes the canvas. The second lies within it,
  // while the third starts at 200 and must neither show nor widen the canvas.
  auto canvas = ODisplay::OBitmapList(LayoutRow::Write(
      ODisplay::OBitmapListRow{{},
                               rt::makeArray({record(60, 40, "blue", 10, 10), record(10, 10, "red", 40.5, 30),
                                              record(10, 10, "red", 200, 10)})}));
  auto alone = ODisplay::OBitmapMake(record(10, 10, "red", 40.5, 30));
  // Both bitmaps start on whole pixels, so their difference is the exact place of the small one
  // inside the canvas and the casts lose nothing.
  const int dx = static_cast<int>(alone->x() - canvas->x()), dy = static_cast<int>(alone->y() - canvas->y());
  const auto& single = alone->bitmapData();
  // The centre is compared because the small bitmap's margin and edges may be translucent, and
  // there the blue beneath would change the colour.
  const int cx = single->width() / 2, cy = single->height() / 2;
  EXPECT_EQ(canvas->bitmapData()->getPixel32(dx + cx, dy + cy), single->getPixel32(cx, cy));
  EXPECT_DOUBLE_EQ(canvas->prWidth(), 60);
  EXPECT_DOUBLE_EQ(canvas->prX(), 10);
}

TEST_F(Makers, RoundFrameTextWithoutThicknessDrawsNoRing) {
  auto row = [](double t) {
    return LayoutRow::Write(
        ODisplay::OBitmapRoundFrameTextRow{{},
                                           {150, 60, 10, t, "GEL", {"red", "border", 1}, {"blue", "spanel ns", 1}},
                                           {TestFont(), 30, 0, "OK"},
                                           {"GEL", {"yellow", "text 30", 1}},
                                           0,
                                           0});
  };
  // With t = 0 the fill of the whole box is the canvas: the canvas is the fill's size.
  auto thin = ODisplay::OBitmapRoundFrameText(row(0));
  EXPECT_DOUBLE_EQ(thin->prWidth(), 150);
  auto ringed = ODisplay::OBitmapRoundFrameText(row(5));
  EXPECT_DOUBLE_EQ(ringed->prWidth(), 150);  // the ring is the canvas
  // The logical width is 150 in both cases and cannot show which part became the canvas. The
  // raster widths can, as the fill and the ring have different looks with different margins.
  EXPECT_NE(thin->bitmapData()->width(), ringed->bitmapData()->width());
}

// The coming-soon window's button: the fill's canvas reaches beyond the ring's margin.
TEST_F(Makers, AngleFrameTextKeepsTheWholeRing) {
  auto button = ODisplay::OBitmapAngleFrameText(LayoutRow::Write(
      ODisplay::OBitmapAngleFrameTextRow{{},
                                         {150, 60, 7.5, 5, "GEL", {"yellow", "border", 1}, {"blue", "spanel ns", 1}},
                                         {TestFont(), 30, 0, "Soon"},
                                         {"GEL", {"yellow", "text 30", 1}},
                                         325,
                                         400}));
  // The fill lies inside the ring, so it is narrower by the thickness on both sides: 150 - 2 x 5 =
  // 140. A ring drawn into this canvas is cut wherever it passes the fill's margin.
  EXPECT_DOUBLE_EQ(button->prWidth(), 140);  // the fill comes first
  const auto& bm = button->bitmapData();
  // The canvas is 16 units beyond the fill, 11 beyond the ring: its outer two columns stay clear.
  for (int y = 0; y < bm->height(); ++y) ASSERT_EQ(bm->getPixel32(0, y) >> 24, 0u) << y;
}

TEST_F(Makers, ATextWiderThanItsBoxIsSetSmallerKeepingItsCentreAndBaseline) {
  auto fieldOf = [](const ODisplay::Object& o) {
    return dynamic_cast<rt::TextField*>(dynamic_cast<rt::Sprite*>(o.get())->getChildAt(0).get());
  };
  // Centred (in rect) and the three alignments: the box edge or middle and
  // the baseline stay where the full-size text has them.
  auto full = OSprite::CallRow(LayoutRow::Write(
      ODisplay::SpriteTextInRectRow{ODisplay::SpriteTextInRectF(), {TestFont(), 40, 2, "MORE GAMES"}, 2000, 40}));
  const rt::Rectangle fb = Bounds(full);
  // The baseline is added up from the sprite, the field inside it, the field's inner gutter and
  // the first line's ascent, since fitting may change several of these at once.
  const double fullBaseline = full->y() + fieldOf(full)->y() + rt::TextField::GUTTER +
                              fieldOf(full)->layout().baseline();
  auto fitted = OSprite::CallRow(LayoutRow::Write(
      ODisplay::SpriteTextInRectRow{ODisplay::SpriteTextInRectF(), {TestFont(), 40, 2, "MORE GAMES"}, 120, 40}));
  auto* field = fieldOf(fitted);
  const rt::Rectangle b = Bounds(fitted);
  EXPECT_LE(b.width, 120 + 1e-6);
  // The lower bound guards against shrinking far more than the box demands.
  EXPECT_GT(b.width, 110);
  EXPECT_LT(field->getTextFormat().size, 40);
  EXPECT_LT(field->getTextFormat().letterSpacing, 2);
  EXPECT_NEAR(fitted->x() + b.width / 2, 60, 1e-6);
  EXPECT_NEAR(fitted->y() + field->y() + rt::TextField::GUTTER + field->layout().baseline(), fullBaseline, 1e-6);
  // Proves that the full-size text really is too wide for 120; with a narrower test font the
  // checks above would show nothing.
  EXPECT_GT(fb.width, 120);

  for (int h = 0; h < 3; ++h) {
    SCOPED_TRACE(h);
    auto t = OSprite::CallRow(LayoutRow::Write(ODisplay::SpriteTextAlignRow{
        ODisplay::SpriteTextAlignF(), {TestFont(), 40, 0, "RESET PROGRESS"}, h, 2, 150, 40}));
    const rt::Rectangle tb = Bounds(t);
    EXPECT_LE(tb.width, 150 + 1e-6);
    // The expected place follows from the measured width, because the exact width after fitting
    // depends on the font: left edge at 0, equal space on both sides, or right edge at 150.
    const double expectedX = h == 0 ? 0 : h == 1 ? (150 - tb.width) / 2 : 150 - tb.width;
    EXPECT_NEAR(t->x(), expectedX, 1e-6);
  }
  // A text that fits is left as it is.
  auto small = OSprite::CallRow(LayoutRow::Write(
      ODisplay::SpriteTextInRectRow{ODisplay::SpriteTextInRectF(), {TestFont(), 40, 0, "OK"}, 300, 40}));
  EXPECT_EQ(fieldOf(small)->getTextFormat().size, 40);
}
