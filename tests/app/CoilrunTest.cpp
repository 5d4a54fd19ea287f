#include "app/Coilrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <set>

#include "app/OCGame.h"
#include "engine/ad/OSupportSystem.h"
#include "engine/core/OGlobal.h"
#include "engine/game/OGame.h"
#include "engine/utils/OSound.h"
#include "game/board/OFieldGame.h"
#include "game/util/LevelInfo.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/SConfig.h"
#include "game/objects/CatGame.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/io/AssetFiles.h"
#include "RootFixture.h"
#include "support/AnalyticsRecorder.h"

namespace {

class CoilrunTest : public RootFixture {
 protected:
  void Hide(int id) {
    for (auto& w : made)
      if (w->id == id && w->prVisible()) w->prVisible(false);
  }
  ProbeWindow* Made(int id) const {
    for (auto it = made.rbegin(); it != made.rend(); ++it)
      if ((*it)->id == id) return it->get();
    return nullptr;
  }
  void Down(unsigned code, bool repeat = false) { platform->keyDown(code, repeat); }
  void Up(unsigned code) { platform->keyUp(code); }
  // Closes the comic so that the main menu is current.
  void ToMenu() {
    Hide(UI::miComics);
    frame();
    ASSERT_EQ(CurrentId(), UI::miMenu);
  }
  bool SaveFileExists() const { return std::filesystem::exists(storage.dir() / OGame::saveFileName); }
};

TEST(FormatInt, PadsWithZerosToTheCount) {
  const struct {
    int value, count;
    const char* text;
  } cases[] = {{5, 3, "005"},     {7, 3, "007"}, {12, 3, "012"}, {1000, 3, "1000"},
               {1234, 3, "1234"}, {7, 2, "07"},  {0, 1, "0"}};
  for (const auto& c : cases) EXPECT_EQ(Coilrun::FORMAT_INT(c.value, c.count), c.text) << c.value;
}

TEST_F(CoilrunTest, StartsFromTheSplashThroughLoadingToTheComic) {
  Create();
  ASSERT_TRUE(root->iPreloader);
  EXPECT_EQ(root->iPreloader->parent(), &stage());
  EXPECT_GT(stage().getChildIndex(root->iPreloader.get()), stage().getChildIndex(root.get()));
  int opaqueAt = -1, loadingAt = -1, frames = 0;
  for (; frames < 600 && !Coilrun::isStartGame; ++frames) {
    frame();
    if (opaqueAt < 0 && root->iPreloader->State() == OSAppLoader::ST_LOADING) opaqueAt = rt::getTimer();
    if (loadingAt < 0 && root->iPreloader->Loading()) {
      loadingAt = rt::getTimer();
      EXPECT_EQ(root->iPreloader->State(), OSAppLoader::ST_REMOVE);
      EXPECT_FALSE(root->iSystemInited);
    }
  }
  ASSERT_TRUE(Coilrun::isStartGame);
  ASSERT_GT(opaqueAt, 0);
  EXPECT_GE(loadingAt - opaqueAt, 2000);
  EXPECT_LT(loadingAt - opaqueAt, 2100);
  // The splash stays up while the cat's clips are drawn, a slice a frame;
  // the story opens once they are ready.
  EXPECT_TRUE(root->iPreloader->visible());
  EXPECT_TRUE(made.empty());
  int preparing = 0;
  for (; preparing < 600 && root->iPreloader->Holding(); ++preparing) {
    EXPECT_TRUE(root->iPreloader->visible());
    EXPECT_TRUE(made.empty());
    frame();
  }
  EXPECT_GT(preparing, 1);
  EXPECT_TRUE(CatGame::catWatch && CatGame::catEat);

  EXPECT_TRUE(root->iSystemInited);
  EXPECT_FALSE(root->iPreloader->visible());
  // The device language, listed in the configuration, wins on the first run.
  EXPECT_EQ(SConfig::language(), "de");
  EXPECT_EQ(UI::iGAME->prPlayerName(), "snake");
  EXPECT_EQ(UI::iGAME->prLang(), "de");
  EXPECT_DOUBLE_EQ(UI::iGAME->prSoundVolume(), 1);
  EXPECT_DOUBLE_EQ(UI::iGAME->prMusicVolume(), 1);
  EXPECT_TRUE(SaveFileExists());
  EXPECT_TRUE(Coilrun::cacheEnabled);
  EXPECT_EQ(OSound::PlayList(), std::vector<std::string>{"music.mp3"});
  // The room around the background at the bottom, the background, then the
  // window layer with its mask.
  ASSERT_TRUE(Coilrun::bg);
  EXPECT_EQ(root->getChildAt(1), Coilrun::bg);
  EXPECT_EQ(root->getChildIndex(root->iLayerWindow.get()), 2);
  EXPECT_TRUE(root->iLayerWindow->mask());
  EXPECT_EQ(root->numChildren(), 4);
  // The comic is the first and only window; below it wait 2 and 1.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(CurrentId(), UI::miComics);
  EXPECT_EQ(Layer(), std::vector<int>{UI::miComics});
  EXPECT_EQ(DrainStack(), (std::vector<int>{UI::miIntro, UI::miLastWindow}));
}

TEST_F(CoilrunTest, FirstRunLanguageIsTheValidatedDeviceLanguage) {
  for (const auto& [device, expected] :
       std::vector<std::pair<std::string, std::string>>{{"ja-JP", "en"}, {"DE", "de"}}) {
    SCOPED_TRACE(device);
    End();
    std::filesystem::remove(storage.dir() / OGame::saveFileName);
    desktop->info.languages = {device};
    Start();
    EXPECT_EQ(SConfig::language(), expected);
  }
}

TEST_F(CoilrunTest, WindowSwitchReplacesOpensOnTopAndReturns) {
  Start();
  // The comic hides without a push: its successor opens the main menu.
  Hide(UI::miComics);
  frame();
  EXPECT_EQ(Made(UI::miComics)->frees, 1);
  EXPECT_EQ(CurrentId(), UI::miMenu);
  EXPECT_TRUE(root->iShowMoreGames);
  EXPECT_EQ(Layer(), std::vector<int>{UI::miMenu});

  // Replaces: the menu pushes the pack selection and hides.
  root->OnPress(nullptr, UI::miSelectPack);
  Hide(UI::miMenu);
  frame();
  EXPECT_EQ(CurrentId(), UI::miSelectPack);
  EXPECT_EQ(Layer(), std::vector<int>{UI::miSelectPack});

  // On top: the story tile opens the comic above the inactive pack selection.
  root->prMenuItem(UI::miComics);
  Current()->prActive(false);
  frame();
  EXPECT_EQ(CurrentId(), UI::miComics);
  EXPECT_EQ(Layer(), (std::vector<int>{UI::miSelectPack, UI::miComics}));
  // Closing it pops miLastWindow, which reactivates the window below.
  Hide(UI::miComics);
  frame();
  EXPECT_EQ(CurrentId(), UI::miSelectPack);
  EXPECT_TRUE(Current()->prActive());
  EXPECT_EQ(Layer(), std::vector<int>{UI::miSelectPack});

  // A game screen always starts in mode 0.
  UI::iGAME->prMode(1);
  root->OnPress(nullptr, UI::miGameSP);
  Hide(UI::miSelectPack);
  frame();
  EXPECT_EQ(CurrentId(), UI::miGameSP);
  EXPECT_EQ(UI::iGAME->prMode(), 0);
}

TEST_F(CoilrunTest, NullWindowsAndMissingWindowsLeaveTheCurrentWindow) {
  Start();
  ProbeWindow* comic = Current();
  absent = {UI::miCredits};
  for (int id : {UI::miNullWindow, UI::miIntro, UI::miDailyBonus, UI::miCredits, 99}) {
    SCOPED_TRACE(id);
    root->prMenuItem(id);
    comic->prActive(false);
    frame();
    EXPECT_EQ(Current(), comic);
    EXPECT_EQ(Layer(), std::vector<int>{UI::miComics});
    comic->prActive(true);
  }
  // An empty stack pops -1: nothing opens.
  DrainStack();
  comic->prActive(false);
  frame();
  EXPECT_EQ(Current(), comic);
}

TEST_F(CoilrunTest, AnAnimatingWindowIsReplacedOnlyAfterItsAnimation) {
  Start();
  ProbeWindow* comic = Current();
  comic->animating = true;
  comic->prVisible(false);
  frames(3);
  EXPECT_EQ(Current(), comic);
  EXPECT_EQ(comic->frees, 0);
  comic->animating = false;
  frame();
  EXPECT_EQ(CurrentId(), UI::miMenu);
  EXPECT_EQ(comic->frees, 1);
}

TEST_F(CoilrunTest, TwoPushesBeforeOneHideOpenOnlyTheTopmost) {
  Start();
  root->prMenuItem(UI::miGameSP);
  root->prMenuItem(UI::miSelectPack);
  Hide(UI::miComics);
  frame();
  EXPECT_EQ(CurrentId(), UI::miSelectPack);
  const std::vector<int> stack = DrainStack();
  ASSERT_GE(stack.size(), 2u);
  EXPECT_EQ(stack[stack.size() - 2], UI::miGameSP);
  EXPECT_EQ(stack.back(), UI::miLastWindow);
}

TEST_F(CoilrunTest, CloseAllWindowsFreesEachOnceAndOpensThePushedId) {
  Start();
  root->prMenuItem(UI::miSelectPack);
  Hide(UI::miComics);
  frame();
  root->prMenuItem(UI::miInGameMenu);
  Current()->prActive(false);
  frame();
  ASSERT_EQ(Layer(), (std::vector<int>{UI::miSelectPack, UI::miInGameMenu}));
  ProbeWindow* below = Made(UI::miSelectPack);
  ProbeWindow* top = Made(UI::miInGameMenu);

  root->prMenuItem(UI::miSelectLevel);
  root->CloseAllWindows();
  root->CloseAllWindows();  // a second call before the next frame frees nothing again
  EXPECT_EQ(Layer(), std::vector<int>{UI::miInGameMenu});
  EXPECT_FALSE(top->prVisible());
  frame();
  EXPECT_EQ(below->frees, 1);
  EXPECT_EQ(top->frees, 1);
  EXPECT_EQ(CurrentId(), UI::miSelectLevel);
  EXPECT_EQ(Layer(), std::vector<int>{UI::miSelectLevel});

  // Without a push the successor finds the layer empty: the main menu.
  root->CloseAllWindows();
  frame();
  EXPECT_EQ(CurrentId(), UI::miMenu);
  EXPECT_EQ(Layer(), std::vector<int>{UI::miMenu});
}

TEST_F(CoilrunTest, BackKeyByScreen) {
  Start();
  ToMenu();
  // A short press on the menu opens the exit confirmation on top; the next
  // short press dismisses it and the menu is active again.
  Down(rt::Keyboard::BACK);
  Up(rt::Keyboard::BACK);
  EXPECT_EQ(CurrentId(), UI::miExitConfirm);
  EXPECT_FALSE(Made(UI::miMenu)->prActive());
  Down(Coilrun::kKeyEscape);
  Up(Coilrun::kKeyEscape);
  frame();
  EXPECT_EQ(CurrentId(), UI::miMenu);
  EXPECT_TRUE(Current()->prActive());
  EXPECT_EQ(Layer(), std::vector<int>{UI::miMenu});

  // Level selection goes back to the pack selection.
  root->prMenuItem(UI::miSelectLevel);
  Hide(UI::miMenu);
  frame();
  Down(rt::Keyboard::BACK);
  Up(rt::Keyboard::BACK);
  frame();
  EXPECT_EQ(CurrentId(), UI::miSelectPack);

  // Any other screen hides; its successor leads to the menu.
  Down(rt::Keyboard::BACK);
  Up(rt::Keyboard::BACK);
  frame();
  EXPECT_EQ(CurrentId(), UI::miMenu);

  // The game screen opens the in-game menu only while it allows it.
  root->prMenuItem(UI::miGameSP);
  Hide(UI::miMenu);
  frame();
  ProbeWindow* game = Current();
  game->State(2);
  UI::ShowInGameMenu = false;
  Down(rt::Keyboard::BACK);
  Up(rt::Keyboard::BACK);
  frame();
  EXPECT_EQ(Current(), game);
  EXPECT_TRUE(game->prVisible());
  UI::ShowInGameMenu = true;
  Down(rt::Keyboard::BACK);
  Up(rt::Keyboard::BACK);
  frame();
  EXPECT_EQ(CurrentId(), UI::miInGameMenu);
  EXPECT_FALSE(game->prActive());
  EXPECT_EQ(Layer(), (std::vector<int>{UI::miGameSP, UI::miInGameMenu}));
}

TEST_F(CoilrunTest, HoldingBackOpensTheCountdownThenEnds) {
  Start();
  ToMenu();
  ProbeWindow* menu = Current();
  Down(rt::Keyboard::BACK);
  ASSERT_EQ(CurrentId(), UI::miExitConfirm);
  platform->clock().advance(3000);
  Down(rt::Keyboard::BACK, true);  // not more than 3000 ms yet
  EXPECT_EQ(CurrentId(), UI::miExitConfirm);
  platform->clock().advance(1);
  Down(rt::Keyboard::BACK, true);
  EXPECT_EQ(CurrentId(), UI::miCloseApp);
  platform->clock().advance(9000);
  Down(rt::Keyboard::BACK, true);
  EXPECT_EQ(desktop->exitRequests, 0);
  // Letting go hides the countdown; the exit confirmation below comes back.
  Up(rt::Keyboard::BACK);
  frame();
  EXPECT_EQ(CurrentId(), UI::miExitConfirm);
  EXPECT_TRUE(Current()->prActive());
  EXPECT_FALSE(menu->prActive());

  // Held on through the countdown, the application ends.
  Down(rt::Keyboard::BACK);  // dismisses the confirmation
  platform->clock().advance(3001);
  Down(rt::Keyboard::BACK, true);
  platform->clock().advance(9001);
  Down(rt::Keyboard::BACK, true);
  EXPECT_EQ(desktop->exitRequests, 1);
}

TEST_F(CoilrunTest, MenuAndEnterKeys) {
  Start();
  ToMenu();
  for (unsigned key : {rt::Keyboard::MENU, rt::Keyboard::F1}) {
    SCOPED_TRACE(key);
    Down(key);
    frame();
    EXPECT_EQ(CurrentId(), UI::miOptions);
    Hide(UI::miOptions);
    frame();
    ASSERT_EQ(CurrentId(), UI::miMenu);
  }
  root->prMenuItem(UI::miGameSP);
  Hide(UI::miMenu);
  frame();
  Current()->State(2);
  UI::ShowInGameMenu = true;
  Down(rt::Keyboard::MENU);
  frame();
  EXPECT_EQ(CurrentId(), UI::miInGameMenu);
  // Enter resumes the game from the in-game menu.
  Down(rt::Keyboard::ENTER);
  frame();
  EXPECT_EQ(CurrentId(), UI::miGameSP);
  EXPECT_TRUE(Current()->prActive());
  // Enter anywhere else does nothing.
  Down(rt::Keyboard::ENTER);
  frame();
  EXPECT_EQ(CurrentId(), UI::miGameSP);
}

TEST_F(CoilrunTest, DeviceKeysAreHandledAndOthersLeftToTheDevice) {
  Start();
  ToMenu();
  const struct {
    unsigned code;
    bool handled;
  } keys[] = {{rt::Keyboard::SEARCH, true}, {rt::Keyboard::LEFT, true}, {rt::Keyboard::UP, true},
              {rt::Keyboard::RIGHT, true},  {rt::Keyboard::DOWN, true}, {rt::Keyboard::A, false},
              {rt::Keyboard::SPACE, false}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.code);
    rt::KeyboardEvent down(rt::KeyboardEvent::KEY_DOWN, k.code);
    stage().dispatchEvent(down);
    EXPECT_EQ(down.isDefaultPrevented(), k.handled);
    frame();
    EXPECT_EQ(CurrentId(), UI::miMenu);
    EXPECT_TRUE(Current()->prActive());
  }
  rt::KeyboardEvent back(rt::KeyboardEvent::KEY_DOWN, rt::Keyboard::BACK);
  stage().dispatchEvent(back);
  EXPECT_TRUE(back.isDefaultPrevented());
  rt::KeyboardEvent up(rt::KeyboardEvent::KEY_UP, rt::Keyboard::BACK);
  stage().dispatchEvent(up);
  EXPECT_FALSE(up.isDefaultPrevented());
}

TEST_F(CoilrunTest, LeavingSavesAndReturningTakesTheTimeAwayOut) {
  Start();
  auto events = std::make_shared<AnalyticsRecorder>();
  OStatisticSystem::setClient(events);
  PacksManagerCustom::instance().currentPack(0);
  PacksManagerCustom::instance().currentLevel(4);
  const int32_t totalBefore = Coilrun::totalTimeGame;
  const int32_t levelStart = OFieldGame::startGameTime;
  std::filesystem::remove(storage.dir() / OGame::saveFileName);

  stage().deactivate();
  EXPECT_TRUE(SaveFileExists());
  EXPECT_EQ(Coilrun::deactivateTime, rt::getTimer());
  EXPECT_EQ(events->With("level").back(), "exitGame:0_005");
  platform->clock().advance(60000);
  stage().activate();
  EXPECT_EQ(OFieldGame::startGameTime, levelStart + 60000);
  EXPECT_EQ(Coilrun::totalTimeGame, totalBefore + 60000);
  EXPECT_EQ(Coilrun::sessionTimeGame, rt::getTimer());
  EXPECT_EQ(Coilrun::deactivateTime, -1);

  // While the global input lock is held a leave saves and sends nothing.
  std::filesystem::remove(storage.dir() / OGame::saveFileName);
  events->Clear();
  OGlobal::Lock(false);
  UI::SharePressed = true;
  stage().deactivate();
  EXPECT_FALSE(SaveFileExists());
  EXPECT_TRUE(events->Names().empty());
  EXPECT_EQ(Coilrun::deactivateTime, -1);
  EXPECT_TRUE(UI::SharePressed);
  OGlobal::Unlock();
  platform->clock().advance(5000);
  stage().activate();
  EXPECT_EQ(OFieldGame::startGameTime, levelStart + 60000);  // no recorded leave, no time away
  EXPECT_EQ(Coilrun::sessionTimeGame, rt::getTimer());

  // A handled leave clears the share mark.
  stage().deactivate();
  EXPECT_FALSE(UI::SharePressed);
  OStatisticSystem::setClient(nullptr);
}

TEST_F(CoilrunTest, AStageResizeAfterTheStartChangesNothing) {
  Start();
  const double x = root->x(), y = root->y();
  auto layer = root->iLayerWindow;
  ProbeWindow* comic = Current();
  stage().resize(1600, 900);
  frame();
  EXPECT_EQ(root->x(), x);
  EXPECT_EQ(root->y(), y);
  EXPECT_EQ(root->iLayerWindow, layer);
  EXPECT_EQ(Current(), comic);
  EXPECT_EQ(comic->frees, 0);
}

// A level's best stars as the save file holds them; -2 when the file holds no such level.
int StoredStars(int pack, int level) {
  OCGame stored;
  rt::Value record = stored.loadData();
  rt::Value packs = record.isRecord() ? record.record()->get("pack") : rt::Value();
  rt::Value p = packs.isRecord() ? packs.record()->get(std::to_string(pack)) : rt::Value();
  rt::Value levels = p.isRecord() ? p.record()->get("level") : rt::Value();
  rt::Value l = levels.isRecord() ? levels.record()->get(std::to_string(level)) : rt::Value();
  return l.isRecord() ? l.record()->get("stars").toInt() : -2;
}

TEST_F(CoilrunTest, ProgressReachesTheFileAtTheNextWindowSwitch) {
  Start();
  ToMenu();
  auto& packs = PacksManagerCustom::instance();
  const struct {
    const char* what;
    std::function<void()> change;
    std::function<bool()> stored;
  } cases[] = {
      {"skip",
       [&] {
         packs.getInfoLevel(0, 0)->levelComplete({0, LevelInfo::kSkipped});
       },
       [] { return StoredStars(0, 0) == 0; }},
      {"finish",
       [&] {
         packs.getInfoLevel(0, 0)->levelComplete({3, 12});
       },
       [] { return StoredStars(0, 0) == 3; }},
      {"language", [] { UI::iGAME->prLang("fr"); }, [] { return OCGame().prLang() == "fr"; }},
      {"reset", [&] { packs.resetData(); }, [] { return StoredStars(0, 0) == -1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_FALSE(c.stored());  // only in memory so far
    root->OnPress(nullptr, UI::miOptions);
    Current()->prVisible(false);
    frame();
    EXPECT_TRUE(c.stored());
  }
}

TEST_F(CoilrunTest, ClosingSavesWhateverHoldsTheLockAndShowsOrLogsNothingAfter) {
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked);
    Start();
    ToMenu();                        // the menu has been seen, so a leave would show the cross-promotion
    std::vector<std::string> lines;  // sessions and event names, as the log would show them
    auto log = std::make_shared<AnalyticsRecorder>(&lines);
    OStatisticSystem::setClient(log);
    PacksManagerCustom::instance().getInfoLevel(0, 0)->levelComplete({2, 30});
    if (locked) OGlobal::Lock(false);  // an achievements view or a share just opened
    root->Close();
    EXPECT_EQ(StoredStars(0, 0), 2);
    EXPECT_FALSE(OSupportSystem::moreGamesWindow());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), AnalyticsRecorder::kSessionEnd);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "exitGame"), 1);
    frames(3);
    EXPECT_EQ(lines.back(), AnalyticsRecorder::kSessionEnd);
    OGlobal::Unlock();
    OStatisticSystem::setClient(nullptr);
    End();
    std::filesystem::remove(storage.dir() / OGame::saveFileName);
  }
}

TEST_F(CoilrunTest, AFailedSaveIsToldOnceAndTheGameGoesOn) {
  Start();
  ToMenu();
  // A directory where the save file must go: every write fails, as on a full or read-only disk.
  std::filesystem::remove(storage.dir() / OGame::saveFileName);
  std::filesystem::create_directories(storage.dir() / OGame::saveFileName / "in-the-way");
  testing::internal::CaptureStderr();
  stage().deactivate();
  stage().activate();
  stage().deactivate();
  stage().activate();
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(desktop->messageBoxes.size(), 1u);
  EXPECT_NE(desktop->messageBoxes[0].message.find("could not be saved"), std::string::npos);
  EXPECT_EQ(desktop->exitRequests, 0);
  frame();
  EXPECT_EQ(CurrentId(), UI::miMenu);
}

TEST_F(CoilrunTest, AFreshStartAfterADamagedSaveIsToldOnce) {
  const std::string damaged = "\x0a\x0b damaged";
  std::ofstream(storage.dir() / OGame::saveFileName, std::ios::binary) << damaged;
  auto contents = [&](const std::string& name) {
    std::ifstream in(storage.dir() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  testing::internal::CaptureStderr();
  Create();
  for (int i = 0; i < 600 && desktop->messageBoxes.empty(); ++i) frame();
  // Moved aside as soon as it is found, as it was.
  EXPECT_EQ(contents(OGame::saveFileName + OGame::damagedSuffix + "1"), damaged);
  EXPECT_NE(contents(OGame::saveFileName), damaged);
  ASSERT_EQ(desktop->messageBoxes.size(), 1u);
  EXPECT_NE(desktop->messageBoxes[0].message.find("could not be read"), std::string::npos);
  EXPECT_NE(desktop->messageBoxes[0].message.find(OGame::saveFileName + OGame::damagedSuffix + "1"), std::string::npos);
  for (int i = 0; i < 1200 && (!Coilrun::isStartGame || root->iPreloader->Holding()); ++i) frame();
  EXPECT_EQ(CurrentId(), UI::miComics);
  // A start that ended at once finds a sound file: nothing is told or kept again.
  End();
  Start();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(desktop->messageBoxes.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(storage.dir() / (OGame::saveFileName + OGame::damagedSuffix + "2")));
}

TEST_F(CoilrunTest, ABrokenRequiredFileIsShownToThePlayerAndEndsWithAFailure) {
  rt::AssetFiles::instance().root(std::string(GNAW_TEST_DATA) + "/content/broken");
  testing::internal::CaptureStderr();
  Create();
  for (int i = 0; i < 600 && desktop->exitRequests == 0; ++i) frame();
  const std::string traced = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(Coilrun::isStartGame);
  ASSERT_EQ(desktop->messageBoxes.size(), 1u);
  EXPECT_NE(desktop->messageBoxes[0].title.find("cannot start"), std::string::npos);
  EXPECT_NE(desktop->messageBoxes[0].message.find("global/gameParams.xml"), std::string::npos);
  EXPECT_NE(traced.find("global/gameParams.xml"), std::string::npos);
  EXPECT_EQ(desktop->exitRequests, 1);
  EXPECT_EQ(desktop->exitStatus(), Preloader::kCannotStartStatus);
}

}  // namespace
