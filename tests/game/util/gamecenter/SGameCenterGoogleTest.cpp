#include "game/util/gamecenter/SGameCenterGoogle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/utils/OTrace.h"
#include "../ProgressFixture.h"
#include "game/util/gamecenter/LocalGameServiceView.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/headless/HeadlessPlatform.h"

namespace {

class SGameCenterGoogleTest : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    platform = std::make_unique<rt::HeadlessPlatform>(800, 600);
    rt::setClock(clock);  // the fixture's clock, not the platform's
    OGlobal::prStage(&platform->stage());
  }
  void TearDown() override {
    platform->stage().removeChildren();
    platform.reset();
    ProgressFixture::TearDown();
  }
  std::shared_ptr<LocalGameServiceView> view() const { return service->view(); }
  void clickView() { platform->click(400, 300); }

  std::unique_ptr<rt::HeadlessPlatform> platform;
  OTrace::Capture trace;
};

TEST_F(SGameCenterGoogleTest, SignsInAtCreationOnlyWhenConnected) {
  online(false);
  SGameCenterGoogle offline;
  frame();
  EXPECT_TRUE(offline.supported());
  EXPECT_FALSE(service->isSignedIn());
  EXPECT_TRUE(trace.contains("[SGameCenterGoogle] no internet connection at user auth"));

  online(true);
  SGameCenterGoogle connected;
  std::string player;
  connected.Authenticate([&](const std::string& id) { player = id; }, {});
  frame();
  EXPECT_TRUE(service->isSignedIn());
  EXPECT_EQ(player, LocalGameService::kPlayerId);
  EXPECT_TRUE(trace.contains("[SGameCenterGoogle] auth player:local-player"));
}

TEST_F(SGameCenterGoogleTest, AnUnlockWhileSignedOutIsDroppedAndAsksForASignIn) {
  online(false);
  SGameCenterGoogle client;
  online(true);
  client.SendAchievements("a");
  EXPECT_TRUE(trace.contains("[SGameCenterGoogle] Not signed in!"));
  frame();
  EXPECT_TRUE(service->isSignedIn());  // the set-up of the unlock asked again
  EXPECT_TRUE(service->unlocked().empty());
  client.SendAchievements("a");
  frame();
  EXPECT_TRUE(service->unlocked().contains("a"));
}

TEST_F(SGameCenterGoogleTest, ViewRequestsWhileSignedOutWaitOnePerSignIn) {
  online(false);
  SGameCenterGoogle client;
  client.ShowAchievements();
  client.ShowAchievements();
  EXPECT_EQ(client.queuedCalls(), 2u);
  OGlobal::Lock(false);
  frame();  // both sign-ins fail offline: the lock goes, the queue stays
  EXPECT_FALSE(OGlobal::IsLock());
  EXPECT_EQ(client.queuedCalls(), 2u);
  EXPECT_EQ(view(), nullptr);

  online(true);
  client.Authenticate({}, {});
  frame();
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(client.queuedCalls(), 1u);
  clickView();
  frame();  // the view closes: dismissed
  EXPECT_EQ(view(), nullptr);
  client.Authenticate({}, {});
  frame();
  EXPECT_NE(view(), nullptr);
  EXPECT_EQ(client.queuedCalls(), 0u);
}

TEST_F(SGameCenterGoogleTest, EveryAnswerReleasesTheInputLock) {
  SGameCenterGoogle client;
  frame();
  const std::function<void()> requests[] = {
      [&] { client.SendAchievements("x"); },        // unlocked
      [&] { client.SendScoreToGameCenter(12); },    // score submitted
      [&] { client.ShowLeaderBoardGameCenter(); },  // leaderboard closed
  };
  for (const auto& request : requests) {
    OGlobal::Lock();  // as a share takes it, with the blocker
    request();
    EXPECT_TRUE(OGlobal::IsLock());
    frame();
    EXPECT_FALSE(OGlobal::IsLock());
    EXPECT_EQ(OGlobal::LockBlocker(), nullptr);
  }
}

TEST_F(SGameCenterGoogleTest, WithoutTheServiceNothingIsAskedFor) {
  GameServiceClient::install(nullptr);
  SGameCenterGoogle unsupported;
  EXPECT_FALSE(unsupported.supported());
  unsupported.ShowAchievements();
  unsupported.SendAchievements("a");
  EXPECT_EQ(unsupported.queuedCalls(), 0u);
  EXPECT_TRUE(trace.contains("[SGameCenterGoogle] the online game service is not supported on this platform"));

  GameServiceClient::install([] { return std::shared_ptr<GameServiceClient>(); });  // creation fails
  SGameCenterGoogle failed;
  EXPECT_FALSE(failed.supported());
  EXPECT_THROW(failed.SendAchievements("a"), std::runtime_error);  // the registry catches it
}

TEST_F(SGameCenterGoogleTest, TheViewListsEveryAchievementWithItsStateAndReleasesTheLockWhenClosed) {
  achievements().init();
  frame();
  achievements().addSuperSolution();
  frame();
  achievements().showAchivments();
  ASSERT_NE(view(), nullptr);
  EXPECT_TRUE(OGlobal::IsLock());
  const auto& rows = view()->rowFields();
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_NE(rows.back()->text().find("Beat the three-star bound 1 times"), std::string::npos);
  EXPECT_NE(rows.back()->text().find(LocalGameServiceView::kUnlocked), std::string::npos);
  EXPECT_NE(rows.front()->text().find(LocalGameServiceView::kLocked), std::string::npos);
  EXPECT_NE(rows[10]->text().find("Complete Pantry"), std::string::npos);
  frame(500);
  EXPECT_TRUE(OGlobal::IsLock());
  clickView();
  frame(17);  // closed on the next frame, long before the timer
  EXPECT_FALSE(OGlobal::IsLock());
  EXPECT_EQ(platform->stage().numChildren(), 0);
}

TEST_F(SGameCenterGoogleTest, TheStandInKeepsUnlockedIdsInTheStorageDirectory) {
  SGameCenterGoogle client;
  frame();
  client.SendAchievements("b");
  client.SendAchievements("a");
  frame();
  EXPECT_TRUE(std::filesystem::exists(storage.dir() / LocalGameService::kStoreName));
  LocalGameService again;
  EXPECT_EQ(again.unlocked(), (std::set<std::string>{"a", "b"}));
}

TEST_F(SGameCenterGoogleTest, AnUnlockThatCannotBeStoredFailsAndTheAchievementWaits) {
  std::filesystem::create_directories(storage.dir() / LocalGameService::kStoreName / "in-the-way");
  achievements().init();
  frame();
  achievements().addSuperSolution();
  frame();
  EXPECT_TRUE(service->unlocked().empty());
  EXPECT_TRUE(trace.contains(GameServiceEvent::ACHIEVEMENT_UNLOCK_FAILED));
  EXPECT_EQ(achievements().pendingAchievements(), std::vector<std::string>{"super1"});
}

}  // namespace
