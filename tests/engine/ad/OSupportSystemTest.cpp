/*
 * Runs the support system's cross-promotion window through opening, hiding and freeing on a test
 * stage, with a recorder in place of the analytics client. The fixture resets the static systems,
 * and configure() supplies the factory and the application that opening a window needs. Tests then
 * call show and hide and step frames: hiding takes the window off the screen, while the next frame
 * frees it and unlocks the application. The remaining tests cover missing configuration, the
 * platform and ad list set-up, the version stamp, and objects that die before the system uses
 * them.
 */
#include "engine/ad/OSupportSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "../core/AnalyticsFixture.h"
#include "support/StandInRoot.h"
#include "engine/core/OConfiguration.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OFileSystemANDROID.h"
#include "engine/game/OGame.h"
#include "engine/interface/OApplication.h"
#include "engine/interface/OWindow.h"
#include "../../runtime/io/TempStorage.h"

namespace {

// Stands in for the cross-promotion window: remembers its name and whether it was freed.
class FakeMoreGames : public OIObject {
 public:
  // The counter belongs to the fixture; the window only borrows the pointer.
  explicit FakeMoreGames(std::string name, int* frees) : name(std::move(name)), frees_(frees) {}
  // Counts before passing on to the base, so the real clean-up still runs. A second call would
  // count again, which lets a test expecting 1 also catch a double free.
  void Free() override {
    ++*frees_;
    OIObject::Free();
  }
  std::string name;

 private:
  int* frees_;
};

class OSupportSystemTest : public EngineFixture {
 protected:
  // The recorder has to be in place before the analytics backend starts, and is cleared afterwards
  // so that Lines() holds only what a test itself causes. The inner window hangs under the
  // application, and its active flag shows whether the application is locked.
  OSupportSystemTest() {
    OSupportSystem::init(nullptr);
    OConfiguration::init(rt::XmlNode(), rt::XmlNode());
    analytics = std::make_shared<AnalyticsRecorder>();
    OStatisticFlurryANDROID::setSharedClient(analytics);
    OStatisticSystem::init<OStatisticFlurryANDROID>(nullptr, "KEY");
    analytics->Clear();
    root = OApplication::CreateOnStage<StandInRoot>(stage());
    inner = OIObject::Create<OWindow>();
    root->addChild(inner);
  }
  // The configuration table is static, so the platform id that configure() sets would otherwise
  // carry over into later tests.
  ~OSupportSystemTest() override { OConfiguration::init(rt::XmlNode(), rt::XmlNode()); }
  // Without this call there is neither a window factory nor an application to lock. The factory
  // notes what it builds, so made.size() tells how many windows were really created.
  void configure() {
    OSupportSystem::setAdConfiguration(
        [this](const std::string& name) {
          auto w = OIObject::Create<FakeMoreGames>(name, &frees);
          made.push_back(w.get());
          return w;
        },
        42, "Gnawbright", 5, "https://ads.example:8080");
    OSupportSystem::setMainConfiguration(root.get(), nullptr);
  }

  std::shared_ptr<AnalyticsRecorder> analytics;
  std::shared_ptr<StandInRoot> root;
  std::shared_ptr<OWindow> inner;
  // Raw pointers that keep nothing alive: a window may be gone while its entry remains, so use
  // them for counting and do not dereference them.
  std::vector<OIObject*> made;
  int frees = 0;
};

TEST_F(OSupportSystemTest, ShowingLocksTheApplicationUnderTheWindowUntilThePollFreesIt) {
  configure();
  OSupportSystem::showMoreGames();
  // This shared pointer keeps the object alive past its Free(), so the checks on its parent
  // further down still have something to look at.
  auto window = OSupportSystem::moreGamesWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(static_cast<FakeMoreGames&>(*window).name, "Gnawbright");
  EXPECT_EQ(window->parent(), &stage());
  EXPECT_EQ(stage().getChildIndex(window.get()), stage().numChildren() - 1);  // above the application
  EXPECT_EQ(analytics->Lines(), std::vector<std::string>{"ad_showed{type=moregames}"});
  EXPECT_FALSE(inner->prActive());

  int steps = root->steps;
  frame(500);
  frame(500);
  EXPECT_EQ(root->steps, steps);  // the window switch stands still

  OSupportSystem::hideMoreGames();
  EXPECT_FALSE(window->visible());  // off the screen at once
  EXPECT_EQ(frees, 0);
  frame();
  EXPECT_EQ(frees, 1);
  EXPECT_EQ(window->parent(), nullptr);
  EXPECT_FALSE(OSupportSystem::moreGamesWindow());
  EXPECT_TRUE(inner->prActive());
  // Read again after the unlocking frame, so the next check measures a single ordinary frame. The
  // 1000 spent locked must add nothing: one frame gives exactly one more step.
  steps = root->steps;
  frame();
  EXPECT_EQ(root->steps, steps + 1);  // back, without a catch-up burst for the time it stood still
}

// Four show calls yield two windows and two analytics lines. The second call meets an open window
// and the third a hidden one still held; only after the frame has freed it does the fourth build
// another. Refused calls are not reported.
TEST_F(OSupportSystemTest, OneWindowAtATimeEvenWhileAHiddenOneAwaitsThePoll) {
  configure();
  OSupportSystem::showMoreGames();
  OSupportSystem::showMoreGames();
  EXPECT_EQ(made.size(), 1u);
  OSupportSystem::hideMoreGames();
  OSupportSystem::showMoreGames();  // before the next frame: still held
  EXPECT_EQ(made.size(), 1u);
  frame();
  OSupportSystem::showMoreGames();
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(analytics->Lines(), (std::vector<std::string>{"ad_showed{type=moregames}", "ad_showed{type=moregames}"}));
}

TEST_F(OSupportSystemTest, AWindowThatLostItsStageIsLetGoOf) {
  configure();
  OSupportSystem::showMoreGames();
  auto lost = OSupportSystem::moreGamesWindow();
  stage().removeChild(lost.get());  // as when the stage it stood on goes away
  // Finding the held window without a stage, this call frees it and opens a second one at once,
  // with no frame in between.
  OSupportSystem::showMoreGames();
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(frees, 1);
  ASSERT_NE(OSupportSystem::moreGamesWindow(), lost);
  EXPECT_EQ(OSupportSystem::moreGamesWindow()->parent(), &stage());
  EXPECT_FALSE(inner->prActive());  // locked under the new one
  OSupportSystem::hideMoreGames();
  frame();
  // One hide and one frame are enough, so the lock taken for the lost window must not add up with
  // that of its successor.
  EXPECT_TRUE(inner->prActive());
}

TEST_F(OSupportSystemTest, UnconfiguredNothingOpensAndNothingIsSent) {
  OSupportSystem::showMoreGames();
  OSupportSystem::hideMoreGames();
  OSupportSystem::setMainConfiguration(root.get(), nullptr);
  OSupportSystem::showMoreGames();  // still no window class
  EXPECT_TRUE(made.empty());
  EXPECT_TRUE(analytics->calls.empty());
  EXPECT_TRUE(inner->prActive());
}

// Unlocking restores the state found when locking instead of switching windows on: inactive
// before, inactive after.
TEST_F(OSupportSystemTest, AnInactiveWindowStaysInactiveAfterTheUnlock) {
  configure();
  inner->prActive(false);
  OSupportSystem::showMoreGames();
  OSupportSystem::hideMoreGames();
  frame();
  EXPECT_FALSE(inner->prActive());
}

TEST_F(OSupportSystemTest, TheAdConfigurationSetsThePlatformAndStartsTheAdList) {
  std::vector<std::string> started;
  // The hook has to be set before configure(), which triggers it. It captures a local vector by
  // reference and is therefore cleared again before the test ends.
  OSupportSystem::adListStart = [&](int game, int platform, const std::string& url, const std::string& language) {
    started.push_back(std::to_string(game) + " " + std::to_string(platform) + " " + url + " [" + language + "]");
  };
  configure();
  OSupportSystem::adListStart = nullptr;
  EXPECT_EQ(started, std::vector<std::string>{"42 5 https://ads.example:8080 []"});
  EXPECT_EQ(OConfiguration::prPlatformId(), 5);
}

TEST_F(OSupportSystemTest, EveryStartStampsTheVersionInTheSaveFile) {
  TempStorage storage;
  // The first backend chosen stays until release(), so an earlier choice has to be dropped before
  // init can take effect.
  OFileSystem::release();
  OFileSystem::init<OFileSystemANDROID>();
  {
    OGame game;
    game.SetCustomData("version", "0.9", false);
    OSupportSystem::setMainConfiguration(root.get(), &game);
  }
  EXPECT_EQ(OGame().GetCustomData("version"), rt::Value("1.0.0"));  // read back from the file
  OFileSystem::release();
}

TEST_F(OSupportSystemTest, ARecordOrAnApplicationThatHasGoneAwayIsLeftAlone) {
  TempStorage storage;
  OFileSystem::release();
  OFileSystem::init<OFileSystemANDROID>();
  configure();
  {
    OGame game;
    game.prPlayerName("snake");
    OSupportSystem::gameInstance(&game);
  }
  OSupportSystem::check();  // reads no freed record
  // The application is freed, taken off the stage and then released here, after which the support
  // system must notice that it is gone. The factory is still configured, yet no window is built
  // and nothing is reported.
  root->Free();
  stage().removeChild(root.get());
  root.reset();
  OSupportSystem::showMoreGames();  // locks no freed application
  EXPECT_TRUE(made.empty());
  EXPECT_TRUE(analytics->calls.empty());
  OFileSystem::release();
}

}  // namespace
