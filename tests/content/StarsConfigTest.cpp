// The star table against the shipped packs: one row per level; the
// three-star bound is the stored solution's move count, never below the
// fewest moves the solver finds and at most two above them; on a fifth of
// the levels of each of packs 2 to 5 it is above them, so that a super
// solution can be earned; the two-star bound is not below it.
#include <gtest/gtest.h>
#include "gnaw/SourcePaths.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/BoardPlay.h"
#include "game/rules/LevelCheck.h"
#include "game/rules/LevelSolver.h"
#include "game/board/Slevel.h"
#include "runtime/io/Xml.h"

namespace {

const std::string kRoot = std::string(GNAW_TEST_DATA) + "/../../content/global/";
constexpr int kPacks = 5;
constexpr int kLevelsPerPack = 21;
// Every shipped level is solved well within this many positions; a level
// that needs more is too open to be a good puzzle and fails here.
constexpr uint64_t kBudget = 1'500'000;
// Levels of each of packs 2 to 5 whose fewest moves beat the three-star bound: a fifth, rounded up.
constexpr int kBeatablePerPack = (kLevelsPerPack + 4) / 5;

rt::XmlDocument load(const std::string& name) {
  std::ifstream in(kRoot + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return rt::XmlDocument::parse(s.str());
}

struct Bounds {
  int stars2 = 0;
  int stars3 = 0;
};

std::map<std::pair<int, int>, Bounds> starTable() {
  std::map<std::pair<int, int>, Bounds> rows;
  auto doc = load("StarsConfig.xml");
  for (const auto& row : doc.root().child("full").children("level")) {
    auto key = std::make_pair(Slevel::toInt(row.attributeOr("pack", "")), Slevel::toInt(row.attributeOr("level", "")));
    EXPECT_EQ(rows.count(key), 0u) << "two rows for pack " << key.first << " level " << key.second;
    rows[key] = {Slevel::toInt(row.attributeOr("stars2", "")), Slevel::toInt(row.attributeOr("stars3", ""))};
  }
  return rows;
}

TEST(StarsConfig, OneRowForEveryShippedLevel) {
  auto rows = starTable();
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(kPacks * kLevelsPerPack));
  for (int p = 1; p <= kPacks; ++p) {
    auto pack = load("packs/packFull" + std::to_string(p) + ".xml");
    int levels = static_cast<int>(pack.root().children("level").size());
    EXPECT_EQ(levels, kLevelsPerPack) << "pack " << p;
    for (int l = 1; l <= levels; ++l) EXPECT_EQ(rows.count({p, l}), 1u) << "pack " << p << " level " << l;
  }
  for (const auto& row : rows) {
    const auto& key = row.first;
    EXPECT_TRUE(key.first >= 1 && key.first <= kPacks && key.second >= 1 && key.second <= kLevelsPerPack);
  }
}

TEST(StarsConfig, TheFirstTwoLevelsKeepTheirBounds) {
  auto rows = starTable();
  const Bounds first = rows[{1, 1}], second = rows[{1, 2}];
  EXPECT_EQ(first.stars2, 1);
  EXPECT_EQ(first.stars3, 1);
  EXPECT_EQ(second.stars2, 4);
  EXPECT_EQ(second.stars3, 3);
}

class PackStars : public ::testing::TestWithParam<int> {};

TEST_P(PackStars, BoundsAgreeWithTheSolutionAndTheSolver) {
  const int p = GetParam();
  auto rows = starTable();
  auto pack = load("packs/packFull" + std::to_string(p) + ".xml");
  auto levels = pack.root().children("level");
  int beatable = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE("pack " + std::to_string(p) + " level " + std::to_string(i + 1));
    Slevel level(levels[i]);
    auto setup = LevelCheck::makeSetup(level);
    ASSERT_TRUE(setup);
    auto record = level.recordSteps();
    ASSERT_FALSE(record.empty());
    // The player's own play of the stored solution: one drag per run of steps of one mouse.
    BoardPlay play(*setup);
    for (std::size_t s = 0; s < record.size();) {
      const int mouse = record[s].snakeId;
      play.onSnakeClick(mouse);
      for (; s < record.size() && record[s].snakeId == mouse; ++s)
        ASSERT_TRUE(play.onOver({record[s].toX, record[s].toY})) << "step " << s << " is not legal";
      play.onUp();
    }
    ASSERT_TRUE(play.isEndGame()) << "the stored solution does not win";
    const Bounds b = rows[{p, static_cast<int>(i) + 1}];
    EXPECT_EQ(b.stars3, play.getMoves());
    EXPECT_LE(b.stars3, b.stars2);
    auto solved = LevelSolver::solveMoves(*setup, kBudget);
    ASSERT_EQ(solved.status, LevelSolver::Status::Solved) << solved.states << " positions";
    EXPECT_LE(solved.minMoves, b.stars3);
    EXPECT_LE(b.stars3 - solved.minMoves, 2) << "a stored solution far above the fewest moves";
    if (solved.minMoves < b.stars3) ++beatable;
  }
  if (p >= 2) {
    EXPECT_GE(beatable, kBeatablePerPack) << "levels where fewer moves than stars3 win";
  }
}

INSTANTIATE_TEST_SUITE_P(Packs, PackStars, ::testing::Range(1, kPacks + 1));

}  // namespace
