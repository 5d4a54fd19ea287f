// The board stands centred on the panel painted for it on the game screen,
// on every screen shape, for square and hexagonal levels alike.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/UI.h"
#include "game/board/Assets.h"
#include "game/board/OFieldGame.h"
#include "game/util/PacksManagerCustom.h"
#include "game/windows/OWGame.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "../runtime/io/TempStorage.h"
#include "../support/Rects.h"
#include "../support/ShippedGame.h"

namespace {

struct Case {
  int w, h;
  int level;  // in the first pack, from 0
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
  std::ostringstream o;
  o << info.param.w << "x" << info.param.h << "_level" << info.param.level + 1;
  return o.str();
}

class BoardPlacement : public ::testing::TestWithParam<Case> {};

TEST_P(BoardPlacement, TheBoardIsCentredOnItsPanel) {
  const Case c = GetParam();
  TempStorage storage;
  ShippedGame game({c.w, c.h, "en", storage.dir()});
  rt::FrameLoop::instance().setRenderHook({});
  ASSERT_TRUE(game.Start());
  PacksManagerCustom::instance().startLevel(0, c.level);
  game.OpenWindow(UI::miGameSP, 0);
  auto* screen = game.Window<OWGame>();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(game.StepUntil([&] { return screen->State() == OWGame::ST_PLAY; }));
  game.Step(30);
  auto* board = game.Find<OFieldGame>();
  ASSERT_TRUE(board);
  EXPECT_EQ(Assets::hex, c.level == 6);

  if (const char* dir = std::getenv("BOARD_SHOTS")) {
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.w, c.h);
    rt::Renderer::renderStage(game.stage(), frame);
    cairo_surface_write_to_png(frame, (std::filesystem::path(dir) / (Name({c, 0}) + ".png")).c_str());
    cairo_surface_destroy(frame);
  }
  // The panel is painted into the game background at (330, 20) and 470 x 560
  // of its 1440 x 600 picture (whose bounds reach a little past both sides);
  // the picture's place on the stage gives the panel's.
  auto* bg = game.FindNamed("BgGame");
  ASSERT_TRUE(bg);
  const rt::Rectangle picture = game.Bounds(*bg);
  const double k = picture.height / 600;
  const double left = picture.x + (picture.width - 1440 * k) / 2;
  const rt::Rectangle panel(left + 330 * k, picture.y + 20 * k, 470 * k, 560 * k);
  const rt::Point a = board->localToGlobal({0, 0});
  const rt::Point b = board->localToGlobal({double(board->getLogicalWidth()), double(board->getLogicalHeight())});
  const rt::Rectangle grid(a.x, a.y, b.x - a.x, b.y - a.y);
  const std::string what = "board " + Str(grid) + " on panel " + Str(panel);
  EXPECT_NEAR(grid.x + grid.width / 2, panel.x + panel.width / 2, 1) << what;
  EXPECT_NEAR(grid.y + grid.height / 2, panel.y + panel.height / 2, 1) << what;
  // The square board's logical width counts a seam after every column.
  const double seams = 2.5;
  EXPECT_GE(grid.x, panel.x - seams) << what;
  EXPECT_GE(grid.y, panel.y) << what;
  EXPECT_LE(grid.x + grid.width, panel.x + panel.width + seams) << what;
  EXPECT_LE(grid.y + grid.height, panel.y + panel.height) << what;
  // And it uses the panel: it reaches nearly across it one way or the other.
  EXPECT_TRUE(grid.width > 0.9 * panel.width || grid.height > 0.9 * panel.height) << what;
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardPlacement,
                         ::testing::Values(Case{800, 600, 0}, Case{1280, 720, 0}, Case{1920, 1080, 0},
                                           Case{1080, 1920, 0}, Case{800, 600, 6}, Case{1280, 720, 6},
                                           Case{1920, 1080, 6}, Case{1080, 1920, 6}),
                         Name);

}  // namespace
