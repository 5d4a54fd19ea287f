/*
 * Puts a level into a just-won state, opens the results window on it and checks texts, sounds, the
 * cat, play time and the way out of each button. Win prepares the level before opening, because
 * the window fills its table and picks its sounds from those marks. The tests then read the
 * outcome from the table rows, the audio log, the event lines and the window ids drained from
 * root. Reading the audio log through Played also empties it, so the order of those calls matters.
 */
#include "game/windows/OWResults.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenFixture.h"

namespace {

using namespace screens_test;

class OWResultsTest : public ScreenFixture {
 protected:
  // The current level just won with these marks.
  std::shared_ptr<OWResults> Win(int pack, int n, int stars, bool record = false, bool super = false) {
    // Makes this the current level before its marks are set; the window is opened without being
    // told which level was won.
    packs().startLevel(pack, n);
    auto& l = level(pack, n);
    l.moves = 17;
    l.lastStars = stars;
    // The best result is kept across wins, so a later win with fewer stars lowers lastStars but
    // not stars.
    l.stars = std::max(l.stars, stars);
    l.record = record;
    l.superSolution = super;
    table = ResultsTable();
    auto w = Open<OWResults>(table);
    return w;
  }
  // Reads back what the window wrote into the table. The text is element 5 in a Text row and
  // element 4 in a Header row, which has no height element.
  std::string Cell(int row, int element) { return table.array()->get(row).array()->get(element).toString(); }
  std::vector<std::string> Bells() {
    std::vector<std::string> bells;
    for (const auto& s : Played())
      if (s.rfind("bells", 0) == 0) bells.push_back(s);
    return bells;
  }
  rt::Value table;
};

TEST_F(OWResultsTest, TitleStarsRecordAndTheCatsPoseFollowTheFinish) {
  struct Case {
    int stars;
    bool record, super;
    const char* title;
    const char* recordText;  // null: hidden
    std::vector<std::string> bells;
    int catFrame;
  };
  const Case cases[] = {
      {1, false, false, "WELL DONE!", nullptr, {"bells1"}, 20},
      {2, true, false, "SUPER!", "NEW HIGH SCORE!", {"bells2", "bells1"}, 19},
      {3, true, true, "EXCELLENT!", "THE BEST SCORE!", {"bells3", "bells2", "bells1"}, 18},
      {3, false, true, "EXCELLENT!", "THE BEST SCORE!", {"bells3", "bells2", "bells1"}, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Drops sounds left from the previous case, so that front() below sees the first sound of this
    // opening.
    Played();
    auto w = Win(0, 1, c.stars, c.record, c.super);
    // This call empties the log as well, so the bells checked later must have sounded during the
    // frames and not while the window opened.
    EXPECT_EQ(Played().front(), "WinGameSound");
    EXPECT_EQ(Cell(0, 5), "Moves:");
    EXPECT_EQ(Cell(1, 5), "17");
    EXPECT_EQ(Cell(2, 4), c.title);
    EXPECT_EQ(w->iRecord->visible(), c.recordText != nullptr);
    EXPECT_EQ(w->record->visible(), c.recordText != nullptr);
    // The row text matters only when the record line shows. With both marks set, as in the third
    // case, the super solution's text wins over the high score's.
    if (c.recordText) {
      EXPECT_EQ(Cell(3, 4), c.recordText);
    }
    Frames(90);
    EXPECT_EQ(Bells(), c.bells);
    EXPECT_FALSE(w->cat->played);
    // The pose is 21 minus the stars: 20 for one star, 19 for two, 18 for three.
    EXPECT_EQ(w->cat->currentFrame(), c.catFrame);
    EXPECT_FALSE(w->watchingCat());
    w->Free();
  }
}

TEST_F(OWResultsTest, ATapOnTheStoppedCatPlaysItAgainToTheSamePose) {
  auto w = Win(0, 0, 2);
  Frames(90);
  ASSERT_FALSE(w->cat->played);
  // Clears the opening sounds, so that the tap's own sound stands alone in the log.
  Played();
  TapOn(*w->cat);
  EXPECT_TRUE(w->cat->played);
  Frames(2);
  EXPECT_EQ(Played(), std::vector<std::string>{"CatJouful"});
  Frames(60);
  EXPECT_FALSE(w->cat->played);
  EXPECT_EQ(w->cat->currentFrame(), 19);
}

TEST_F(OWResultsTest, PlayTimeGoesToTheAchievements) {
  host->totalTimeGame = 400;
  clock->advance(700000);
  const int now = rt::getTimer();
  // The visit has lasted now - (now - 600001) = 600001 ms, one more than the 600000 ms of ten
  // minutes.
  host->sessionTimeGame = now - 600001;  // just over ten minutes in this visit
  Win(0, 0, 1);
  EXPECT_EQ(achievements().totalTime(), now - 400);
  // The start mark moves up to now once the span is booked, so the same 400-to-now stretch is not
  // counted again. The session mark stays, as it measures the whole visit.
  EXPECT_EQ(host->totalTimeGame, now);
  EXPECT_EQ(host->sessionTimeGame, now - 600001);
  const auto lines = events->Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "achievement{id=session10m}"), lines.end());
}

TEST_F(OWResultsTest, ReplayAndLevelsLeaveForTheirScreens) {
  auto w = Win(0, 1, 1);
  TapOn(*w->iReplay);
  EXPECT_EQ(events->Lines().back(), "btn_click{type=replay_level}");
  EXPECT_EQ(root->Drain(), std::vector<int>{WindowIds::miGameSP});
  EXPECT_FALSE(w->prVisible());
  auto again = Win(0, 1, 1);
  TapOn(*again->iLevels);
  EXPECT_EQ(events->Lines().back(), "btn_click{type=levels_Results}");
  EXPECT_EQ(root->Drain(), std::vector<int>{WindowIds::miSelectLevel});
}

TEST_F(OWResultsTest, NextGoesOnWithinThePackThenThroughThePackSelection) {
  auto w = Win(0, 1, 1);
  TapOn(*w->iNextLevel);
  EXPECT_EQ(events->Lines().back(), "btn_click{type=next_level}");
  EXPECT_EQ(root->Drain(), std::vector<int>{WindowIds::miGameSP});
  EXPECT_EQ(packs().currentLevel(), 2);

  // The last level of the first pack; the second pack still needs 5 stars.
  auto last = Win(0, 3, 1);
  TapOn(*last->iNextLevel);
  // With the next pack locked the game window is still requested first and the pack selection
  // after it, while the current pack and level stay as they were.
  EXPECT_EQ(root->Drain(), (std::vector<int>{WindowIds::miGameSP, WindowIds::miSelectPack}));
  EXPECT_EQ(packs().currentPack(), 0);
  EXPECT_EQ(packs().currentLevel(), 3);
}

TEST_F(OWResultsTest, NextOnTheLastLevelOfTheLastPackEndsTheGame) {
  // Indexes count from 0, so this is the second of two levels in the third of three packs.
  auto w = Win(2, 1, 3);
  TapOn(*w->iNextLevel);
  EXPECT_EQ(host->closedAll, 1);
  EXPECT_EQ(root->Drain(), (std::vector<int>{WindowIds::miGameSP, WindowIds::miSelectPack, WindowIds::miEndGame}));
}

TEST_F(OWResultsTest, Screenshot) {
  Win(0, 2, 3, true);
  Frames(90);
  Screenshot("results");
}

}  // namespace
