// The end-of-game window of the shipped game, reached as a player reaches
// it: every level but the very last one finished (a save written by the
// game itself in an earlier run), then the last level of the last pack left
// by Skip Level in the pause menu or by Next on its results. Input is only
// taps and keys at points on the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/ShippedGame.h"
#include "../runtime/io/TempStorage.h"
#include "app/UI.h"
#include "engine/core/OGlobal.h"
#include "engine/facebook/OWebShareClient.h"
#include "engine/interface/OButton.h"
#include "game/board/OField.h"
#include "game/board/OFieldGame.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/ScrollerRows.h"
#include "game/windows/OWEndGame.h"
#include "game/windows/OWGame.h"
#include "game/windows/OWInGameMenu.h"
#include "game/windows/OWMenu.h"
#include "game/windows/OWResults.h"
#include "game/windows/OWSelectLevel.h"
#include "game/windows/OWSelectPack.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"
#include "runtime/platform/headless/HeadlessPlatform.h"

namespace {

struct Screen {
  int width, height;
  std::string language;
};

std::string Name(const testing::TestParamInfo<Screen>& info) {
  return info.param.language + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class EndGameShipped : public testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SeedAllButTheLastLevel());
    game = std::make_unique<ShippedGame>(ShippedGame::Options{.width = GetParam().width,
                                                              .height = GetParam().height,
                                                              .language = GetParam().language,
                                                              .storage = storage.dir()});
    ASSERT_TRUE(game->Start());
    rt::NetworkInterface wlan;  // the Facebook share wants a network
    wlan.name = "wlan0";
    wlan.active = true;
    game->desktop().interfaces = {wlan};
    ASSERT_TRUE(game->SkipStory());
  }

  // A first run finishes every level except the last of the last pack with
  // three stars, so every pack is open, and leaves: the game saves.
  void SeedAllButTheLastLevel() {
    ShippedGame seed({.width = 800, .height = 600, .language = "en", .storage = storage.dir()});
    ASSERT_TRUE(seed.Start());
    auto& packs = PacksManagerCustom::instance();
    lastPack = packs.packsLength() - 1;
    lastLevel = packs.getPackLevelsLength(lastPack) - 1;
    for (int p = 0; p < packs.packsLength(); ++p)
      for (int l = 0; l < packs.getPackLevelsLength(p); ++l) {
        if (p == lastPack && l == lastLevel) continue;
        auto level = packs.getInfoLevel(p, l);
        level->stars = 3;
        level->moves = level->bestMoves = 20;
      }
  }

  // Drags the strip leftwards until tile `index` lies wholly on the stage.
  bool BringIntoView(const Scroller& strip, int index) {
    for (int i = 0; i < 12; ++i) {
      const rt::Rectangle place = strip.itemsRects.at(index);
      const rt::Point a = strip.strip()->localToGlobal({place.x, place.y});
      const rt::Point b = strip.strip()->localToGlobal({place.right(), place.bottom()});
      if (a.x >= 0 && b.x <= game->width()) return true;
      const double y = (a.y + b.y) / 2, w = game->width();
      game->Drag({{0.7 * w, y}, {0.3 * w, y}}, 6);
      game->StepUntil([&] { return !strip.isSettling(); }, 60);
    }
    return false;
  }

  // From the main menu through Play, the last pack and its last level.
  void PlayTheLastLevel() {
    ASSERT_TRUE(game->WaitForWindow(UI::miMenu));
    ASSERT_TRUE(game->Tap(*game->Window<OWMenu>()->iPlay));
    ASSERT_TRUE(game->WaitForWindow(UI::miSelectPack));
    const Scroller& packStrip = *game->Window<OWSelectPack>()->scroller;
    const int packTile = lastPack + 1;  // the story's tile comes first
    ASSERT_TRUE(BringIntoView(packStrip, packTile));
    ASSERT_TRUE(game->TapTile(packStrip, packTile));
    ASSERT_TRUE(game->WaitForWindow(UI::miSelectLevel));
    const Scroller& grid = *game->Window<OWSelectLevel>()->scrollerRow;
    ASSERT_TRUE(BringIntoView(grid, lastLevel));
    ASSERT_TRUE(game->TapTile(grid, lastLevel));
    ASSERT_TRUE(game->StepUntil([&] {
      auto* screen = game->Window<OWGame>();
      return screen && screen->State() == OWGame::ST_PLAY && screen->field && screen->field->field();
    }));
    auto& packs = PacksManagerCustom::instance();
    ASSERT_EQ(packs.currentPack(), lastPack);
    ASSERT_EQ(packs.currentLevel(), lastLevel);
    auto& screen = *game->Window<OWGame>();
    if (screen.blockerSprite->visible()) game->Tap(ShippedGame::Centre(game->Bounds(*screen.blockerSprite)));
    game->Step(10);
  }

  // The pause menu's Skip Level on the last level.
  OWEndGame* SkipToTheEnd() {
    PlayTheLastLevel();
    if (HasFatalFailure()) return nullptr;
    auto* pause = game->FindNamed("btnMenu");
    EXPECT_TRUE(pause && game->Tap(*pause));
    EXPECT_TRUE(game->WaitForWindow(UI::miInGameMenu));
    auto* menu = game->Window<OWInGameMenu>();
    EXPECT_TRUE(menu && game->Tap(*menu->iSkipLevel));
    EXPECT_TRUE(game->WaitForWindow(UI::miEndGame));
    game->Step(30);
    return end();
  }

  OWEndGame* end() { return game->Window<OWEndGame>(); }

  std::vector<OButton*> EndButtons() {
    return {end()->iGoogleGame.get(), end()->iSendTwitter.get(), end()->iSendFaceBook.get()};
  }
  bool OnAButton(rt::Point p) {
    for (OButton* b : EndButtons())
      if (game->Bounds(*b).contains(p.x, p.y)) return true;
    return false;
  }

  // The tap closed every window and the main menu is the only one left.
  void ExpectTheMainMenu(const std::string& where) {
    EXPECT_TRUE(game->WaitForWindow(UI::miMenu, 120)) << where;
    EXPECT_EQ(game->root().iLayerWindow->numChildren(), 1) << where;
    if (auto* menu = game->Window<OWMenu>()) {
      EXPECT_TRUE(game->Shown(*menu->iPlay)) << where;
    }
  }

  TempStorage storage;
  std::unique_ptr<ShippedGame> game;
  int lastPack = 0, lastLevel = 0;
};

TEST_P(EndGameShipped, ATapAnywhereOutsideTheButtonsClosesItAndTheMainMenuOpens) {
  const double w = game->width(), h = game->height();
  struct Place {
    std::string name;
    std::function<rt::Point(OWEndGame&)> at;
  };
  const std::vector<Place> places = {
      // On the portrait screen, in the room the root draws above the picture.
      {"the top-left corner",
       [&](OWEndGame&) {
         return rt::Point{2, 2};
       }},
      {"the bottom-right corner",
       [&](OWEndGame&) {
         return rt::Point{w - 3, h - 3};
       }},
      {"the middle of the screen",
       [&](OWEndGame&) {
         return rt::Point{w / 2, h / 2};
       }},
      {"the new-levels text", [&](OWEndGame& e) { return ShippedGame::Centre(game->Bounds(*e.iNewLevels)); }},
      {"the background picture near its left",
       [&](OWEndGame& e) {
         const rt::Rectangle bg = game->Bounds(*e.bg);
         return rt::Point{std::max(bg.x, 0.0) + 0.15 * w, bg.y + 0.4 * bg.height};
       }},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    OWEndGame* shown = SkipToTheEnd();
    ASSERT_TRUE(shown);
    OWEndGame& e = *shown;
    ASSERT_TRUE(e.bg);
    const rt::Point at = place.at(e);
    ASSERT_FALSE(OnAButton(at)) << at.x << "," << at.y;
    ASSERT_TRUE(game->Shown(e));
    game->Tap(at);
    ExpectTheMainMenu(place.name);
  }
}

TEST_P(EndGameShipped, EachButtonDoesItsOwnThingAndLeavesItOpenAndBackClosesIt) {
  OWEndGame* shown = SkipToTheEnd();
  ASSERT_TRUE(shown);
  OWEndGame& e = *shown;
  const std::string stars = std::to_string(PacksManagerCustom::instance().currentStars());
  auto& links = game->desktop().openedLinks;
  int blockedTaps = 0;
  struct Press {
    OButton* button;
    std::string page;  // the page the share opens; empty: the achievements view
  };
  for (const Press& press : {Press{e.iGoogleGame.get(), ""}, Press{e.iSendTwitter.get(), OWebShareClient::tweetPage},
                             Press{e.iSendFaceBook.get(), OWebShareClient::facebookSharePage}}) {
    SCOPED_TRACE(press.page);
    ASSERT_TRUE(press.button);
    ASSERT_TRUE(game->Shown(*press.button));
    const size_t opened = links.size();
    ASSERT_TRUE(game->Tap(*press.button));
    // Both the view and the shares hold the input while they are away.
    EXPECT_TRUE(OGlobal::IsLock());
    if (press.page.empty()) {
      EXPECT_EQ(links.size(), opened);
    } else {
      ASSERT_EQ(links.size(), opened + 1);
      EXPECT_EQ(links.back().rfind(press.page, 0), 0u) << links.back();
      EXPECT_NE(links.back().find(stars), std::string::npos) << links.back();
    }
    if (OGlobal::LockBlocker()) {
      // A tap on the blocker laid over the screen while a share is away is
      // not the closing tap.
      game->Tap({2, 2});
      EXPECT_EQ(game->CurrentId(), UI::miEndGame);
      ++blockedTaps;
    }
    ASSERT_TRUE(game->StepUntil([] { return !OGlobal::IsLock(); }, 200));
    game->Step(5);
    EXPECT_EQ(game->CurrentId(), UI::miEndGame);
    EXPECT_EQ(end(), &e);
    EXPECT_TRUE(game->Shown(e));
  }
  EXPECT_GT(blockedTaps, 0) << "no share laid its blocker over the screen";
  game->Key(rt::Keyboard::BACK);
  ExpectTheMainMenu("after the back key");
}

INSTANTIATE_TEST_SUITE_P(Screens, EndGameShipped,
                         testing::Values(Screen{1280, 720, "en"}, Screen{800, 600, "en"}, Screen{1280, 720, "de"},
                                         Screen{800, 600, "de"}, Screen{1080, 1920, "en"}),
                         Name);

// The other way there: Next on the results of the last level, won by its
// stored solution.
class EndGameByNext : public EndGameShipped {};

TEST_P(EndGameByNext, NextOnTheLastResultsOpensItAndATapOnItsBackgroundClosesIt) {
  PlayTheLastLevel();
  ASSERT_FALSE(HasFatalFailure());
  const rt::XmlNode level = PacksManagerCustom::instance().getCurrentLevel()->level;
  ASSERT_TRUE(game->PlayDrags(DragsOf(level, StoredSteps(level)), 6, 20));
  for (int i = 0; i < 20 && !game->WaitForWindow(UI::miResult, 60); ++i)
    if (game->Window<OWGame>()) game->Tap({2, 2});  // a tap moves the finish on
  auto* results = game->Window<OWResults>();
  ASSERT_TRUE(results);
  ASSERT_TRUE(game->Tap(*results->iNextLevel));
  ASSERT_TRUE(game->WaitForWindow(UI::miEndGame));
  game->Step(30);
  const rt::Rectangle bg = game->Bounds(*end()->bg);
  const rt::Point middle = ShippedGame::Centre(bg);
  ASSERT_FALSE(OnAButton(middle));
  game->Tap(middle);
  ExpectTheMainMenu("a tap on the middle of the background");
}

INSTANTIATE_TEST_SUITE_P(Screens, EndGameByNext, testing::Values(Screen{1280, 720, "en"}), Name);

}  // namespace
