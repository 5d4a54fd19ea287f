/*
 * Checks the factories and fitting functions of GL by building layout rows, handing them to the
 * factories and inspecting the display objects that come back. Drawn text is compared pixel by
 * pixel with the same text written directly through ODisplay, so font size, letter spacing and
 * effect preset are tested by their visible result. The fixtures set the stage size first, because
 * it decides the scale on which the expected positions and pixel sizes rest. Presses are tested
 * end to end: pointer events go to a window on the stage, whose log records how many sounds had
 * been played when the press arrived.
 */
#include "app/GL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "../engine/utils/SoundFixture.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffectPresets.h"
#include "engine/display/effects/OEffects.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/animators/OA_AlphaFade.h"
#include "engine/interface/elements/OCounter.h"
#include "engine/interface/elements/SButtonBitmap.h"
#include "engine/interface/elements/SCheckBoxBitmap.h"
#include "runtime/display/BitmapData.h"

namespace {

// Compares size first and then each pixel with its alpha. A bitmap without its iOBM counts as
// different even from another one without it, so a factory that draws nothing can't pass. Position
// is not compared, which lets tests build the expected bitmap at the origin.
bool SamePixels(const OBitmap& a, const OBitmap& b) {
  if (!a.iOBM || !b.iOBM) return false;
  const auto &pa = *a.iOBM->iBM, &pb = *b.iOBM->iBM;
  if (pa.width() != pb.width() || pa.height() != pb.height()) return false;
  for (int y = 0; y < pa.height(); ++y)
    for (int x = 0; x < pa.width(); ++x)
      if (pa.getPixel32(x, y) != pb.getPixel32(x, y)) return false;
  return true;
}

// A text centred in w x h, drawn as the factories are expected to draw it.
std::shared_ptr<OBitmap> Expected(const std::string& text, double size, int spacing, const char* preset, double w,
                                  double h) {
  // The effect scale stays 1 and the position 0, 0; the tests vary just text, size, spacing,
  // preset and box. The preset name carries the rounded size, as in "text 30", so a wrong rounding
  // picks another effect and changes the pixels.
  return ODisplay::OBitmapTextInRect(
      LayoutRow::Write(ODisplay::OBitmapTextInRectRow{ODisplay::OBitmapTextInRectF(),
                                                      {GL::prFont(), size, spacing, text},
                                                      {"GEL", {"yellow", preset, 1}},
                                                      w,
                                                      h,
                                                      0,
                                                      0}));
}

// Fixture for tests that go through the row factories. The base class sets up the 960 x 720 stage
// before GL::Register runs in the body. At a scale other than 1, logical units and pixels differ,
// so a missing or doubled scaling shows up in the numbers.
class GLFactories : public EngineFixture {
 protected:
  GLFactories() : EngineFixture(960, 720) { GL::Register(); }  // Scale 1.2
};

// One font size with the letter spacing and preset name that the header is expected to derive from
// it.
struct SizeCase {
  double size;
  int spacing;
  const char* preset;
};

// The sizes sit on the edges of the rounding. Size 25 goes up to "text 30" and 65 to "text 70",
// while 34 and 35 lie on the two sides of the step from spacing 1 to 2. Size 105 would round to
// 110 but is held at "text 90".
TEST_F(GLFactories, HeaderTakesSpacingAndCappedPresetFromTheFontSize) {
  for (const SizeCase& c : std::vector<SizeCase>{{25, 1, "text 30"},
                                                 {34, 1, "text 30"},
                                                 {35, 2, "text 40"},
                                                 {50, 2, "text 50"},
                                                 {65, 2, "text 70"},
                                                 {75, 2, "text 80"},
                                                 {95, 2, "text 90"},
                                                 {105, 3, "text 90"}}) {
    // Adds the current case to a failure message, since the cases of the loop share the same
    // assertions.
    SCOPED_TRACE(c.size);
    // The text goes in as "Ab" and is expected as "AB", so the upper-casing is part of the
    // comparison. The row has no height; the expected box takes the font size for it.
    auto header = GL::Header(LayoutRow::Write(
        GL::HeaderRow{.factory = GL::HeaderF(), .w = 200, .size = c.size, .colour = "yellow", .text = "Ab"}));
    EXPECT_TRUE(SamePixels(*header, *Expected("AB", c.size, c.spacing, c.preset, 200, c.size)));
  }
  // The spacing does show: one step more draws another picture.
  auto header = GL::Header(LayoutRow::Write(
      GL::HeaderRow{.factory = GL::HeaderF(), .w = 200, .size = 35, .colour = "yellow", .text = "Ab"}));
  // Guards the loop above: if spacing had no effect on the pixels, its spacing column would prove
  // nothing. Size 35 needs spacing 2, so a picture with spacing 1 must differ.
  EXPECT_FALSE(SamePixels(*header, *Expected("AB", 35, 1, "text 40", 200, 35)));
}

// Tests the two derivations on their own, without drawing. The spacings fit 1 + size / 70 with
// halves rounded up: 35 / 70 = 0.5 goes up to 1 and gives 2, 104 / 70 is about 1.49 and still
// gives 2, and 105 / 70 = 1.5 gives 3.
TEST_F(GLFactories, TextParametersRoundHalvesUpAndCapOnlyWhenAsked) {
  EXPECT_EQ(GL::LetterSpacing(34.9), 1);
  EXPECT_EQ(GL::LetterSpacing(35), 2);
  EXPECT_EQ(GL::LetterSpacing(104), 2);
  EXPECT_EQ(GL::LetterSpacing(105), 3);
  EXPECT_EQ(GL::Preset(25), "text 30");
  EXPECT_EQ(GL::Preset(24), "text 20");
  EXPECT_EQ(GL::Preset(95), "text 90");
  // The second argument switches the cap off: 95 rounds to 100, which the default call holds at
  // 90.
  EXPECT_EQ(GL::Preset(95, false), "text 100");
}

// The font size is 45 in both cases, which by itself would give spacing 2 and "text 50". The
// expected values follow the box height instead: 30 gives 1 and "text 30", 110 gives 3 and the
// capped "text 90".
TEST_F(GLFactories, TextAlignTakesItsTextParametersFromTheBoxHeight) {
  struct Case {
    double h;
    int spacing;
    const char* preset;
  };
  for (const Case& c : std::vector<Case>{{30, 1, "text 30"}, {110, 3, "text 90"}}) {
    SCOPED_TRACE(c.h);
    auto text = GL::TextAlign(LayoutRow::Write(GL::TextAlignRow{.factory = GL::TextAlignF(),
                                                                .w = 250,
                                                                .h = c.h,
                                                                .size = 45,
                                                                .colour = "yellow",
                                                                .text = "Go",
                                                                .hAlign = 1,
                                                                .vAlign = 1}));
    // The glyphs are still set at size 45; just the spacing and the preset come from the height.
    // Passing c.h as the font size here would make the comparison fail.
    auto expected = ODisplay::OBitmapTextAlign(
        LayoutRow::Write(ODisplay::OBitmapTextAlignRow{ODisplay::OBitmapTextAlignF(),
                                                       {GL::prFont(), 45, c.spacing, "Go"},
                                                       1,
                                                       1,
                                                       {"GEL", {"yellow", c.preset, 1}},
                                                       250,
                                                       c.h,
                                                       0,
                                                       0}));
    EXPECT_TRUE(SamePixels(*text, *expected));
  }
}

// Header writes the upper-case text back into the row it was given, so a caller who keeps the row
// sees it changed. Drawing from the same row again must therefore give the same text and picture.
// The German case also grows in length, because each ß becomes SS, so a conversion character by
// character is not enough.
TEST_F(GLFactories, HeaderUpperCasesTheRowsTextInPlaceInEveryScript) {
  struct Case {
    const char* caption;
    const char* upper;
  };
  for (const Case& c : std::vector<Case>{{"Level 1-1", "LEVEL 1-1"},
                                         {"Größe und Straße", "GRÖSSE UND STRASSE"},
                                         {"Уровень ёжика", "УРОВЕНЬ ЁЖИКА"}}) {
    SCOPED_TRACE(c.caption);
    // The row is kept in a variable rather than passed as a temporary, because the test reads its
    // text cell after each call.
    const rt::Array row = GL::TableRow(
        GL::HeaderRow{.factory = GL::HeaderF(), .w = 500, .size = 30, .colour = "yellow", .text = c.caption}, nullptr);
    auto first = GL::Header(row);
    EXPECT_EQ(LayoutRow::Get(row, &GL::HeaderRow::text).toString(), c.upper);
    auto second = GL::Header(row);
    EXPECT_EQ(LayoutRow::Get(row, &GL::HeaderRow::text).toString(), c.upper);
    EXPECT_TRUE(SamePixels(*first, *second));
    EXPECT_TRUE(SamePixels(*first, *Expected(c.upper, 30, 1, "text 30", 500, 30)));
  }
}

// A numeric text is drawn by its digits but is not turned into a string in the row, unlike the
// upper-cased strings. Code that later reads the cell as a number keeps working.
TEST_F(GLFactories, HeaderDrawsANumberAndLeavesItInTheRow) {
  const rt::Array row = LayoutRow::Write(
      GL::HeaderRow{.factory = GL::HeaderF(), .w = 100, .size = 40, .colour = "yellow", .text = 12});
  auto header = GL::Header(row);
  EXPECT_TRUE(LayoutRow::Get(row, &GL::HeaderRow::text).isNumber());
  EXPECT_TRUE(SamePixels(*header, *Expected("12", 40, 2, "text 40", 100, 40)));
}

// Two placement rules stand side by side. Texts, frames and invisible buttons are floored to a
// whole pixel: 103.68 becomes 103, which read back in logical units is about 85.83. Image buttons
// and image check boxes keep 103.68. In these checks prX and prY are logical units while x and y
// are pixels, so the expected numbers differ for the same place.
TEST_F(GLFactories, TextsStandOnWholePixelsAndImageButtonsAtTheRawPosition) {
  // 86.4 x 1.2 = 103.68 pixels.
  const double floored = 103 / 1.2;
  auto header = GL::Header(LayoutRow::Write(GL::HeaderRow{
      .factory = GL::HeaderF(), .w = 100, .size = 30, .colour = "yellow", .text = "a", .x = 86.4, .y = 86.4}));
  EXPECT_DOUBLE_EQ(header->prX(), floored);
  EXPECT_DOUBLE_EQ(header->prY(), floored);
  auto aligned = GL::TextAlign(LayoutRow::Write(GL::TextAlignRow{.factory = GL::TextAlignF(),
                                                                 .w = 100,
                                                                 .h = 30,
                                                                 .size = 30,
                                                                 .colour = "yellow",
                                                                 .text = "a",
                                                                 .hAlign = 0,
                                                                 .vAlign = 0,
                                                                 .x = 86.4,
                                                                 .y = 86.4}));
  EXPECT_DOUBLE_EQ(aligned->prX(), floored);
  auto frame = GL::BigFrame(
      LayoutRow::Write(GL::BigFrameRow{.w = 100, .h = 80, .ring = "yellow", .fill = "blue", .x = 86.4, .y = 86.4}));
  EXPECT_DOUBLE_EQ(frame->prX(), floored);
  auto invisible = GL::InvisibleButton(LayoutRow::Write(
      GL::InvisibleButtonRow{.factory = GL::InvisibleButtonF(), .w = 50, .h = 50, .x = 86.4, .y = 86.4}));
  EXPECT_DOUBLE_EQ(invisible->x(), 103);

  // One library picture serves for each state of the controls; their look does not matter here,
  // just where they stand.
  const rt::Value picture = GL::Picture("ListBoxUp");
  auto image = GL::MakeImageButtonShift(
      LayoutRow::Write(GL::MakeImageButtonShiftRow{.w = 100,
                                                   .h = 50,
                                                   .caption = "",
                                                   .captionSize = 30,
                                                   .colour = "yellow",
                                                   .images = rt::makeArray({picture, picture, picture}),
                                                   .x = 86.4,
                                                   .y = 86.4}));
  EXPECT_DOUBLE_EQ(image->x(), 86.4 * 1.2);
  auto box = GL::MakeImageCheckBox(LayoutRow::Write(
      GL::MakeImageCheckBoxRow{.w = 50, .h = 50, .images = rt::makeArray({picture, picture}), .x = 86.4, .y = 86.4}));
  EXPECT_DOUBLE_EQ(box->y(), 86.4 * 1.2);
}

// The returned object itself stays at 0, 0 although the row asks for y = 235. The text inside it
// carries the horizontal placing: its middle must be at 800 / 2 = 400. Both lines of the text
// share one bitmap, hence the single child.
TEST_F(GLFactories, ColorHeaderLeadingStaysAtTheOriginWithItsTextCentredInTheWidth) {
  auto credits = GL::ColorHeaderLeading(LayoutRow::Write(GL::ColorHeaderLeadingRow{.w = 800,
                                                                                   .size = 25,
                                                                                   .colours = rt::makeArray({"yellow"}),
                                                                                   .text = "Made by\nthe team",
                                                                                   .animators = nullptr,
                                                                                   .x = 0,
                                                                                   .y = 235}));
  EXPECT_EQ(credits->prX(), 0);
  EXPECT_EQ(credits->prY(), 0);
  ASSERT_EQ(credits->numChildren(), 1);
  auto* text = dynamic_cast<OBitmap*>(credits->getChildAt(0).get());
  ASSERT_NE(text, nullptr);
  // An empty bitmap could have its middle at 400 as well, so a real width is required before the
  // centre is checked.
  EXPECT_GT(text->prWidth(), 0);
  EXPECT_NEAR(text->prX() + text->prWidth() / 2, 400, 1e-9);
}

// Reaches into the child order of an image button: the layer is the button's last child, and the
// caption is the last child of that layer. A change to how the button stacks its parts has to be
// carried over to the indexes used here.
TEST_F(GLFactories, ImageButtonCaptionIsAnUpperCaseHeaderCentredOnTheButton) {
  const rt::Value picture = GL::Picture("ListBoxUp");
  auto button = std::dynamic_pointer_cast<SButtonBitmap>(GL::MakeImageButtonShift(
      LayoutRow::Write(GL::MakeImageButtonShiftRow{.w = 200,
                                                   .h = 80,
                                                   .caption = "Play",
                                                   .captionSize = 40,
                                                   .colour = "yellow",
                                                   .images = rt::makeArray({picture, picture, picture}),
                                                   .x = 0,
                                                   .y = 0,
                                                   .dx = 10,
                                                   .dy = 5})));
  ASSERT_TRUE(button);
  // The layer holds four pictures and the caption on top.
  auto* layer = dynamic_cast<rt::DisplayObjectContainer*>(button->getChildAt(button->numChildren() - 1).get());
  ASSERT_NE(layer, nullptr);
  // Three images are passed in but four pictures are expected in the layer, which puts the caption
  // at index 4.
  ASSERT_EQ(layer->numChildren(), 5);
  auto* caption = dynamic_cast<OBitmap*>(layer->getChildAt(4).get());
  ASSERT_NE(caption, nullptr);
  // Its box is centred on the button's middle moved by the shift, and stays
  // on the button.
  EXPECT_NEAR(caption->prX() + caption->iBoxWidth / 2, 100 + 10, 1);
  // With the centre at 110 on a button 200 wide, the right edge is the nearer one, 90 away. A box
  // that stays on the button and is still centred there can be at most about 180 wide.
  EXPECT_GE(caption->prX(), 0);
  EXPECT_LE(caption->prX() + caption->iBoxWidth, 200);
  EXPECT_EQ(caption->iText, "PLAY");
  // Half the button's height less half the caption size, plus the shift: 40 - 20 + 5 = 25.
  EXPECT_DOUBLE_EQ(caption->prY(), 80 / 2 - 40 / 2 + 5);
  // The reference header uses the box width that the button chose, so equal bitmap widths mean the
  // caption was drawn like an ordinary header of that size and not shrunk.
  auto expected = GL::Header(LayoutRow::Write(GL::HeaderRow{
      .factory = GL::HeaderF(), .w = caption->iBoxWidth, .size = 40, .colour = "yellow", .text = "PLAY"}));
  EXPECT_EQ(caption->iOBM->iBM->width(), expected->iOBM->iBM->width());
}

// Runs the caption once in the middle and once shifted left. With dx = -30 the centre is at 30, so
// the box may be at most about 60 wide, and the text has to shrink more than in the unshifted
// case.
TEST_F(GLFactories, ImageButtonCaptionWiderThanTheButtonIsDrawnSmallerAboutItsMiddle) {
  const rt::Value picture = GL::Picture("ListBoxUp");
  for (double dx : {0.0, -30.0}) {
    SCOPED_TRACE(dx);
    auto button = std::dynamic_pointer_cast<SButtonBitmap>(GL::MakeImageButtonShift(
        LayoutRow::Write(GL::MakeImageButtonShiftRow{.w = 120,
                                                     .h = 80,
                                                     .caption = "A long caption",
                                                     .captionSize = 40,
                                                     .colour = "yellow",
                                                     .images = rt::makeArray({picture, picture, picture}),
                                                     .x = 0,
                                                     .y = 0,
                                                     .dx = static_cast<int>(dx),
                                                     .dy = 0})));
    ASSERT_TRUE(button);
    // getBounds answers in pixels here, while prX and iBoxWidth are logical units, so the logical
    // expectations are multiplied by the scale before the two are compared.
    const double s = OGlobal::Scale();
    auto* layer = dynamic_cast<rt::DisplayObjectContainer*>(button->getChildAt(button->numChildren() - 1).get());
    ASSERT_NE(layer, nullptr);
    auto* caption = dynamic_cast<OBitmap*>(layer->getChildAt(layer->numChildren() - 1).get());
    ASSERT_NE(caption, nullptr);
    // The caption's box lies on the button, centred on its middle moved by
    // the shift, and the text is set smaller to fit it.
    EXPECT_GE(caption->prX(), 0);
    EXPECT_LE(caption->prX() + caption->iBoxWidth, 120);
    EXPECT_NEAR(caption->prX() + caption->iBoxWidth / 2, 60 + dx, 1);
    const rt::Rectangle drawn = caption->getBounds(button.get());
    // The box alone would not show shrunken text that slid to one side, so the middle of the drawn
    // area is checked too. The tolerance is in pixels.
    EXPECT_NEAR(drawn.x + drawn.width / 2, (60 + dx) * s, 2);
    if (dx == 0) {
      // The button's own bounds take in its children, so a caption sticking out would make it
      // wider than 120 x 1.2 = 144 pixels.
      EXPECT_NEAR(button->getBounds(button.get()).width, 120 * s, 1e-6) << "the caption reaches past its button";
    }
    // A box of 2000 leaves the same caption at its full size, which gives a width the fitted one
    // must stay below.
    auto full = GL::Header(LayoutRow::Write(
        GL::HeaderRow{.factory = GL::HeaderF(), .w = 2000, .size = 40, .colour = "yellow", .text = "A LONG CAPTION"}));
    EXPECT_LT(drawn.width, full->getBounds(full.get()).width);
  }
  // A caption that fits keeps its size.
  auto fits = std::dynamic_pointer_cast<SButtonBitmap>(GL::MakeImageButtonShift(
      LayoutRow::Write(GL::MakeImageButtonShiftRow{.w = 400,
                                                   .h = 80,
                                                   .caption = "Go",
                                                   .captionSize = 40,
                                                   .colour = "yellow",
                                                   .images = rt::makeArray({picture, picture, picture}),
                                                   .x = 0,
                                                   .y = 0,
                                                   .dx = 0,
                                                   .dy = 0})));
  auto* layer = dynamic_cast<rt::DisplayObjectContainer*>(fits->getChildAt(fits->numChildren() - 1).get());
  // A scale of exactly 1 shows that the fitting leaves a caption alone when it has room, rather
  // than stretching it to the button.
  EXPECT_DOUBLE_EQ(layer->getChildAt(layer->numChildren() - 1)->scaleX(), 1);
}

// A stage size in pixels and the free space expected at the left of the design area.
struct MarginCase {
  int width, height, margin;
};

// The margin is half of what the stage has beyond the design width of 800 once its height is
// fitted to 600. For 1280 x 720 the scale is 1.2, the width 1066.67 units, and half of the surplus
// 266.67 is 133.33, expected as 133. Stages of 4:3 or narrower give 0, and so does an unset 0 x 0
// stage. The rows for 1280 x 800 and 960 x 640 are pinned at 79 and 49, one below the exact
// quotients 80 and 50.
TEST(GLScreenFit, LeftFreeSpaceFromTheRecordedStageSize) {
  for (const MarginCase& c : std::vector<MarginCase>{{1024, 768, 0},
                                                     {768, 1024, 0},
                                                     {1136, 640, 132},
                                                     {1280, 720, 133},
                                                     {1920, 1080, 133},
                                                     {800, 480, 100},
                                                     {1280, 800, 79},
                                                     {960, 640, 49},
                                                     {0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    GL::stageWidth = c.width;
    GL::stageHeight = c.height;
    EXPECT_EQ(GL::getLeftFreeSpace(), c.margin);
  }
  // The stage size lives in static members that outlast this test, so it is set back to 0 to keep
  // the last case from leaking into others.
  GL::stageWidth = GL::stageHeight = 0;
}

// Base of the fitting tests. It does not call GL::Register, because these tests hand sprites
// straight to the fitting functions instead of building them from rows.
class GLFitAt : public EngineFixture {
 protected:
  using EngineFixture::EngineFixture;
  // Draws a filled rectangle, since a sprite takes its width and height from its content and an
  // empty one would have nothing to fit. The colour has no meaning.
  static std::shared_ptr<OSprite> Box(double w, double h) {
    auto s = std::make_shared<OSprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    return s;
  }
};

class GLFitWide : public GLFitAt {
 protected:
  GLFitWide() : GLFitAt(1280, 720) {}  // Scale 1.2
};

class GLFitPlain : public GLFitAt {};  // 800 x 600, Scale 1

// The stage is wider than the design frame, which takes 800 x 1.2 = 960 of its 1280 pixels. The
// background fills that frame exactly and so stays at x = 0. The whole stage, measured from the
// frame's left edge, begins (1280 - 960) / 2 = 160 pixels further left.
TEST_F(GLFitWide, BackgroundFitsTheDesignHeightAndTheWholeStageIsARectangle) {
  auto bg = Box(800, 600);
  GL::resizeBG(bg);
  EXPECT_DOUBLE_EQ(bg->scaleX(), 1.2);
  EXPECT_DOUBLE_EQ(bg->height(), 720);
  EXPECT_DOUBLE_EQ(bg->x(), 0);
  // The background must not take pointer events, for itself or for its children, as it covers the
  // whole design frame.
  EXPECT_FALSE(bg->mouseEnabled());
  EXPECT_FALSE(bg->mouseChildren());
  EXPECT_EQ(GL::getRectGame(), (rt::Rectangle{-160, 0, 1280, 720}));
}

// Objects wider than the 800 of the frame are centred by a negative x: (800 - 1000) / 2 = -100 for
// the background, and (800 - 1136) / 2 = -168 for the panel after it is doubled from 568.
TEST_F(GLFitPlain, WiderBackgroundReachesEquallyBeyondBothSidesAndRasterisesAtItsHorizontalScale) {
  auto bg = Box(1000, 600);
  GL::resizeBG(bg);
  EXPECT_DOUBLE_EQ(bg->scaleX(), 1);
  EXPECT_DOUBLE_EQ(bg->x(), -100);

  auto panel = Box(568, 300);
  GL::resizePanel(panel);
  EXPECT_DOUBLE_EQ(panel->width(), 1136);
  EXPECT_DOUBLE_EQ(panel->x(), -168);

  auto cell = Box(10, 10);
  // Just the horizontal scale is set, yet the copy is 20 x 20: rasterize applies scaleX to both
  // directions. A cell with uneven scales is therefore not reproduced in its own proportions.
  cell->scaleX(2);
  auto copy = GL::rasterize(cell);
  EXPECT_EQ(copy->bitmapData()->width(), 20);
  EXPECT_EQ(copy->bitmapData()->height(), 20);
}

// The close countdown's counter as its layout nests it: two wheels of
// eleven headers (" ", "0".."9") in a counter of 100 x 50 at (350, 320).
rt::Value Wheel(int k) {
  // The blank comes first, so index 0 means nothing is shown and digit d stands at index d + 1.
  // The checks on the wheels' values depend on this order.
  rt::Array digits = rt::makeArray();
  for (const char* t : {" ", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
    digits->push(
        GL::TableRow(GL::HeaderRow{.factory = GL::HeaderF(), .w = 30, .size = 50, .colour = "yellow", .text = t},
                     nullptr, false));
  const rt::Value tab = LayoutRow::Write(OInterface::OTabMakeRow{OInterface::OTabMakeF(), digits, 30, 50,
                                                                 OA_AlphaFade::Record({0}, {1}, -1, 0, 4), nullptr});
  // Wheels stand 30 apart, the width of one digit. The name and index file the wheel under
  // iDigits, where the tests find it again as iDigits[k].
  return LayoutRow::Write(ODisplay::IDisplayObjectMakeRow{ODisplay::IDisplayObjectMakeF(), tab, 30 * k, 0},
                          {"iDigits", k, true});
}

// Smallest window that can own the counter: it gives the name "iCount" from the row a field to
// land in.
class Countdown : public OWindow {
 public:
  using OWindow::OWindow;
  std::shared_ptr<OCounter> iCount;

 protected:
  // The string must match the name in the row passed to Create; the field is filled through this
  // binding and is read by the test afterwards.
  void BindFields(OFieldTable& t) override { t.bind("iCount", iCount); }
};

// Where the digit shown by wheel k stands in the counter, or -1 when blank.
double DigitX(const OCounter& counter, int k) {
  // The position is the sum of wheel and digit, so it holds whether the counter centres its digits
  // by moving the wheels or the headers in them.
  const auto& wheel = counter.iDigits[static_cast<size_t>(k)];
  if (wheel->prValue() == 0) return -1;
  // The wheel's value is also the index of the visible child, since the headers were pushed in the
  // order of the values.
  auto* digit = dynamic_cast<OBitmap*>(wheel->getChildAt(wheel->prValue()).get());
  return wheel->prX() + digit->prX();
}

// Centring counts just the digits shown. One digit of 30 in a box of 100 starts at (100 - 30) / 2
// = 35 and leaves the second wheel blank; two digits start at (100 - 60) / 2 = 20 and 50. Values
// are clamped to what two wheels can show, so -3 becomes 0 and 9000 becomes 99.
TEST_F(GLFactories, CountdownCounterCentresItsDigitsAndClampsItsValue) {
  const rt::Value counterRow = LayoutRow::Write(
      OInterface::OCounterMakeRow{OInterface::OCounterMakeF(), rt::makeArray({Wheel(0), Wheel(1)}), 100, 50, nullptr});
  auto w = OIObject::Create<Countdown>(rt::makeArray(
      {LayoutRow::Write(ODisplay::IDisplayObjectMakeRow{ODisplay::IDisplayObjectMakeF(), counterRow, 350, 320},
                        {"iCount", 0, true})}));
  ASSERT_TRUE(w->iCount);
  OCounter& counter = *w->iCount;
  EXPECT_EQ(counter.prX(), 350);
  // Switched off because the value and the positions are read right after each change.
  counter.prAnimationEnabled(false);
  struct Case {
    int set, shown;
    double x0, x1;
  };
  for (const Case& c : std::vector<Case>{{7, 7, 35, -1}, {12, 12, 20, 50}, {-3, 0, 35, -1}, {9000, 99, 20, 50}}) {
    SCOPED_TRACE(c.set);
    counter.prValue(c.set);
    EXPECT_EQ(counter.prValue(), c.shown);
    EXPECT_DOUBLE_EQ(DigitX(counter, 0), c.x0);
    EXPECT_DOUBLE_EQ(DigitX(counter, 1), c.x1);
  }
  // Relies on the last case of the loop, which leaves 99 on the wheels; digit 9 is at index 10
  // behind the blank.
  EXPECT_EQ(counter.iDigits[0]->prValue(), 10);  // "9"
}

// Slots start at 15 and follow one item height apart. The expected place of the lower arrow fits
// item height x count - 70: 75 x 4 - 70 = 230 and 60 x 3 - 70 = 110. The upper arrow stays at 350,
// 20 for both sizes.
TEST_F(GLFactories, TextListGeometryFollowsItsItemSizeAndCount) {
  struct Case {
    double ih;
    int n;
    double downY;
    std::vector<double> slotYs;
  };
  for (const Case& c : std::vector<Case>{{75, 4, 230, {15, 90, 165, 240}}, {60, 3, 110, {15, 75, 135}}}) {
    SCOPED_TRACE(c.n);
    const rt::Array items = rt::makeArray();
    for (int i = 0; i < c.n; ++i) items->push("Language " + std::to_string(i));
    auto list = GL::ListBoxText(LayoutRow::Write(GL::ListBoxTextRow{.itemW = 320,
                                                                    .itemH = c.ih,
                                                                    .frameColour = "yellow",
                                                                    .textColour = "yellow",
                                                                    .visibleItems = c.n,
                                                                    .texts = nullptr,
                                                                    .x = 215.5,
                                                                    .y = 100}));
    // 215.5 x 1.2 = 258.6 pixels is floored to 258, which is 215 in logical units, so the list
    // also stands on whole pixels.
    EXPECT_DOUBLE_EQ(list->prX(), OGlobal::ScaleFloor(215.5));
    ASSERT_TRUE(list->iUp && list->iDown);
    EXPECT_DOUBLE_EQ(list->iUp->prX(), 350);
    EXPECT_DOUBLE_EQ(list->iUp->prY(), 20);
    EXPECT_DOUBLE_EQ(list->iDown->prY(), c.downY);
    // No items yet: both arrows stay as their rows made them.
    EXPECT_TRUE(list->iUp->prVisible());
    EXPECT_TRUE(list->iDown->prVisible());
    // Hands the items over and picks the current one; before this call the list has no texts.
    // There are as many items as visible slots, so each slot is filled.
    list->SetCurrentElement("Language 0", items);
    ASSERT_EQ(list->prShown().size(), static_cast<size_t>(c.n));
    for (int k = 0; k < c.n; ++k) {
      auto* item = dynamic_cast<IDisplayObject*>(list->prShown()[static_cast<size_t>(k)].get());
      EXPECT_DOUBLE_EQ(item->prY(), OGlobal::ScaleFloor(c.slotYs[static_cast<size_t>(k)]));
    }
  }
}

// The three cases cover the three branches of the rule: 75 gives 37.5 with preset 40, 30 would
// give 15 and is raised to 30, and 230 gives 115, whose preset rounds to 120 and passes the cap of
// 90 that headers keep.
TEST_F(GLFactories, TextListItemTextIsHalfTheItemAtLeastThirtyAndUncapped) {
  // Half the item's height, raised to 30, and the preset without the cap.
  struct Case {
    double h, size;
    const char* preset;
  };
  for (const Case& c : std::vector<Case>{{75, 37.5, "text 40"}, {30, 30, "text 30"}, {230, 115, "text 120"}}) {
    SCOPED_TRACE(c.h);
    auto item = GL::ListBoxTextElement(LayoutRow::Write(GL::ListBoxTextElementRow{
        .w = 320, .h = c.h, .frameColour = "yellow", .text = "Deutsch", .textColour = "yellow", .x = 0, .y = 0}));
    ASSERT_GE(item->numChildren(), 2);
    // The text is the item's second child, above the part at index 0, so the order of the item's
    // children matters here.
    auto* text = dynamic_cast<OBitmap*>(item->getChildAt(1).get());
    ASSERT_NE(text, nullptr);
    auto expected = ODisplay::OBitmapTextInRect(
        LayoutRow::Write(ODisplay::OBitmapTextInRectRow{ODisplay::OBitmapTextInRectF(),
                                                        {GL::prFont(), c.size, GL::LetterSpacing(c.size), "Deutsch"},
                                                        {"GEL", {"yellow", c.preset, 1}},
                                                        320,
                                                        c.h,
                                                        0,
                                                        0}));
    EXPECT_TRUE(SamePixels(*text, *expected));
  }
}

// Counts the log lines that begin with "play ". Searching backwards from position 0 can match just
// at the start of a line, so the word elsewhere in a line is not counted.
size_t Plays(const rt::RecordingAudioBackend& audio) {
  size_t n = 0;
  for (const std::string& line : audio.log) n += line.rfind("play ", 0) == 0;
  return n;
}

// A window that logs the presses its buttons report, with how many sounds
// had been played at that moment.
class PressLog : public OWindow {
 public:
  using OWindow::OWindow;
  std::shared_ptr<OButton> iPlay;
  std::shared_ptr<OButton> iSound;
  std::vector<std::string> log;
  // Borrowed from the fixture, not owned. It has to be set before the first press, because OnPress
  // reads the log through it.
  rt::RecordingAudioBackend* audio = nullptr;
  // The state of the check box at the moment of the press, kept because a look after the event
  // could not tell whether the toggle came before or after the report.
  bool checkAtPress = false;

  // Stores the sound count together with the press, which turns the order of press and click into
  // something the tests can compare as text.
  void OnPress(rt::Event*, const rt::Value& object) override {
    log.push_back("press after " + std::to_string(Plays(*audio)) + " sounds");
    if (Is(object, iSound)) checkAtPress = std::dynamic_pointer_cast<SCheckBoxBitmap>(iSound)->getCheck();
  }

 protected:
  void BindFields(OFieldTable& t) override {
    t.bind("iPlay", iPlay);
    t.bind("iSound", iSound);
  }
};

// Puts a window with one image button and one image check box on the stage, with a backend that
// records sounds. The window has to be on the stage for pointer events to reach its buttons.
class GLPresses : public GLFactories {
 protected:
  GLPresses() {
    // Runs in the body, after the member sound has been constructed, and gives the name "Click" a
    // file before a button is pressed.
    OSound::RegisterEmbedSounds({{"Click", "beep.ogg"}});
    const rt::Value picture = GL::Picture("ListBoxUp");
    window = OIObject::Create<PressLog>(
        rt::makeArray({GL::TableRow(GL::MakeImageButtonShiftRow{.w = 100,
                                                                .h = 50,
                                                                .caption = "Play",
                                                                .captionSize = 30,
                                                                .colour = "yellow",
                                                                .images = rt::makeArray({picture, picture, picture}),
                                                                .x = 100,
                                                                .y = 100,
                                                                .dx = 0,
                                                                .dy = 0},
                                    "iPlay"),
                       GL::TableRow(GL::MakeImageCheckBoxRow{.w = 50,
                                                             .h = 50,
                                                             .images = rt::makeArray({picture, picture}),
                                                             .x = 300,
                                                             .y = 100},
                                    "iSound")}));
    // Connects the window to the recording backend once Create has returned it; no pointer event
    // is sent before that.
    window->audio = sound.backend;
    stage().addChild(window);
  }
  // The leading :: is needed, as the member would otherwise hide the free function of the same
  // name.
  size_t Plays() const { return ::Plays(*sound.backend); }

  // Declared before the window so that it is built first and destroyed last; the window holds a
  // plain pointer to its backend.
  RecordingSound sound;
  std::shared_ptr<PressLog> window;
};

// The report comes on pointer down with 0 sounds played, and the click follows within the same
// event, so the count is 1 right after it. The release clears the pressed state and adds neither a
// report nor a sound.
TEST_F(GLPresses, ButtonReportsOnPointerDownBeforeTheClickAndTheRelease) {
  // (100, 100) logical is (120, 120) pixels at Scale 1.2.
  platform->pointerMove(150, 140);
  // The button covers 120 to 240 by 120 to 180 pixels, so 150, 140 is inside it.
  platform->pointerDown(150, 140);
  ASSERT_EQ(window->log, (std::vector<std::string>{"press after 0 sounds"}));
  EXPECT_EQ(Plays(), 1u);
  EXPECT_TRUE(window->iPlay->prPress());
  platform->pointerUp(150, 140);
  EXPECT_FALSE(window->iPlay->prPress());
  EXPECT_EQ(window->log.size(), 1u);
  EXPECT_EQ(Plays(), 1u);
}

// Sends the same pointer events as the enabled case, so the missing report and sound can be due to
// Enable(false) alone.
TEST_F(GLPresses, DisabledButtonIsSilentAndReportsNothing) {
  std::dynamic_pointer_cast<SButtonBitmap>(window->iPlay)->Enable(false);
  platform->pointerMove(150, 140);
  platform->pointerDown(150, 140);
  platform->pointerUp(150, 140);
  EXPECT_TRUE(window->log.empty());
  EXPECT_EQ(Plays(), 0u);
}

// The box at 300, 100 with 50 x 50 covers 360 to 420 by 120 to 180 pixels, and 380, 140 hits it.
// The window already reads the new state inside OnPress, so a handler can act on getCheck without
// waiting for the release.
TEST_F(GLPresses, CheckBoxTogglesBeforeItReports) {
  platform->pointerMove(380, 140);
  platform->pointerDown(380, 140);
  ASSERT_EQ(window->log, (std::vector<std::string>{"press after 0 sounds"}));
  EXPECT_TRUE(window->checkAtPress);
  EXPECT_EQ(Plays(), 1u);
}

TEST_F(GLPresses, SpriteButtonReportsThePressAndClicks) {
  auto art = std::make_shared<OSprite>();
  art->graphics().beginFill(0xFFFFFF);
  art->graphics().drawRect(0, 0, 10, 10);
  auto button = GL::MakeSpriteButton(LayoutRow::Write(GL::MakeSpriteButtonRow{.w = 100,
                                                                              .h = 50,
                                                                              .colour = "yellow",
                                                                              .spare = 0,
                                                                              .sprite = OSprite::Wrap(art),
                                                                              .preset = "border",
                                                                              .pScale = 1,
                                                                              .x = 200.4,
                                                                              .y = 300.4}));
  EXPECT_DOUBLE_EQ(button->x(), 240) << "floor(200.4 x 1.2)";
  EXPECT_DOUBLE_EQ(button->y(), 360);
  EXPECT_FALSE(button->prAnimatorParams().isNull()) << "the button's default animators";
  // This button is added by hand after the window was created, with no name or bound field, and
  // its press must still reach the window's OnPress.
  window->addChild(button);
  // The point lies near the far corner on purpose. The button ends at 360, 420 in pixels; without
  // the scale of 1.2 it would end at 340, 410 and be missed.
  platform->pointerMove(355, 415);  // inside 100 x 50 from (240, 360)
  platform->pointerDown(355, 415);
  EXPECT_EQ(window->log, (std::vector<std::string>{"press after 0 sounds"}));
  EXPECT_EQ(Plays(), 1u);
}

// The field sits inside the ring with a margin: 200 x 60 leaves 190 x 50, placed at 5, 8. Sizes,
// font size and letter spacing are compared in pixels, so each logical number is multiplied by
// 1.2.
TEST_F(GLFactories, InputTextIsAnInputOfARingAndAFieldInsideIt) {
  auto input = GL::InputText(LayoutRow::Write(GL::InputTextRow{.w = 200,
                                                               .h = 60,
                                                               .ring = "yellow",
                                                               .text = "Ann",
                                                               .hsb = rt::makeArray({120, 1, 1}),
                                                               .maxChars = 8,
                                                               .x = 86.4,
                                                               .y = 10}));
  EXPECT_DOUBLE_EQ(input->x(), 103);
  ASSERT_EQ(input->numChildren(), 2);
  EXPECT_NE(dynamic_cast<OBitmap*>(input->getChildAt(0).get()), nullptr) << "the ring below";
  ASSERT_TRUE(input->iText);
  EXPECT_EQ(input->getChildAt(1), input->iText);
  EXPECT_DOUBLE_EQ(input->iText->width(), 190 * 1.2);
  EXPECT_DOUBLE_EQ(input->iText->height(), 50 * 1.2);
  EXPECT_DOUBLE_EQ(input->iText->x(), 5 * 1.2);
  EXPECT_DOUBLE_EQ(input->iText->y(), 8 * 1.2);
  EXPECT_DOUBLE_EQ(*input->iText->prFormat().size, 30 * 1.2);
  EXPECT_DOUBLE_EQ(*input->iText->prFormat().letterSpacing, 1.2);
  // Hue 120 with full saturation and brightness is pure green, which shows that the row's hsb
  // triple is converted to RGB for the text.
  EXPECT_EQ(*input->iText->prFormat().color, 0x00FF00u);
  EXPECT_EQ(input->iText->maxChars(), 8);
  EXPECT_FALSE(input->iText->border());
  EXPECT_EQ(input->prText(), "Ann");
}

// A space gets no bitmap and uses up no colour. In "A B!" the B is therefore blue and the ! is
// yellow again; if the space took a turn, those two would swap.
TEST_F(GLFactories, ColorTextDrawsEachCharacterButSpacesInTheColoursInTurn) {
  auto text = GL::ColorText(LayoutRow::Write(GL::ColorTextRow{.size = 40,
                                                              .colours = rt::makeArray({"yellow", "blue"}),
                                                              .text = "A B!",
                                                              .animators = nullptr,
                                                              .x = 86.4,
                                                              .y = 86.4}));
  EXPECT_DOUBLE_EQ(text->x(), 103);
  ASSERT_EQ(text->numChildren(), 3);
  const char* expected[][2] = {{"A", "yellow"}, {"B", "blue"}, {"!", "yellow"}};
  double lastX = -1;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* letter = dynamic_cast<OBitmap*>(text->getChildAt(i).get());
    ASSERT_NE(letter, nullptr);
    // Each letter is compared with the same character drawn alone at the letter's own position,
    // with spacing 2 and "text 40" as a header of size 40 would have.
    auto alone = ODisplay::OBitmapText(
        LayoutRow::Write(ODisplay::OBitmapTextRow{ODisplay::OBitmapTextF(),
                                                  {GL::prFont(), 40, 2, expected[i][0]},
                                                  {"GEL", {expected[i][1], "text 40", 1}},
                                                  letter->prX(),
                                                  letter->prY()}));
    EXPECT_TRUE(SamePixels(*letter, *alone));
    // Comparing pixels says nothing about order, so the positions are checked to grow from letter
    // to letter.
    EXPECT_GT(letter->prX(), lastX) << "left to right along the line";
    lastX = letter->prX();
  }
}

TEST_F(GLFactories, MakeBitmapStretchesTheLibraryBitmapOverTheDesignFrame) {
  // A library class that makes a picture of two opaque pixels, red on the left and blue on the
  // right, so that stretching, orientation and opacity can be read off the result.
  const rt::Value halves = rt::makeClass("Halves", [](const std::vector<rt::Value>&) {
    auto b = rt::BitmapData::create(2, 1, false, 0xFFFF0000);
    b->setPixel32(1, 0, 0xFF0000FF);
    return rt::Value::object(b);
  });
  auto picture = GL::MakeBitmap(LayoutRow::Write(GL::MakeBitmapRow{.bitmap = halves, .x = 86.4, .y = 10}));
  EXPECT_DOUBLE_EQ(picture->x(), 86.4 * 1.2) << "raw position";
  ASSERT_TRUE(picture->iOBM && picture->iOBM->iBM);
  const auto& bm = *picture->iOBM->iBM;
  // The 800 x 600 design frame at scale 1.2, whatever the size of the source bitmap.
  EXPECT_EQ(bm.width(), 960);
  EXPECT_EQ(bm.height(), 720);
  EXPECT_FALSE(bm.transparent());
  // Sampled close to the left and right edges, away from the middle where the two colours meet.
  EXPECT_EQ(bm.getPixel32(10, 360), 0xFFFF0000u);
  EXPECT_EQ(bm.getPixel32(950, 360), 0xFF0000FFu);
}

// The form is placed at minus the sprite's position, so 10, 20 becomes -10, -20. The row has no x
// or y of its own; moving the sprite before the call is what moves the form.
TEST_F(GLFactories, MakeFormStandsBackByTheSpritesOwnPosition) {
  auto art = std::make_shared<OSprite>();
  art->graphics().beginFill(0xFFFFFF);
  art->graphics().drawRect(0, 0, 40, 40);
  art->Pos(10, 20);
  auto form = GL::MakeForm(LayoutRow::Write(
      GL::MakeFormRow{.w = 60, .h = 60, .colour = "yellow", .sprite = OSprite::Wrap(art), .pScale = 1}));
  EXPECT_DOUBLE_EQ(form->prX(), -10);
  EXPECT_DOUBLE_EQ(form->prY(), -20);
  EXPECT_GT(form->prWidth(), 0);
}

}  // namespace
