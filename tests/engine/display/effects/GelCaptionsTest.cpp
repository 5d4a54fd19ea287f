// Captions in the gel look, compared with a stored picture within a
// tolerance. GNAW_UPDATE_GOLDEN=1 rewrites the stored picture.
#include <gtest/gtest.h>

#include "../../EngineFixture.h"
#include "../DisplayTestKit.h"
#include "../../../runtime/render/GoldenImage.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffectPresets.h"
#include "engine/display/effects/OEffects.h"

namespace {

class GelCaptions : public EngineFixture {
 protected:
  GelCaptions() : EngineFixture(960, 720) { OEffectPresets::Register(); }

  // The header factory's road: the text centred in a box w wide and `size` high.
  std::shared_ptr<OBitmap> Header(const std::string& text, double size, const std::string& colour,
                                  const std::string& preset, double w, double x, double y) {
    return ODisplay::OBitmapTextInRect(LayoutRow::Write(
        ODisplay::OBitmapTextInRectRow{
            ODisplay::OBitmapTextInRectF(), {TestFont(), size, 0, text}, {"GEL", {colour, preset, 1}}, w, size, x, y},
        {nullptr, 0, true}));
  }
};

}  // namespace

TEST_F(GelCaptions, ThreeColoursAndThreeLanguagesMatchTheStoredPicture) {
  auto scene = std::make_shared<rt::Sprite>();
  scene->addChild(Header("Play", 50, "yellow", "text 50", 360, 20, 10));
  scene->addChild(Header("Größe Übung", 40, "green", "text 40", 360, 20, 80));
  scene->addChild(Header("Продолжить", 30, "blue", "text 30", 360, 20, 140));
  scene->addChild(Header("Level 12", 20, "yellow", "text 20", 360, 20, 190));
  expectMatchesGolden(*RenderOn(*scene, 480, 270, 0x3A2A4A), "gel_captions");
}
