/*
 * Checks how reports from the game turn into achievements. A report raises a counter, and at the
 * threshold the id goes to analytics once; the game service gets it when signed in, and until then
 * it waits in the pending list. It counts as complete when the service confirms it, which takes a
 * frame, as the sign-in does. Restarts are played by saving the data and the cache, making a new
 * OCGame and resetting Achievements, so that the next access reads the saved record.
 */
#include "game/achievements/Achievements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../util/ProgressFixture.h"
#include "game/util/gamecenter/SGameCenterGoogle.h"

namespace {

using Ids = std::vector<std::string>;

class AchievementsTest : public ProgressFixture {
 protected:
  // The client made and signed in.
  void signIn() {
    achievements().init();
    frame();
    ASSERT_TRUE(service->isSignedIn());
  }
  Ids sent() const {
    Ids ids;
    // "achievement:" is 12 characters long; what follows it is the id.
    for (const std::string& e : analytics->With("id"))
      if (e.rfind("achievement:", 0) == 0) ids.push_back(e.substr(12));
    return ids;
  }
  static bool has(const Ids& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};

TEST_F(AchievementsTest, TheFiveHundredthMoveUnlocksTheFirstMoveAchievementOnce) {
  signIn();
  for (int i = 0; i < 499; ++i) achievements().addMove();
  EXPECT_TRUE(sent().empty());
  achievements().addMove();
  EXPECT_EQ(sent(), Ids{"moves500"});
  // The service answers in the frame loop, so the id is listed as complete only after a frame.
  frame();
  EXPECT_EQ(achievements().completeAchievements(), Ids{"moves500"});
  EXPECT_TRUE(service->unlocked().contains("moves500"));
  achievements().addMove();
  frame();
  EXPECT_EQ(sent(), Ids{"moves500"});
  EXPECT_EQ(achievements().countMoves(), 501);
}

TEST_F(AchievementsTest, CountingReportsReachTheirThresholds) {
  signIn();
  Achievements& a = achievements();
  struct Case {
    std::function<void()> report;
    int times;
    const char* id;
  };
  const Case cases[] = {
      {[&] { a.addDeadEnd(); }, 2, "deadEnds2"},  {[&] { a.addLittleStone(); }, 3, "bags3"},
      {[&] { a.addStrawBerry(); }, 3, "cheese3"}, {[&] { a.addGate(); }, 3, "jars3"},
      {[&] { a.addLevelStone(); }, 2, "stones2"}, {[&] { a.addSuperSolution(); }, 1, "super1"},
  };
  for (const Case& c : cases) {
    // The cases share one Achievements and sent() keeps the ids of earlier ones, so each looks for
    // its own id and does not compare the whole list.
    SCOPED_TRACE(c.id);
    // Starting at 1 leaves out the last report: two calls for a threshold of 3, none for a
    // threshold of 1.
    for (int i = 1; i < c.times; ++i) c.report();
    EXPECT_FALSE(has(sent(), c.id));
    c.report();
    EXPECT_TRUE(has(sent(), c.id));
  }
}

TEST_F(AchievementsTest, FastWinsAreStrictlyUnderTheTimeLimit) {
  signIn();
  achievements().addTimeCompleteLevel(14900);
  // 14900 is under all three limits and raises each counter; 15000 raises none, since a time equal
  // to a limit does not count.
  EXPECT_EQ(achievements().countSpeedLevelComplete(), (std::vector<int>{1, 1, 1}));
  achievements().addTimeCompleteLevel(15000);
  EXPECT_EQ(achievements().countSpeedLevelComplete(), (std::vector<int>{1, 1, 1}));
  for (int i = 0; i < 3; ++i) achievements().addTimeCompleteLevel(1000);
  EXPECT_TRUE(sent().empty());
  // The wins of 14900 and three times 1000 make 4; this one is 1 ms under the limit and makes 5.
  achievements().addTimeCompleteLevel(14999);
  EXPECT_EQ(sent(), Ids{"speed5"});
}

TEST_F(AchievementsTest, PlayTimeThresholdsAreStrict) {
  signIn();
  achievements().gameTimeSession(600000);
  EXPECT_TRUE(sent().empty());
  achievements().gameTimeSession(600001);
  EXPECT_EQ(sent(), Ids{"session10m"});
  // 10800000 ms are exactly 3 hours, which is not enough; the 1 ms added next passes the
  // threshold.
  achievements().addGameTimeTotal(10800000);
  EXPECT_EQ(sent(), Ids{"session10m"});
  achievements().addGameTimeTotal(1);
  EXPECT_EQ(sent(), (Ids{"session10m", "total3h"}));
}

TEST_F(AchievementsTest, TotalPlayTimeGoesPastWhatAnIntOfMillisecondsHolds) {
  signIn();
  achievements().addGameTimeTotal(2000000000);
  achievements().addGameTimeTotal(-5000);  // a clock that went back takes nothing away
  // The total is now 4000000000, beyond the 2147483647 a 32-bit int can hold. 30 days are
  // 2592000000 ms, so this second addition is the one that passes them.
  achievements().addGameTimeTotal(2000000000);
  EXPECT_EQ(achievements().totalTime(), 4000000000LL);
  EXPECT_TRUE(has(sent(), "total30d"));
  achievements().saveData();
  ASSERT_TRUE(game->SaveCache());
  game = std::make_unique<OCGame>();
  Achievements::Reset();
  // Reading the total after a restart shows that the saved record holds the large number too.
  EXPECT_EQ(achievements().totalTime(), 4000000000LL);
}

TEST_F(AchievementsTest, FinishedLevelsCountLevelsByTheirBestStars) {
  signIn();
  setStars(0, {3, 3, 1, -1});
  level(0, 2).levelComplete({1, 9});  // a 1-star win on a level with one star: only completed levels
  EXPECT_TRUE(sent().empty());
  level(0, 3).levelComplete({3, 2});  // third level at 3 stars, fourth completed
  // The stars are now 3, 3, 1 and 3: three levels with 3 stars and four completed.
  EXPECT_EQ(sent(), (Ids{"threeStars3", "levels4"}));
  level(1, 0).levelComplete({0, LevelInfo::kSkipped});
  EXPECT_FALSE(has(sent(), "skipped2"));
  level(0, 0).levelComplete({0, LevelInfo::kSkipped});  // a level with stars: still a skip
  EXPECT_TRUE(has(sent(), "skipped2"));
}

TEST_F(AchievementsTest, ACompletePackShownTwiceIsSentOnce) {
  signIn();
  // setStars only writes the stars and reports nothing, so four completed levels do not send
  // levels4 here.
  setStars(0, {1, 1, 1, 1});
  EXPECT_TRUE(packs().getInfoPack(0)->bonus());
  EXPECT_TRUE(packs().getInfoPack(0)->bonus());
  EXPECT_EQ(sent(), Ids{"pack1done"});
}

TEST_F(AchievementsTest, AnAchievementReachedWhileSignedOutIsSentAtTheNextSignIn) {
  online(false);
  achievements().init();
  frame();
  ASSERT_FALSE(service->isSignedIn());
  achievements().addSuperSolution();
  frame();
  // Analytics gets the event at once, whether or not the service can be reached.
  EXPECT_EQ(sent(), Ids{"super1"});
  EXPECT_EQ(achievements().pendingAchievements(), Ids{"super1"});
  EXPECT_TRUE(achievements().completeAchievements().empty());
  EXPECT_TRUE(service->unlocked().empty());

  online(true);
  achievements().showAchivments();  // the view asks for a sign-in
  frame();                          // signed in: the waiting id goes out
  frame();                          // the service confirms it
  EXPECT_TRUE(service->unlocked().contains("super1"));
  EXPECT_EQ(achievements().completeAchievements(), Ids{"super1"});
  EXPECT_TRUE(achievements().pendingAchievements().empty());
  EXPECT_EQ(sent(), Ids{"super1"});  // one analytics event all the same
}

TEST_F(AchievementsTest, AWaitingAchievementSurvivesARestart) {
  online(false);
  achievements().init();
  achievements().addSuperSolution();
  achievements().saveData();
  ASSERT_TRUE(game->SaveCache());

  // The new game must exist before Achievements is read again, as the waiting ids come from its
  // record.
  game = std::make_unique<OCGame>();
  online(true);
  Achievements::Reset();
  EXPECT_EQ(achievements().pendingAchievements(), Ids{"super1"});
  achievements().init();
  frame();
  frame();
  EXPECT_TRUE(service->unlocked().contains("super1"));
  EXPECT_EQ(achievements().completeAchievements(), Ids{"super1"});
}

TEST_F(AchievementsTest, TestModeCountsAnIdAsDoneAtOnceAndOnlyOnce) {
  Achievements::testMode = true;
  online(false);
  achievements().init();
  achievements().addSuperSolution();
  EXPECT_EQ(achievements().completeAchievements(), Ids{"super1"});
  EXPECT_TRUE(achievements().pendingAchievements().empty());

  online(true);
  achievements().addDeadEnd();
  achievements().addDeadEnd();  // deadEnds2, sent while the sign-in is under way: not signed in yet
  frame();
  frame();
  EXPECT_EQ(achievements().completeAchievements(), (Ids{"super1", "deadEnds2"}));
  achievements().addGate();
  achievements().addGate();
  achievements().addGate();  // signed in now: sent and confirmed, still listed once
  frame();
  EXPECT_EQ(achievements().completeAchievements(), (Ids{"super1", "deadEnds2", "jars3"}));
  EXPECT_TRUE(service->unlocked().contains("jars3"));
}

TEST_F(AchievementsTest, CountersAndListsRoundTripThroughThePlayerRecord) {
  signIn();
  achievements().addDeadEnd();
  achievements().addTimeCompleteLevel(1000);
  achievements().addSuperSolution();
  // Without this frame the id would still be waiting for its confirmation and would not be saved
  // as complete.
  frame();
  achievements().saveData();
  ASSERT_TRUE(game->SaveCache());
  game = std::make_unique<OCGame>();
  Achievements::Reset();
  EXPECT_EQ(achievements().countDeadEnd(), 1);
  EXPECT_EQ(achievements().countSuperSolutions(), 1);
  EXPECT_EQ(achievements().countSpeedLevelComplete(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(achievements().completeAchievements(), Ids{"super1"});
}

TEST_F(AchievementsTest, ResetEmptiesTheWholeRecordAndAllowsEveryAchievementAgain) {
  signIn();
  // The language and the pack data give the reset something to remove beyond the achievements.
  game->prSysLang("de");
  packs().saveData();
  achievements().addSuperSolution();
  frame();
  achievements().resetProgress();
  rt::Record r = record();
  EXPECT_FALSE(r->has(OCGame::keySysLastLanguage));
  EXPECT_FALSE(r->has("pack"));
  // The achievements entry is still there as a record, though its counters and lists are empty.
  EXPECT_TRUE(r->get("achievements").isRecord());
  EXPECT_EQ(achievements().countSuperSolutions(), 0);
  EXPECT_TRUE(achievements().completeAchievements().empty());
  achievements().addSuperSolution();
  // The list of ids already sent was cleared too, so the same id goes out a second time.
  EXPECT_EQ(sent(), (Ids{"super1", "super1"}));
}

TEST_F(AchievementsTest, TheViewHoldsTheInputLockForTwoSecondsAtMost) {
  GameServiceClient::install(nullptr);  // no service: nothing answers
  achievements().init();
  achievements().showAchivments();
  EXPECT_TRUE(OGlobal::IsLock());
  EXPECT_EQ(OGlobal::LockBlocker(), nullptr);
  frame(1000);
  achievements().showAchivments();  // no new lock, a second timer
  // The first timer started at 0 and ends at 2000, the second started at 1000 and ends at 3000.
  // This frame reaches 1999, so the lock still holds.
  frame(999);
  EXPECT_TRUE(OGlobal::IsLock());
  frame(1);  // the first timer releases it
  EXPECT_FALSE(OGlobal::IsLock());
  OGlobal::Lock();  // a share takes it meanwhile
  frame(1000);      // the second timer releases it anyway
  EXPECT_FALSE(OGlobal::IsLock());
}

}  // namespace
