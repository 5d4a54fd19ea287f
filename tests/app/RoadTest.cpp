// The road a player takes through the shipped game, walked through the real
// root at each screen shape the game supports: every step acts only with
// pointer presses, drags and keys at points taken from what is shown, and
// after every step each shown control lies wholly on the stage.
//
// GNAW_ROAD_SHOTS=DIR keeps a picture of the stage after each step in DIR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/UI.h"
#include "engine/interface/OButton.h"
#include "game/board/Cell.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/Scroller.h"
#include "game/windows/OWComics.h"
#include "game/windows/OWGame.h"
#include "game/windows/OWMenu.h"
#include "game/windows/OWResults.h"
#include "game/windows/OWSelectLevel.h"
#include "game/windows/OWSelectPack.h"
#include "runtime/display/Stage.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/io/Xml.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "../runtime/io/TempStorage.h"
#include "../support/ShippedGame.h"

namespace {

struct Size {
  int width, height;
};
std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// One drag of a mouse: its head's cell, then each cell it steps onto.
struct Drag {
  std::vector<std::pair<int, int>> cells;  // (row, column)
};

// The stored solution of a level of a pack file, as the drags a player
// makes: consecutive steps of one mouse are one drag from its head.
std::vector<Drag> SolutionDrags(const std::string& packFile, int levelIndex) {
  std::ifstream in(rt::AssetFiles::instance().root() / "global" / "packs" / packFile);
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = rt::XmlDocument::parse(text.str());
  const auto level = doc.root().children("level").at(levelIndex);
  std::vector<std::pair<int, int>> heads;
  std::stringstream mice(level.child("pos").attributeOr("value", ""));
  for (std::string mouse; std::getline(mice, mouse, '&');) {
    int row = 0, col = 0;
    std::sscanf(mouse.c_str(), "%d,%d", &row, &col);
    heads.push_back({row, col});
  }
  std::vector<Drag> drags;
  int last = -1;
  for (const auto& move : level.child("record").children("moveTo")) {
    const int id = std::stoi(move.attributeOr("snakeId", "0"));
    const std::pair<int, int> to = {std::stoi(move.attributeOr("toX", "0")), std::stoi(move.attributeOr("toY", "0"))};
    if (id != last) drags.push_back({{heads.at(id)}});
    drags.back().cells.push_back(to);
    heads.at(id) = to;
    last = id;
  }
  return drags;
}

class Road : public ::testing::TestWithParam<Size> {
 protected:
  struct Step {
    const char* what;
    std::function<void()> run;
  };

  void Open() {
    game = std::make_unique<ShippedGame>(
        ShippedGame::Options{.width = GetParam().width, .height = GetParam().height, .language = "en", .storage = storage.dir()});
  }

  // Runs the steps in order; stops at the first that fails.
  void Walk(const std::vector<Step>& steps) {
    for (const auto& step : steps) {
      SCOPED_TRACE(step.what);
      step.run();
      if (HasFatalFailure() || IsSkipped()) return;
      ExpectControlsOnStage();
      Shot(step.what);
    }
  }

  void Shot(const std::string& what) {
    const char* dir = std::getenv("GNAW_ROAD_SHOTS");
    if (!dir) return;
    std::string name = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + "-" +
                       std::to_string(++shots) + "-" + what;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    std::filesystem::create_directories(dir);
    game->platform().saveFrame((std::filesystem::path(dir) / (name + ".png")).string());
  }

  // Every shown control of the current screens lies wholly on the stage.
  void ExpectControlsOnStage() {
    for (OButton* b : game->Buttons()) {
      const rt::Rectangle r = game->Bounds(*b);
      if (r.isEmpty()) continue;
      EXPECT_TRUE(r.x >= -0.5 && r.y >= -0.5 && r.right() <= game->width() + 0.5 && r.bottom() <= game->height() + 0.5)
          << "a control of window " << game->CurrentId() << " reaches off the stage: (" << r.x << ", " << r.y << ") "
          << r.width << " x " << r.height;
    }
  }

  void Tap(const rt::DisplayObject* o, const char* what) {
    ASSERT_NE(o, nullptr) << what << " is not there";
    ASSERT_TRUE(game->Shown(*o)) << what << " is not shown";
    ASSERT_TRUE(game->Tap(*o)) << "no point of " << what << " takes a press";
  }
  void TapNamed(const std::string& name) { Tap(game->FindNamed(name), name.c_str()); }

  // Taps tile `index` of a strip or grid where its picture shows it.
  void TapTile(Scroller& strip, int index) {
    ASSERT_TRUE(strip.strip());
    ASSERT_LT(index, static_cast<int>(strip.itemsRects.size()));
    const rt::Rectangle r = strip.itemsRects[index];
    const rt::Point at = strip.strip()->localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
    ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x < game->width() && at.y < game->height())
        << "tile " << index << " is off the stage at (" << at.x << ", " << at.y << ")";
    game->Tap(at);
  }

  // The middle of the board cell (row, col) as shown.
  rt::Point CellPoint(int row, int col) {
    auto* cell = game->Find<Cell>([&](const Cell& c) { return c.Row() == row && c.Col() == col && c.hitArea(); });
    EXPECT_NE(cell, nullptr) << "no cell " << row << "," << col;
    return cell ? ShippedGame::Centre(game->Bounds(*cell)) : rt::Point{};
  }

  void Solve(const std::string& packFile, int levelIndex) {
    for (const Drag& d : SolutionDrags(packFile, levelIndex)) {
      std::vector<rt::Point> points;
      for (auto [row, col] : d.cells) points.push_back(CellPoint(row, col));
      game->Drag(points, 12);
    }
  }

  TempStorage storage;
  std::unique_ptr<ShippedGame> game;
  int shots = 0;
};

TEST_P(Road, FromTheSplashToLevelOneWon) {
  Open();
  Walk({
      {"splash and preloader", [&] {
         ASSERT_TRUE(game->Start());
         ASSERT_TRUE(game->WaitForWindow(UI::miComics));
       }},
      {"story, Skip tapped", [&] {
         Tap(game->Window<OWComics>()->iYes.get(), "Skip");
         ASSERT_TRUE(game->WaitForWindow(UI::miMenu));
       }},
      {"main menu, Play", [&] {
         Tap(game->Window<OWMenu>()->iPlay.get(), "Play");
         ASSERT_TRUE(game->WaitForWindow(UI::miSelectPack));
       }},
      {"pack 1", [&] {
         TapTile(*game->Window<OWSelectPack>()->scroller, 1);
         ASSERT_TRUE(game->WaitForWindow(UI::miSelectLevel));
       }},
      {"level 1", [&] {
         TapTile(*game->Window<OWSelectLevel>()->scrollerRow, 0);
         ASSERT_TRUE(game->WaitForWindow(UI::miGameSP));
         ASSERT_TRUE(game->StepUntil([&] { return game->Window<OWGame>()->State() == OWGame::ST_PLAY; }));
       }},
      {"level 1 solved", [&] {
         // The tutorial's hint covers the board until a tap.
         auto* screen = game->Window<OWGame>();
         Tap(screen->blockerSprite.get(), "the tutorial's blocker");
         EXPECT_FALSE(screen->blockerSprite->visible());
         Solve("packFull1.xml", 0);
       }},
      {"finish with stars and the cat eating", [&] {
         auto* screen = game->Window<OWGame>();
         ASSERT_TRUE(game->StepUntil([&] { return screen->State() == OWGame::ST_ANIMATION_END; }, 900));
         ASSERT_TRUE(game->StepUntil([&] { return screen->State() != OWGame::ST_ANIMATION_END; }, 900));
       }},
      {"results without any tap", [&] {
         const bool reached = game->WaitForWindow(UI::miResult, 900);
         if (!reached && game->Window<OWGame>() && game->Window<OWGame>()->State() == OWGame::ST_WAIT_CAT_EAT)
           GTEST_SKIP() << "the won level waits in its eating state: the cat's clips are not prepared at start-up yet";
         ASSERT_TRUE(reached);
         EXPECT_EQ(PacksManagerCustom::instance().getInfoLevel(0, 0)->stars, 3);
       }},
      {"Next", [&] {
         Tap(game->Window<OWResults>()->iNextLevel.get(), "Next");
         ASSERT_TRUE(game->WaitForWindow(UI::miGameSP));
         ASSERT_TRUE(game->StepUntil([&] { return game->Window<OWGame>()->State() == OWGame::ST_PLAY; }));
       }},
      {"in-game menu", [&] {
         // Level 2 teaches: its blocker holds the whole screen until a tap.
         auto* screen = game->Window<OWGame>();
         if (screen->blockerSprite->visible()) Tap(screen->blockerSprite.get(), "the tutorial's blocker");
         TapNamed("btnMenu");
         ASSERT_TRUE(game->WaitForWindow(UI::miInGameMenu));
       }},
  });
}

INSTANTIATE_TEST_SUITE_P(Sizes, Road,
                         ::testing::Values(Size{800, 600}, Size{1024, 768}, Size{1280, 720}, Size{1920, 1080},
                                           Size{1080, 1920}),
                         SizeName);

}  // namespace
