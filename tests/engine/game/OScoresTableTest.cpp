/*
 * Checks one score table of five places through additions, raised entries, replacements and
 * lookups, reading its whole order back after most changes.
 */
#include "engine/game/OScoresTable.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> scores(const OScoresTable& t) {
  std::vector<int> out;
  // GetScore returns nothing past the last entry, which ends the loop.
  for (size_t i = 0; auto e = t.GetScore(0, i); ++i) out.push_back(e->iScore());
  return out;
}

TEST(OScoresTableTest, KeepsTheBestEntriesHighestFirst) {
  OScoresTable t = OScoresTable::create(1, 5);
  EXPECT_TRUE(t.IsRecord(0, 0));
  EXPECT_EQ(t.GetRecord(0), 0);
  int n = 0;
  // A char plus a string joins them, giving names "p0" to "p4"; p1 holds 50.
  for (int s : {30, 50, 10, 40, 20}) EXPECT_TRUE(t.AddScore('p' + std::to_string(n++), s, 0, 1));
  EXPECT_EQ(scores(t), (std::vector<int>{50, 40, 30, 20, 10}));
  EXPECT_TRUE(t.AddScore("new", 15, 0, 1));  // replaces the lowest
  EXPECT_EQ(scores(t), (std::vector<int>{50, 40, 30, 20, 15}));
  EXPECT_FALSE(t.AddScore("low", 5, 0, 1));
  EXPECT_TRUE(t.AddScore("p0", 45, 0, 1));  // p0 held 30: raised, not added
  EXPECT_EQ(scores(t), (std::vector<int>{50, 45, 40, 20, 15}));
  EXPECT_FALSE(t.AddScore("p0", 25, 0, 1));       // a lower score of the same name
  // The flag skips the match by name: p0 now has both 45 and 30, and the lowest score, 15, drops
  // out.
  EXPECT_TRUE(t.AddScore("p0", 30, 0, 1, true));  // replace: a new entry
  EXPECT_EQ(scores(t), (std::vector<int>{50, 45, 40, 30, 20}));
  EXPECT_EQ(t.FindByName(0, "p1"), 0);
  EXPECT_EQ(t.FindByName(0, "nobody"), -1);
  EXPECT_TRUE(t.IsRecord(0, 50));
  EXPECT_FALSE(t.IsRecord(0, 49));
  t.Clear(0);
  EXPECT_TRUE(scores(t).empty());
}

}  // namespace
