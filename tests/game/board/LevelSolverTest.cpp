#include "game/board/LevelSolver.h"

#include <gtest/gtest.h>

#include "game/board/BoardPlay.h"

namespace {

using RC = BoardRules::RC;

// Plays a solution as a player would: one drag per run of one mouse.
int playedMoves(const BoardRules::Setup& s, const std::vector<BoardRules::RecordStep>& steps, bool& won) {
  BoardPlay p(s);
  for (std::size_t i = 0; i < steps.size();) {
    const int mouse = steps[i].snakeId;
    p.onSnakeClick(mouse);
    for (; i < steps.size() && steps[i].snakeId == mouse; ++i) EXPECT_TRUE(p.onOver({steps[i].toX, steps[i].toY}));
    p.onUp();
  }
  won = p.isEndGame();
  return p.getMoves();
}

BoardRules::Setup pieces(BoardRules::Grid grid) {
  // Cheese, a bag, jars of both mice and a saucepot on a 5 x 4 board.
  BoardRules::Setup s;
  s.grid = grid;
  s.columns = 5;
  s.rows = 4;
  s.exit = {0, 4};
  s.mice = {{{3, 0}, {2, 0}}, {{0, 2}, {0, 1}, {0, 0}}};
  s.stones = {{1, 1}};
  s.bags = {{2, 2}};
  s.cheese = {{3, 2}};
  s.gates = {{0, {1, 3}}, {1, {0, 3}}};
  return s;
}

TEST(LevelSolverTest, SolutionsReplayThroughTheRulesWithTheSameCount) {
  for (auto grid : {BoardRules::Grid::Square, BoardRules::Grid::Hex}) {
    auto s = pieces(grid);
    auto r = LevelSolver::solve(s);
    ASSERT_EQ(r.status, LevelSolver::Status::Solved);
    EXPECT_GE(r.minSteps, 1);
    EXPECT_LE(r.minSteps, static_cast<int>(r.solution.size()));
    bool won = false;
    EXPECT_EQ(playedMoves(s, r.solution, won), r.minMoves);
    EXPECT_TRUE(won);
  }
}

TEST(LevelSolverTest, TheBestRouteOpeningWithAGivenMouse) {
  // Mouse 0 walks straight out in one move; opening with mouse 1 costs a second.
  BoardRules::Setup s;
  s.columns = 5;
  s.rows = 3;
  s.exit = {0, 4};
  s.mice = {{{0, 1}, {0, 0}}, {{1, 3}, {2, 3}}};
  EXPECT_EQ(LevelSolver::solveMoves(s, 100000, 0).minMoves, 1);
  const auto r = LevelSolver::solveMoves(s, 100000, 1);
  ASSERT_EQ(r.status, LevelSolver::Status::Solved);
  EXPECT_EQ(r.minMoves, 2);
  ASSERT_FALSE(r.solution.empty());
  EXPECT_EQ(r.solution[0].snakeId, 1);
  bool won = false;
  EXPECT_EQ(playedMoves(s, r.solution, won), 2);
  EXPECT_TRUE(won);
  EXPECT_EQ(LevelSolver::solveMoves(s, 100000, 2).status, LevelSolver::Status::Unsolvable);  // no such mouse
}

TEST(LevelSolverTest, UnknownOnlyWhenTheBudgetIsSpent) {
  auto s = pieces(BoardRules::Grid::Square);
  s.stones = {{0, 3}, {1, 4}, {1, 1}};  // the exit walled in: no solution
  s.gates.clear();
  auto full = LevelSolver::solve(s);
  EXPECT_EQ(full.status, LevelSolver::Status::Unsolvable);
  auto small = LevelSolver::solve(s, full.states / 2);
  EXPECT_EQ(small.status, LevelSolver::Status::Unknown);
}

TEST(LevelSolverTest, BoardsTooLargeAreRefused) {
  BoardRules::Setup s;
  s.columns = s.rows = 16;
  s.mice = {{{0, 1}, {0, 0}}};
  EXPECT_EQ(LevelSolver::solve(s).status, LevelSolver::Status::Unsupported);
}

}  // namespace
