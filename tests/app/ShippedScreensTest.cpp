// Screens of the shipped game, driven only as a player drives them: taps,
// drags and keys at points taken from what is on the stage.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/ShippedGame.h"
#include "../runtime/io/TempStorage.h"
#include "app/AdMobCustom.h"
#include "app/UI.h"
#include "engine/ad/OMoreGames.h"
#include "engine/ad/OSupportSystem.h"
#include "engine/core/OGlobal.h"
#include "engine/interface/OButton.h"
#include "game/board/OField.h"
#include "game/board/OFieldGame.h"
#include "game/board/SnakeExit.h"
#include "game/effects/AnimationScale.h"
#include "game/effects/FinalAnimation.h"
#include "game/objects/CatGame.h"
#include "game/util/ClipCache.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/SBitmapConvert.h"
#include "game/util/Scroller.h"
#include "game/util/ScrollerRows.h"
#include "game/windows/OWComics.h"
#include "game/windows/OWGame.h"
#include "game/windows/OWMenu.h"
#include "game/windows/OWResults.h"
#include "game/windows/OWSelectLevel.h"
#include "game/windows/OWSelectPack.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Xml.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"
#include "runtime/platform/headless/HeadlessPlatform.h"

namespace {

class ShippedScreens : public testing::Test {
 protected:
  void Start(int width = 800, int height = 600) {
    game = std::make_unique<ShippedGame>(
        ShippedGame::Options{.width = width, .height = height, .language = "en", .storage = storage.dir()});
    ASSERT_TRUE(game->Start());
  }
  // From the story (Skip) through Play and pack 1 to the level grid.
  void ToLevels() {
    ASSERT_TRUE(game->SkipStory());
    ASSERT_TRUE(game->ToLevelGrid(1));
  }
  // From the level grid into level n (0-based) of the pack, its board built;
  // on a tutorial level the first tap ends the demonstration.
  void PlayLevel(int n) {
    ASSERT_TRUE(game->TapTile(*game->Window<OWSelectLevel>()->scrollerRow, n));
    WaitForBoard();
  }

  OWGame& Screen() { return *game->Window<OWGame>(); }
  OFieldGame& Board() { return *Screen().field->field(); }
  // Drags the mice through the steps from where the level starts them.
  void PlaySteps(const std::vector<MouseStep>& steps) {
    const rt::XmlNode level = PacksManagerCustom::instance().getCurrentLevel()->level;
    ASSERT_TRUE(game->PlayDrags(DragsOf(level, steps), 6, 20)) << "a cell of the steps is not shown";
  }
  // Solves the current level by its stored solution and waits for the
  // results (a tap moves the finish on when it waits for one).
  void WinToResults() {
    PlaySteps(StoredSteps(PacksManagerCustom::instance().getCurrentLevel()->level));
    for (int i = 0; i < 20 && !game->WaitForWindow(UI::miResult, 60); ++i)
      if (game->Window<OWGame>()) game->Tap({2, 2});
    ASSERT_EQ(game->CurrentId(), UI::miResult);
  }

  // Wins the pack's first n levels one after the other (Next on each
  // results screen, none of which may open the advertising cover) and
  // waits on the board of the level after them.
  void WinLevelsUpTo(int n) {
    PlayLevel(0);
    for (int i = 0; i < n; ++i) {
      WinToResults();
      auto* results = game->Window<OWResults>();
      if (adLoadedAtNext) AdMobCustom::_adLoaded = true;
      ASSERT_TRUE(game->Tap(*results->iNextLevel));
      game->Step(2);
      EXPECT_FALSE(results->iBanner) << "after level " << i + 1;
      WaitForBoard();
    }
  }
  void WaitForBoard() {
    ASSERT_TRUE(game->StepUntil([&] {
      auto* screen = game->Window<OWGame>();
      return screen && screen->State() == OWGame::ST_PLAY && screen->field && screen->field->field();
    }));
    if (Screen().blockerSprite->visible()) {
      game->Tap(ShippedGame::Centre(game->Bounds(*Screen().blockerSprite)));
      ASSERT_TRUE(game->StepUntil([&] { return !Screen().blockerSprite->visible(); }));
    }
    game->Step(10);
  }

  // The last frame shown, as a picture.
  std::shared_ptr<cairo_surface_t> Shot() {
    const std::string path = (storage.dir() / "frame.png").string();
    EXPECT_TRUE(game->platform().saveFrame(path));
    return {cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy};
  }
  static uint32_t Pixel(cairo_surface_t* s, rt::Point p) {
    const unsigned char* row = cairo_image_surface_get_data(s) +
                               static_cast<int>(p.y) * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[static_cast<int>(p.x)];
  }
  // The share of the area's pixels that are gold (much more red and green
  // than blue): about a sixth in a slot with its star, none in an empty one.
  static double GoldShare(cairo_surface_t* s, const rt::Rectangle& area) {
    int gold = 0, all = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y)
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x, ++all) {
        const uint32_t argb = Pixel(s, {double(x), double(y)});
        const int r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
        gold += r > 180 && g > 120 && b < 120;
      }
    return all ? double(gold) / all : 0;
  }

  TempStorage storage;
  std::unique_ptr<ShippedGame> game;
  // The facade reports a loaded ad whenever Next is tapped (each ad request
  // of a screen clears it again, as a request that has not loaded yet).
  bool adLoadedAtNext = false;
};

// How strongly an object shows: its alpha times its ancestors'.
double ShownAlpha(const rt::DisplayObject* o) {
  double a = 1;
  for (; o; o = o->parent()) a *= o->visible() ? o->alpha() : 0;
  return a;
}

// A tap that turns the first page while the title is still fading in takes
// the title away with that page: it never stands over the second page at a
// strength the first page no longer has, and is gone when the turn ends.
TEST_F(ShippedScreens, TheTitleLeavesWithTheFirstPageWhenItIsTurned) {
  Start(1280, 720);
  auto* story = game->Window<OWComics>();
  ASSERT_TRUE(story);
  ASSERT_TRUE(story->nameGame);
  game->StepFor(1500);
  ASSERT_GT(ShownAlpha(story->nameGame.get()), 0.2);
  game->Tap({400, 300});
  ASSERT_TRUE(story->Fading());
  for (int ms = 0; ms < 1000; ms += 100) {
    game->StepFor(100);
    EXPECT_LE(ShownAlpha(story->nameGame.get()), ShownAlpha(story->frames[0].get()) + 0.05) << ms << " ms";
  }
  game->StepFor(200);
  EXPECT_FALSE(story->Fading());
  EXPECT_EQ(ShownAlpha(story->nameGame.get()), 0);
  EXPECT_EQ(ShownAlpha(story->frames[1].get()), 1);
}

TEST_F(ShippedScreens, BackAndEscapeCloseTheCrossPromotionWindowAndTheMenuIsBack) {
  for (unsigned key : {rt::Keyboard::BACK, rt::Keyboard::ESCAPE}) {
    SCOPED_TRACE(key);
    Start();
    ASSERT_TRUE(game->SkipStory());
    ASSERT_TRUE(game->Tap(*game->Window<OWMenu>()->iMoreGames));
    game->Step(3);
    auto window = OSupportSystem::moreGamesWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(game->Shown(*window));
    game->Key(key);
    game->Step(3);
    EXPECT_FALSE(OSupportSystem::moreGamesWindow());
    EXPECT_FALSE(window->stage());
    // The menu is still there under it and answers the player.
    ASSERT_TRUE(game->WaitForWindow(UI::miMenu, 30));
    EXPECT_TRUE(game->Shown(*game->Window<OWMenu>()->iPlay));
    ASSERT_TRUE(game->Tap(*game->Window<OWMenu>()->iPlay));
    EXPECT_TRUE(game->WaitForWindow(UI::miSelectPack));
    game.reset();
  }
}

// The start-up draws the gaping cat for the food of the level a session
// opens first: that level's board comes on the frame after the cat, with
// the frames drawn under the splash (another food's are drawn over a few
// frames under "LOADING...", see OWGameTest).
TEST_F(ShippedScreens, TheFirstLevelTakesTheGapeDrawnAtStartUp) {
  Start(1280, 720);
  ToLevels();
  ASSERT_TRUE(game->TapTile(*game->Window<OWSelectLevel>()->scrollerRow, 0));
  ASSERT_TRUE(game->StepUntil([&] { return game->Window<OWGame>() != nullptr; }));
  EXPECT_EQ(Screen().State(), OWGame::ST_BEFORE_LOADING);
  game->Step(2);
  EXPECT_EQ(Screen().State(), OWGame::ST_PLAY);
  ASSERT_TRUE(Screen().catGame->catGape);
  const auto drawn = ClipCache::Ready("CatGape/" + OWGame::FoodOf(*Screen().lvl).classRef()->name,
                                      CatGame::scale * OGlobal::Scale(), -1);
  ASSERT_TRUE(drawn);
  EXPECT_GT(drawn->iList.size(), 1u);
  EXPECT_EQ(Screen().catGame->catGape->totalFrames(), static_cast<int>(drawn->iList.size()));
}

TEST_F(ShippedScreens, APressOnEmptyBackgroundWakesTheCatAndStopsTheLure) {
  Start(1280, 720);
  ToLevels();
  PlayLevel(0);
  // Left idle (45 s), the cat yawns and the exit pulses.
  ASSERT_TRUE(game->IdleUntil([&] { return Screen().catGame->state == CatGame::ST_CAT_GAPE; }, 3000));
  ASSERT_TRUE(game->StepUntil([&] { return Board().iExit->lureShown(); }, 120));
  // The top-left corner of the screen shows only the background.
  const rt::Point empty{3, 3};
  ASSERT_TRUE(game->Hits(Screen(), empty));
  game->Tap(empty);
  EXPECT_EQ(Screen().catGame->state, CatGame::ST_CAT_WATCH);
  EXPECT_FALSE(Board().iExit->lureShown());
}

TEST_F(ShippedScreens, AThreeStarWinShowsThreeGoldStarsOnTheResults) {
  for (auto [w, h] : {std::pair{800, 600}, {1024, 768}, {1280, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Start(w, h);
    ToLevels();
    PlayLevel(0);
    WinToResults();
    auto* results = game->Window<OWResults>();
    ASSERT_EQ(results->currentLevel->lastStars, 3);
    game->Step(150);  // every star has landed
    auto shot = Shot();
    // The slots of the star row, from their places on the screen.
    const rt::Rectangle row = game->Bounds(*results->finalAnimation);
    const double k = row.width / 293;  // the row's picture is 293 units wide
    for (int i = 0; i < 3; ++i) {
      const rt::Rectangle slot{row.x + (FinalAnimation::SlotStep * i + FinalAnimation::SlotOffset) * k,
                               row.y + FinalAnimation::SlotOffset * k, FinalAnimation::SlotSize * k,
                               FinalAnimation::SlotSize * k};
      EXPECT_GT(GoldShare(shot.get(), slot), 0.1) << "slot " << i;
    }
    game.reset();
  }
}

TEST_F(ShippedScreens, TheUndoButtonPulsingAfterADeadEndTakesTapsOverAllOfIt) {
  Start(1280, 720);
  ToLevels();
  WinLevelsUpTo(2);
  // Level 3: the short mouse into the corner, the long one through the exit
  // cell and round, and no mouse has a way on.
  PlaySteps({{0, 0, 3}, {1, 2, 3}, {1, 2, 2}, {1, 3, 2}, {1, 3, 1}});
  ASSERT_TRUE(game->StepUntil([&] { return Screen().animationScale && Screen().animationScale->isPlayed; }, 120));
  AnimationScale& pulse = *Screen().animationScale;
  const rt::Rectangle button = game->Bounds(*pulse.animationObject);
  // The copy stands over the whole button (it swings by 5% about its middle).
  const rt::Rectangle copy = game->Bounds(*pulse.layerBitmap);
  const rt::Point a = ShippedGame::Centre(button), b = ShippedGame::Centre(copy);
  EXPECT_NEAR(a.x, b.x, 1);
  EXPECT_NEAR(a.y, b.y, 1);
  EXPECT_NEAR(copy.width, button.width, 0.06 * button.width);
  EXPECT_NEAR(copy.height, button.height, 0.06 * button.height);
  // A tap near its top-left corner (no part of the old copy) undoes the step.
  const int moves = Board().getMoves();
  game->Tap({button.x + 0.2 * button.width, button.y + 0.2 * button.height});
  game->Step(10);
  EXPECT_EQ(Board().getMoves(), moves + 1);  // the game counts an undo as a move
  EXPECT_FALSE(pulse.isPlayed);
  EXPECT_TRUE(game->Shown(*pulse.animationObject));
}

TEST_F(ShippedScreens, WithAnAdLoadedNextFromTheThirdLevelOpensTheCoverAndBackGoesOnToTheNextLevel) {
  Start(1280, 720);
  ToLevels();
  adLoadedAtNext = true;
  WinLevelsUpTo(2);  // no cover after the first two levels
  WinToResults();
  auto* results = game->Window<OWResults>();
  AdMobCustom::_adLoaded = true;
  ASSERT_TRUE(game->Tap(*results->iNextLevel));
  game->Step(30);
  ASSERT_TRUE(results->iBanner);
  EXPECT_EQ(game->CurrentId(), UI::miResult);  // the results stay under the cover
  EXPECT_TRUE(game->Shown(*results->iBanner));
  EXPECT_EQ(PacksManagerCustom::instance().currentLevel(), 3);  // the progress has moved on
  game->Escape();
  WaitForBoard();
  EXPECT_EQ(PacksManagerCustom::instance().currentLevel(), 3);
}

}  // namespace

// The pictures of the game screen, the pulsing undo copy and the
// cross-promotion window that take presses show the hand while the pointer
// is over them, and the arrow once it leaves, once they are hidden and once
// they are freed.
TEST_F(ShippedScreens, TheHandShowsOverPressablePicturesAndTheArrowComesBack) {
  using Cursor = rt::DesktopServices::Cursor;
  Start(1280, 720);
  ToLevels();
  WinLevelsUpTo(2);
  const rt::Point away{3, 3};  // the background alone
  auto shown = [&] { return game->desktop().shownCursor; };
  auto moveTo = [&](rt::Point at) {
    game->stage().pointerMove(at.x, at.y);
    game->Step();
  };
  auto onto = [&](const rt::DisplayObject& o) {
    rt::Point at;
    EXPECT_TRUE(game->PressPoint(o, at));
    moveTo(at);
  };
  // On, off, on again, then hidden (the pointer stays where it is).
  auto onOffHidden = [&](rt::DisplayObject& o, const char* what) {
    SCOPED_TRACE(what);
    moveTo(away);
    ASSERT_EQ(shown(), Cursor::Arrow);
    onto(o);
    EXPECT_EQ(shown(), Cursor::Hand);
    moveTo(away);
    EXPECT_EQ(shown(), Cursor::Arrow);
    onto(o);
    EXPECT_EQ(shown(), Cursor::Hand);
    o.visible(false);
    game->Step();
    EXPECT_EQ(shown(), Cursor::Arrow);
    o.visible(true);
    moveTo(away);
  };
  for (const char* name : {"btnUndo", "btnReload", "btnMenu", "solution"}) {
    rt::DisplayObject* control = game->FindNamed(name);
    ASSERT_NE(control, nullptr) << name;
    onOffHidden(*control, name);
  }

  // The undo pulse after a dead end: its copy takes the hand; a tap on it
  // undoes, the pulse stops and its copy leaves with the hand.
  PlaySteps({{0, 0, 3}, {1, 2, 3}, {1, 2, 2}, {1, 3, 2}, {1, 3, 1}});
  ASSERT_TRUE(game->StepUntil([&] { return Screen().animationScale && Screen().animationScale->isPlayed; }, 120));
  AnimationScale& pulse = *Screen().animationScale;
  moveTo(away);
  onto(*pulse.layerBitmap);
  EXPECT_EQ(shown(), Cursor::Hand);
  moveTo(away);
  EXPECT_EQ(shown(), Cursor::Arrow);
  onto(*pulse.layerBitmap);
  ASSERT_EQ(shown(), Cursor::Hand);
  game->Tap(ShippedGame::Centre(game->Bounds(*pulse.layerBitmap)));
  game->Step(2);
  ASSERT_FALSE(pulse.isPlayed);
  EXPECT_EQ(shown(), Cursor::Arrow);

  // The cross-promotion window, opened by leaving the game.
  moveTo(away);
  game->stage().deactivate();
  game->Step();
  game->stage().activate();
  std::shared_ptr<OMoreGames> window;
  ASSERT_TRUE(game->StepUntil([&] {
    window = std::dynamic_pointer_cast<OMoreGames>(OSupportSystem::moreGamesWindow());
    return window && window->spWindow && game->Shown(*window->spWindow);
  }));
  const std::pair<rt::DisplayObject*, const char*> parts[] = {{game->FindNamed("spGameScreen"), "picture"},
                                                              {window->iPlay.get(), "play"},
                                                              {window->iImageContainer.get(), "strip"},
                                                              {window->iCancel.get(), "close"}};
  for (const auto& [part, what] : parts) {
    ASSERT_NE(part, nullptr) << what;
    onOffHidden(*part, what);
  }
  // Closing it frees it: the arrow comes back though the pointer was on the button.
  onto(*window->iCancel);
  ASSERT_EQ(shown(), Cursor::Hand);
  game->Tap(ShippedGame::Centre(game->Bounds(*window->iCancel)));
  game->Step(2);
  EXPECT_FALSE(OSupportSystem::moreGamesWindow());
  EXPECT_EQ(shown(), Cursor::Arrow);
}
