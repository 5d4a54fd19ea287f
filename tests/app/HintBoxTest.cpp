// The hint box of the levels that open with one never lies over a piece of
// the board while the demo plays, and stands whole on the screen, on every
// screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/UI.h"
#include "game/board/Cell.h"
#include "game/board/OFieldGame.h"
#include "game/util/PacksManagerCustom.h"
#include "game/windows/OWGame.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/display/Stage.h"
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
  o << info.param.w << "x" << info.param.h << "_level1_" << info.param.level + 1;
  return o.str();
}

class HintBox : public ::testing::TestWithParam<Case> {};

TEST_P(HintBox, CoversNoPieceAndStaysOnTheScreen) {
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
  auto* board = game.Find<OFieldGame>();
  ASSERT_TRUE(board && board->gameSprite);
  const rt::Rectangle stage(0, 0, c.w, c.h);

  // Through the demo, while the hint shows: the box against every piece's
  // drawn rectangle (mice with their chains, pots, bags, cheese, jars, the
  // exit), the floor cells aside.
  int looked = 0;
  for (int frame = 0; frame < 900 && game.Shown(*screen->levelHelpLayer); frame += 5, game.Step(5)) {
    ASSERT_GT(screen->levelHelpLayer->numChildren(), 0);
    const rt::Rectangle box = screen->levelHelpLayer->getChildAt(0)->getBounds(&game.stage());
    ASSERT_TRUE(Inside(box, stage)) << "the hint box " << Str(box) << " leaves the screen";
    // and shows whole where the root lets windows show
    for (const rt::DisplayObject* p = screen; p; p = p->parent()) {
      if (!p->mask()) continue;
      const rt::Rectangle shown = p->mask()->getBounds(&game.stage());
      ASSERT_TRUE(Inside(box, shown)) << "the hint box " << Str(box) << " is cut by the mask " << Str(shown);
    }
    for (int i = 0; i < board->gameSprite->numChildren(); ++i) {
      const auto piece = board->gameSprite->getChildAt(i);
      if (std::any_of(board->iCellArray.begin(), board->iCellArray.end(),
                      [&](const auto& cell) { return cell.get() == piece.get(); }) ||
          !game.Shown(*piece))
        continue;
      const rt::Rectangle drawn = piece->getBounds(&game.stage());
      ASSERT_FALSE(Overlap(box, drawn)) << "frame " << frame << ": the hint box " << Str(box) << " lies over "
                                        << (piece->name().empty() ? "a piece" : piece->name()) << " " << Str(drawn);
    }
    ++looked;
  }
  EXPECT_GT(looked, 10) << "the hint shows through the demo";
}

INSTANTIATE_TEST_SUITE_P(Shapes, HintBox,
                         ::testing::Values(Case{800, 600, 1}, Case{1280, 720, 1}, Case{1920, 1080, 1},
                                           Case{1080, 1920, 1}, Case{800, 600, 4}, Case{1280, 720, 4},
                                           Case{1920, 1080, 4}, Case{1080, 1920, 4}, Case{800, 600, 8},
                                           Case{1280, 720, 8}, Case{1920, 1080, 8}, Case{1080, 1920, 8}),
                         Name);

}  // namespace
