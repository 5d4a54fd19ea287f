// Captions in the gel look, compared with a stored picture within a
// tolerance. GNAW_UPDATE_GOLDEN=1 rewrites the stored picture.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>

#include "../../EngineFixture.h"
#include "../DisplayTestKit.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffectPresets.h"
#include "engine/display/effects/OEffects.h"

namespace {

class GelCaptions : public EngineFixture {
 protected:
  GelCaptions() : EngineFixture(960, 720) {
    OEffects::Reset();
    OEffectPresets::Reset();
    OEffectPresets::Register();
  }
  ~GelCaptions() override {
    OEffects::Reset();
    OEffectPresets::Reset();
  }

  // The header factory's road: the text centred in a box w wide and `size` high.
  std::shared_ptr<OBitmap> Header(const std::string& text, double size, const std::string& colour,
                                  const std::string& preset, double w, double x, double y) {
    return ODisplay::OBitmapTextInRect(rt::makeArray({ODisplay::OBitmapTextInRectF(), TestFont(), size, 0, text,
                                                      "GEL", colour, preset, 1, w, size, x, y, nullptr, 0, true}));
  }
};

void ExpectMatchesGolden(const rt::BitmapData& picture, const std::string& name) {
  const std::string path = std::string(GNAW_TEST_DATA "/golden/") + name + ".png";
  if (const char* update = std::getenv("GNAW_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    cairo_surface_write_to_png(picture.surface(), path.c_str());
    GTEST_SKIP() << "wrote " << path;
  }
  cairo_surface_t* stored = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(stored), CAIRO_STATUS_SUCCESS) << "missing " << path;
  rt::BitmapData golden(stored);
  ASSERT_EQ(golden.width(), picture.width());
  ASSERT_EQ(golden.height(), picture.height());
  // Anti-aliased edges may move by a shade; letters, colours and places may not.
  int far = 0;
  double total = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const uint32_t a = picture.getPixel32(x, y), b = golden.getPixel32(x, y);
      int worst = 0;
      for (int s = 0; s < 32; s += 8) {
        const int d = std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF));
        worst = std::max(worst, d);
        total += d;
      }
      far += worst > 24 ? 1 : 0;
    }
  const int pixels = picture.width() * picture.height();
  EXPECT_LE(far, pixels / 200) << name << ": pixels far off";
  EXPECT_LE(total / (4.0 * pixels), 1.0) << name << ": mean difference";
}

}  // namespace

TEST_F(GelCaptions, ThreeColoursAndThreeLanguagesMatchTheStoredPicture) {
  auto scene = std::make_shared<rt::Sprite>();
  scene->addChild(Header("Play", 50, "yellow", "text 50", 360, 20, 10));
  scene->addChild(Header("Größe Übung", 40, "green", "text 40", 360, 20, 80));
  scene->addChild(Header("Продолжить", 30, "blue", "text 30", 360, 20, 140));
  scene->addChild(Header("Level 12", 20, "yellow", "text 20", 360, 20, 190));
  ExpectMatchesGolden(*RenderOn(*scene, 480, 270, 0x3A2A4A), "gel_captions");
}
