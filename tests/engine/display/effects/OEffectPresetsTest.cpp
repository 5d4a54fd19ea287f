/*
 * Registers the ready-made effects and looks up their colours and presets by name. It checks that
 * a second registration leaves the first objects in place and that a sample of the settings has
 * the expected values.
 */
#include "engine/display/effects/OEffectPresets.h"

#include <gtest/gtest.h>

#include "engine/display/effects/OEffectGelSimple.h"
#include "engine/display/effects/OEffectSky.h"
#include "engine/display/effects/OEffects.h"

namespace {

// The effects table starts empty: the statics guard resets it around every test.
class Presets : public ::testing::Test {};

}  // namespace

TEST_F(Presets, RegistersBothEffectsOnce) {
  OEffectPresets::Register();
  EXPECT_TRUE(OEffectPresets::iRegistered());
  auto gel = OEffects::GetEffect("GEL");
  ASSERT_TRUE(std::dynamic_pointer_cast<OEffectGelSimple>(gel));
  auto sky = OEffects::GetEffect("PL");
  ASSERT_TRUE(std::dynamic_pointer_cast<OEffectSky>(sky));
  OEffectPresets::Register();
  // The same pointer proves that the second call did nothing. A new gel object would replace the
  // old one in the table and lose whatever had been registered with it since.
  EXPECT_EQ(OEffects::GetEffect("GEL"), gel);

  for (const char* preset : {"bpanel", "text 20", "text 30", "text 40", "text 50", "text 60", "text 70", "text 80",
                             "text 90", "spanel", "border", "bpanel ns", "spanel ns", "border ns"})
    EXPECT_TRUE(gel->Filter(preset)) << preset;
  EXPECT_EQ(gel->Filter("text 70")->get("iBorder").toNumber(), 14);
  EXPECT_EQ(gel->Filter("border")->get("iAngle").toNumber(), 60);
  for (const char* ns : {"bpanel ns", "spanel ns", "border ns"})
    EXPECT_EQ(gel->Filter(ns)->get("iF0SD").toNumber(), 0) << ns;

  for (const char* colour : {"red", "magenta1", "white", "color0", "rcolor0", "dcolor0"})
    EXPECT_TRUE(sky->Color(colour)) << colour;
  // The colour tables of the two effects are separate: the gel effect fills a shape with "color1",
  // the sky effect does not know it.
  EXPECT_FALSE(sky->Color("color1"));
  EXPECT_EQ(sky->Filter("cell")->get("iBorder").toNumber(), 14);
  EXPECT_EQ(sky->Filter("cell")->get("iF0SD").toNumber(), 6);
}
