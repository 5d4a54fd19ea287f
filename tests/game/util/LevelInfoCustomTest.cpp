/*
 * Checks how one finish changes a level's stored result and what the achievements count. Table
 * rows put a before state on a level, pass a result to levelComplete and compare the outcome.
 */
#include "game/util/LevelInfoCustom.h"

#include <gtest/gtest.h>

#include "ProgressFixture.h"

namespace {

class LevelInfoCustomTest : public ProgressFixture {};

// Serves both as a skip's move count and as a best not yet set, so a first win in 4 moves beats it
// and a skip does not.
constexpr int kNone = LevelInfo::kSkipped;

TEST_F(LevelInfoCustomTest, RecordsWinsSkipsAndWatchedSolutions) {
  struct State {
    int stars, moves, bestMoves;
  };
  struct Case {
    const char* what;
    State before;
    LevelResult result;
    State after;
    bool record, superSolution;
    int lastStars;
  };
  // Stars and best only improve, while moves follows the latest finish. A watched solution stores
  // -1 as best, which a later win in 5 cannot beat.
  const Case cases[] = {
      {"first win", {-1, -1, kNone}, {2, 4}, {2, 4, 4}, true, false, 2},
      {"super solution", {-1, -1, kNone}, {4, 2}, {3, 2, 2}, true, true, 3},
      {"worse win", {3, 2, 2}, {2, 4}, {3, 4, 2}, false, false, 2},
      {"better win", {1, 9, 9}, {3, 3}, {3, 3, 3}, true, false, 3},
      {"skip of a new level", {-1, -1, kNone}, {0, kNone}, {0, kNone, kNone}, false, false, 0},
      {"skip of a level with stars", {2, 5, 5}, {0, kNone}, {2, kNone, 5}, false, false, 0},
      {"solution before any finish", {-1, -1, kNone}, {0, -1}, {0, -1, -1}, true, false, 0},
      {"win after that solution", {0, -1, -1}, {2, 5}, {2, 5, -1}, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share this object and reset three fields only, so levelComplete has to rewrite the
    // flags: "worse win" expects superSolution false right after a row that set it.
    LevelInfoCustom& lvl = level(0, 0);
    lvl.stars = c.before.stars;
    lvl.moves = c.before.moves;
    lvl.bestMoves = c.before.bestMoves;
    lvl.levelComplete(c.result);
    EXPECT_EQ(lvl.stars, c.after.stars);
    EXPECT_EQ(lvl.moves, c.after.moves);
    EXPECT_EQ(lvl.bestMoves, c.after.bestMoves);
    EXPECT_EQ(lvl.record, c.record);
    EXPECT_EQ(lvl.superSolution, c.superSolution);
    EXPECT_EQ(lvl.lastStars, c.lastStars);
  }
}

TEST_F(LevelInfoCustomTest, EveryFinishCountsForTheAchievements) {
  level(0, 0).levelComplete({3, 2});                    // completed
  level(0, 1).levelComplete({0, LevelInfo::kSkipped});  // skipped
  level(0, 0).levelComplete({0, LevelInfo::kSkipped});  // a skip of a level with stars still counts
  EXPECT_EQ(achievements().skipLevels(), 2);
}

TEST(LevelInfoTest, TheBaseRefusesToRecordAFinish) {
  LevelInfo base;
  EXPECT_THROW(base.levelComplete({1, 1}), std::logic_error);
}

}  // namespace
