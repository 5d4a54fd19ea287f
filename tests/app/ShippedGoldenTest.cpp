// The main screens of the shipped game, in English and Russian at 1280x720,
// look as the stored pictures under tests/data/golden show them.
// GNAW_UPDATE_GOLDEN=1 stores the pictures anew (look at them before
// committing).
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>

#include "app/UI.h"
#include "game/util/PacksManagerCustom.h"
#include "game/windows/OWGame.h"
#include "game/windows/OWMenu.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "../runtime/io/TempStorage.h"
#include "../runtime/render/GoldenImage.h"
#include "../support/ShippedGame.h"

namespace {

struct Screen {
  const char* name;
  int id;
};

const Screen kScreens[] = {{"menu", UI::miMenu},
                           {"game", UI::miGameSP},
                           {"results", UI::miResult},
                           {"credits", UI::miCredits},
                           {"levels", UI::miSelectLevel}};

class ShippedGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedGolden, MainScreensMatchTheirPictures) {
  const std::string language = GetParam();
  TempStorage storage;
  ShippedGame game({1280, 720, language, storage.dir()});
  // The mouse's first run along the menu's shelf comes at a random time; here
  // it comes late, after the picture.
  game.PinMenuRandom([] { return 0.99; });
  rt::FrameLoop::instance().setRenderHook({});  // frames are rendered here, once each
  ASSERT_TRUE(game.Start());
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    auto& packs = PacksManagerCustom::instance();
    packs.startLevel(0, 0);
    if (screen.id == UI::miResult)
      if (auto l = packs.getInfoLevel(0, 0)) {
        l->moves = 17;
        l->lastStars = l->stars = 3;
      }
    // Long enough for every opening animation to end; the clock is the
    // harness's own, so the idle animations stand at the same frame each run.
    ASSERT_TRUE(game.OpenWindow(screen.id, 120));
    if (screen.id == UI::miGameSP) {
      ASSERT_EQ(game.Window<OWGame>()->State(), OWGame::ST_PLAY);
    }
    auto frame = std::make_unique<rt::BitmapData>(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, game.width(), game.height()));
    rt::Renderer::renderStage(game.stage(), frame->surface());
    cairo_surface_mark_dirty(frame->surface());
    expectMatchesGolden(*frame, std::string("shipped_") + screen.name + "_" + language);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedGolden, ::testing::Values("en", "ru"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
