/*
 * Renders small rectangles through the registered gel effect and checks the pictures and the
 * settings left behind in it. Render goes through OEffects::Make, which picks the effect by name,
 * and Effect then fetches that same shared object. Its fields therefore describe the latest
 * rendering, and a test must call Render before it reads them. The tests cover fill colours, the
 * reading of colour texts, fallbacks, margins, scaling and the shadow.
 */
#include "engine/display/effects/OEffectGelSimple.h"

#include <gtest/gtest.h>

#include "../../EngineFixture.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffectPresets.h"
#include "engine/display/effects/OEffects.h"

namespace {

class Gel : public EngineFixture {
 protected:
  // The cache is switched off because a cached picture is handed out without running the effect.
  // Its fields would then still show an earlier colour or preset.
  Gel() {
    OEffectPresets::Register();
    OGlobal::LocalCacheEnabled(false);
  }

  static rt::Value Rect(double w, double h) {
    return LayoutRow::Write(ODisplay::SpriteRectRow{ODisplay::SpriteRectF(), w, h});
  }

  // The shape scale and the position stay fixed at 1 and 0, so the differences between pictures
  // come from the colour, the preset, its scale or the size.
  static std::shared_ptr<OBM> Render(const rt::Value& colour, const std::string& preset, double presetScale = 1,
                                     double w = 40, double h = 40) {
    return OEffects::Make(
        LayoutRow::Write(ODisplay::OBitmapMakeRow{{}, Rect(w, h), 1, {"GEL", {colour, preset, presetScale}}, 0, 0}));
  }
  static uint32_t Centre(const OBM& r) { return r.iBM->getPixel32(r.iBM->width() / 2, r.iBM->height() / 2); }
  static std::shared_ptr<OEffectGelSimple> Effect() {
    return std::dynamic_pointer_cast<OEffectGelSimple>(OEffects::GetEffect("GEL"));
  }
};

}  // namespace

// The fill of each registered colour, read inside a rendered rectangle where
// neither glow nor shadow reaches.
TEST_F(Gel, EveryRegisteredColourFillsTheShapeInteriorWithItsRgb) {
  const struct {
    const char* name;
    uint32_t rgb;
  } cases[] = {
      {"red", 0xFC7E7E},     {"red1", 0xFCBD7E},    {"yellow", 0xFCFC64},  {"yellow1", 0xB0FC64},
      {"green", 0x7EFC7E},   {"green1", 0x7EFCBD},  {"aqua", 0x97FCFC},    {"aqua1", 0x97C9FC},
      {"blue", 0xB0B0FC},    {"blue1", 0xD6B0FC},   {"magenta", 0xFC97FC}, {"magenta1", 0xFC97C9},
      {"white", 0xF7F7F7},   {"color0", 0xF7F1DE},  {"color1", 0xF7F1DE},  {"color2", 0xF7F1DE},
      {"color3", 0xF7F1DE},  {"rcolor0", 0xFCD664}, {"rcolor1", 0xFCD664}, {"rcolor2", 0xFCD664},
      {"rcolor3", 0xFCD664}, {"dcolor0", 0xE2C05A}, {"dcolor1", 0xE2C05A}, {"dcolor2", 0xE2C05A},
      {"dcolor3", 0xE2C05A},
  };
  for (const auto& c : cases) {
    auto r = Render(c.name, "text 20");
    ASSERT_TRUE(r) << c.name;
    // The fill must be opaque as well as have the right colour, hence the full alpha in the
    // expected value.
    EXPECT_EQ(Centre(*r), 0xFF000000u | c.rgb) << c.name;
  }
}

TEST_F(Gel, GlowsAndShadowTakeTheColoursOfTheirRecord) {
  Render("yellow", "text 20");
  auto gel = Effect();
  EXPECT_EQ(gel->iColor, 0xFCFC64u);
  EXPECT_EQ(gel->iF0S.color, 0x7E7E32u);
  EXPECT_EQ(gel->iF1G0.color, 0x4C4C07u);
  EXPECT_EQ(gel->iF1G1.color, 0x99990Fu);
  // The gel pointer fetched above is not fetched again: the second Render changes the same object,
  // so its fields now hold the blue values.
  Render("blue", "text 20");
  EXPECT_EQ(gel->iF0S.color, 0x58587Eu);
  EXPECT_EQ(gel->iF1G0.color, 0x07074Cu);
  EXPECT_EQ(gel->iF1G1.color, 0x0F0F99u);
}

// A single number is a hue, brought into one turn of the circle first, so 390 reads as 30.
// Saturation depends on the hue: 45 lies midway between 30 and 60 and gets 0.55, midway between
// their 0.5 and 0.6. A fill of 0 in the table means that only the saturation is checked.
TEST_F(Gel, ColourTextsReadAsHueOrAsHsbList) {
  const struct {
    const char* text;
    uint32_t fill;
    double saturation;
  } cases[] = {
      {"0", 0xFF7F7F, 0.5},
      {"60", 0xFFFF66, 0.6},
      {"45", 0, 0.55},
      {"390", 0xFFBF7F, 0.5},
      {"30", 0xFFBF7F, 0.5},
      {"360", 0xFF7F7F, 0.5},
      {"", 0xFF7F7F, 0.5},
      {" 60 ", 0xFFFF66, 0.6},
      // A negative hue goes the other way round the circle: -30 is 330.
      {"-30", 0xFF99CC, 0.4},
      {"-390", 0xFF99CC, 0.4},
  };
  for (const auto& c : cases) {
    auto r = Render(c.text, "text 20");
    ASSERT_TRUE(r) << c.text;
    const rt::Record record = OEffectGelSimple::HueColor(rt::stringToNumber(c.text));
    EXPECT_NEAR(record->get("iCS").toNumber(), c.saturation, 1e-9) << c.text;
    if (c.fill) {
      EXPECT_EQ(Centre(*r), 0xFF000000u | c.fill) << c.text;
    }
  }
  Render("0", "text 20");
  EXPECT_EQ(Effect()->iF0S.color, 0x7F3F3Fu);
  EXPECT_EQ(Effect()->iF1G0.color, 0x260000u);
  // 0x4C is 76, which is 0.3 of 255 cut down to a whole number. The list case below expects the
  // same brightness of 0.3 for its hue.
  EXPECT_EQ(Effect()->iF1G1.color, 0x4C0000u);

  // Three numbers parted by commas are hue, saturation and brightness. Half saturation at full
  // brightness leaves red and blue at 0x7F.
  auto list = Render("120,0.5,1", "text 20");
  EXPECT_EQ(Centre(*list), 0xFF7FFF7Fu);
  EXPECT_EQ(Effect()->iF1G1.color, ODisplay::HSBToRGB(120, 1, 0.3));
}

// Colour and preset are taken together or not at all. A bad colour also blocks the known preset
// beside it, so the border of "text 50" stays, and an unknown preset blocks the good colour blue,
// so the fill stays yellow.
TEST_F(Gel, UnreadableColourOrUnknownPresetKeepsThePreviousLook) {
  Render("yellow", "text 50");
  const int border = Effect()->iBorder;
  for (const char* colour : {"no colour", "1,2", "a,b,c", "inf"}) {
    auto r = Render(colour, "text 20");
    EXPECT_EQ(Centre(*r), 0xFFFCFC64u) << colour;
    EXPECT_EQ(Effect()->iBorder, border) << colour;
  }
  auto r = Render("blue", "no preset");
  EXPECT_EQ(Centre(*r), 0xFFFCFC64u);
}

// A fresh effect has no earlier look to fall back on, so a failed Init leaves Apply with nothing
// to draw and it returns null.
TEST_F(Gel, NothingToRenderBeforeAnySettings) {
  auto gel = std::make_shared<OEffectGelSimple>();
  gel->Init("yellow", "text 20");  // the preset is not registered with this one
  EXPECT_EQ(gel->Apply(Rect(10, 10)), nullptr);
}

// The margin is whole pixels of preset border x Scale x preset scale, rounded
// up; the picture grows by it on every side and keeps the shape in place.
TEST_F(Gel, MarginsFollowPresetAndScale) {
  // The rounding shows in "text 50": a border of 12 fits both of its rows, as 12 x 1.5 is exactly
  // 18 while 12 x 1.1 is 13.2 and goes up to 14.
  const struct {
    double scale;
    const char* preset;
    double presetScale;
    int margin;
  } cases[] = {
      {1, "text 20", 1, 8},    {1, "text 90", 1, 16}, {1.1, "text 50", 1, 14}, {1.5, "text 50", 1, 18},
      {1.2, "text 30", 1, 10}, {1, "text 60", 2, 28}, {1, "spanel ns", 1, 16}, {1.28, "border", 1, 11},
  };
  for (const auto& c : cases) {
    OGlobal::ClearScale(c.scale);
    // The same shape without an effect, at the same fractional position, is the measure for the
    // size and place of the picture with the margin.
    auto bare = OBM::Make(LayoutRow::Write(OBM::MakeRow{{}, Rect(30, 20), 1, 10.25, 7.5, 0}));
    auto r = OEffects::Make(LayoutRow::Write(
        ODisplay::OBitmapMakeRow{{}, Rect(30, 20), 1, {"GEL", {"yellow", c.preset, c.presetScale}}, 10.25, 7.5}));
    EXPECT_EQ(Effect()->iBorder, c.margin) << c.preset << " at " << c.scale;
    EXPECT_EQ(r->iBM->width(), bare->iBM->width() + 2 * c.margin) << c.preset << " at " << c.scale;
    EXPECT_EQ(r->iBM->height(), bare->iBM->height() + 2 * c.margin) << c.preset << " at " << c.scale;
    EXPECT_DOUBLE_EQ(r->iX, bare->iX - c.margin);
    EXPECT_DOUBLE_EQ(r->iY, bare->iY - c.margin);
    // The width and height kept in the result are those of the shape; the margin enlarges the
    // bitmap and moves its origin but does not count here.
    EXPECT_DOUBLE_EQ(r->iWidth, bare->iWidth);
    EXPECT_DOUBLE_EQ(r->iHeight, bare->iHeight);
  }
}

TEST_F(Gel, PresetScaleStretchesShadowAndOuterGlowOnly) {
  // The scale of 1.5 and the preset scale of 2 act together, so a value that follows both ends at
  // three times its preset figure.
  OGlobal::ClearScale(1.5);
  Render("yellow", "text 50", 2);
  auto gel = Effect();
  EXPECT_DOUBLE_EQ(gel->iF0S.distance, 15);
  EXPECT_DOUBLE_EQ(gel->iF0S.angle, 90);
  EXPECT_DOUBLE_EQ(gel->iF1G1.blurX, 12);
  EXPECT_DOUBLE_EQ(gel->iF1G0.blurX, 0.8);
  EXPECT_DOUBLE_EQ(gel->iF0S.blurX, 2);
}

TEST_F(Gel, ShadowOnlyWhenThePresetHasADistance) {
  // Below a wide bar the shadow darkens the glow; without one the glow is
  // the same above and below.
  auto below = [&](const char* preset) {
    auto r = Render("yellow", preset, 1, 60, 10);
    // The border is read after Render because that call sets it for the preset under test.
    const int x = r->iBM->width() / 2, m = Effect()->iBorder;
    // The bar spans rows m + 1 to m + 10; look 2 to 3 pixels beyond each edge.
    const int top = m + 1 - 3, bottom = m + 11 + 2;
    return std::pair{r->iBM->getPixel32(x, top), r->iBM->getPixel32(x, bottom)};
  };
  auto [aboveNs, belowNs] = below("spanel ns");
  EXPECT_EQ(aboveNs >> 24, belowNs >> 24);
  auto [aboveShadow, belowShadow] = below("spanel");
  EXPECT_GT(belowShadow >> 24, aboveShadow >> 24);
}
