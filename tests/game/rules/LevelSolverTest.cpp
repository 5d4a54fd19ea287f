#include "game/rules/LevelSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "game/rules/BoardPlay.h"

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

// ---- The solver against a plain search over the rules' own step ----

// A position as the plain search tells positions apart: every mouse's cells,
// the bags' cells in order (bags are alike), the cheese still there.
std::vector<int> positionKey(const BoardRules& b) {
  std::vector<int> key;
  for (int m = 0; m < b.mouseCount(); ++m) {
    key.push_back(static_cast<int>(b.Tail(m).size()));
    for (RC c : b.Tail(m)) key.insert(key.end(), {c.row, c.col});
  }
  std::vector<std::pair<int, int>> bags;
  for (RC c : b.bags()) bags.emplace_back(c.row, c.col);
  std::sort(bags.begin(), bags.end());
  for (auto [r, c] : bags) key.insert(key.end(), {r, c});
  for (int i = 0; i < static_cast<int>(b.cheese().size()); ++i) key.push_back(b.cheeseOnBoard(i));
  return key;
}

// Every board one step of `mouse` makes; `won` when mouse 0 stepped onto the exit.
std::vector<BoardRules> stepsOf(const BoardRules& b, int mouse, bool& won) {
  std::vector<BoardRules> out;
  for (RC c : b.legalTargets(mouse)) {
    BoardRules next = b;
    if (!next.step(mouse, c).moved) continue;
    if (mouse == 0 && next.exitReached())
      won = true;
    else
      out.push_back(std::move(next));
  }
  return out;
}

// Fewest head steps to the exit, by breadth-first search; nullopt when none.
std::optional<int> plainSteps(const BoardRules::Setup& s) {
  std::set<std::vector<int>> seen;
  std::vector<BoardRules> layer{BoardRules(s)};
  seen.insert(positionKey(layer[0]));
  for (int depth = 1; !layer.empty(); ++depth) {
    std::vector<BoardRules> next;
    for (const BoardRules& b : layer) {
      for (int m = 0; m < b.mouseCount(); ++m) {
        bool won = false;
        for (BoardRules& n : stepsOf(b, m, won))
          if (seen.insert(positionKey(n)).second) next.push_back(std::move(n));
        if (won) return depth;
      }
    }
    layer = std::move(next);
  }
  return std::nullopt;
}

// Fewest moves, one move being any run of steps of one mouse: breadth-first
// over moves, each move a search of every position that mouse's run reaches.
// With firstMouse, the first run is that mouse's; a route may come back to
// the start afterwards and go on from there with any mouse.
std::optional<int> plainMoves(const BoardRules::Setup& s, int firstMouse = -1) {
  std::set<std::vector<int>> seen;
  std::vector<BoardRules> layer{BoardRules(s)};
  if (firstMouse < 0) seen.insert(positionKey(layer[0]));
  for (int moves = 1; !layer.empty(); ++moves) {
    std::vector<BoardRules> next;
    bool won = false;
    // What one mouse's runs reach does not depend on where the run began,
    // so each mouse walks through a position at most once per move.
    std::vector<std::set<std::vector<int>>> runs(s.mice.size());
    for (const BoardRules& b : layer) {
      for (int m = 0; m < b.mouseCount(); ++m) {
        if (moves == 1 && firstMouse >= 0 && m != firstMouse) continue;
        auto& run = runs[m];
        // A first run may end where it began: the start is then one move away.
        if ((moves > 1 || firstMouse < 0) && !run.insert(positionKey(b)).second) continue;
        std::vector<BoardRules> todo{b};
        while (!todo.empty()) {
          BoardRules at = std::move(todo.back());
          todo.pop_back();
          for (BoardRules& n : stepsOf(at, m, won)) {
            auto key = positionKey(n);
            if (!run.insert(key).second) continue;
            if (seen.insert(key).second) next.push_back(n);
            todo.push_back(std::move(n));
          }
        }
      }
    }
    if (won) return moves;
    layer = std::move(next);
  }
  return std::nullopt;
}

// A small board at random: square or hex, 3 to 4 cells a side, one to three
// mice of two or three cells, up to three pots, two bags, two cheese, two jars.
std::optional<BoardRules::Setup> randomBoard(std::mt19937& rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  BoardRules::Setup s;
  s.grid = pick(0, 1) ? BoardRules::Grid::Hex : BoardRules::Grid::Square;
  s.columns = pick(3, 4);
  s.rows = pick(3, 4);
  std::vector<std::vector<bool>> used(s.rows, std::vector<bool>(s.columns, false));
  auto freeCell = [&]() -> std::optional<RC> {
    for (int tries = 0; tries < 50; ++tries) {
      RC c{pick(0, s.rows - 1), pick(0, s.columns - 1)};
      if (!used[c.row][c.col]) {
        used[c.row][c.col] = true;
        return c;
      }
    }
    return std::nullopt;
  };
  auto exit = freeCell();
  if (!exit) return std::nullopt;
  s.exit = *exit;
  const int mice = pick(1, 3);
  for (int m = 0; m < mice; ++m) {
    auto head = freeCell();
    if (!head) return std::nullopt;
    std::vector<RC> chain{*head};
    const int length = pick(2, 3);
    while (static_cast<int>(chain.size()) < length) {
      RC cand[6];
      const int n = BoardRules::neighbourCandidates(s.grid, chain.back().row, chain.back().col, cand);
      std::vector<RC> open;
      for (int k = 0; k < n; ++k)
        if (cand[k].row >= 0 && cand[k].row < s.rows && cand[k].col >= 0 && cand[k].col < s.columns &&
            !used[cand[k].row][cand[k].col])
          open.push_back(cand[k]);
      if (open.empty()) return std::nullopt;
      chain.push_back(open[pick(0, static_cast<int>(open.size()) - 1)]);
      used[chain.back().row][chain.back().col] = true;
    }
    s.mice.push_back(chain);
  }
  auto place = [&](int count, std::vector<RC>& into) {
    for (int i = 0; i < count; ++i)
      if (auto c = freeCell()) into.push_back(*c);
  };
  place(pick(0, 3), s.stones);
  place(pick(0, 2), s.bags);
  place(pick(0, 2), s.cheese);
  const int jars = pick(0, 2);
  for (int j = 0; j < jars; ++j)
    if (auto c = freeCell()) s.gates.push_back({pick(0, mice - 1), *c});
  return s;
}

// What the solution does on its way, to show the boards try every rule.
struct Uses {
  bool push = false, eat = false, jar = false;
};
Uses usesOf(const BoardRules::Setup& s, const std::vector<BoardRules::RecordStep>& steps) {
  Uses u;
  BoardRules b(s);
  for (const auto& st : steps) {
    const auto r = b.step(st.snakeId, {st.toX, st.toY});
    u.push |= r.bag >= 0;
    u.eat |= r.cheese >= 0;
    u.jar |= r.gate;
  }
  return u;
}

TEST(LevelSolverTest, AgreesWithAPlainSearchOverTheStepRuleOnSmallBoards) {
  std::mt19937 rng(20261228);
  int boards = 0, solved = 0, unsolvable = 0, hex = 0, pushes = 0, eats = 0, jars = 0, openings = 0;
  while (boards < 200) {
    const auto s = randomBoard(rng);
    if (!s) continue;
    ++boards;
    hex += s->grid == BoardRules::Grid::Hex;
    SCOPED_TRACE("board " + std::to_string(boards));
    const auto r = LevelSolver::solve(*s, 1'000'000);
    const auto moves = plainMoves(*s);
    if (!moves) {
      EXPECT_EQ(r.status, LevelSolver::Status::Unsolvable);
      EXPECT_FALSE(plainSteps(*s));
      ++unsolvable;
      continue;
    }
    ASSERT_EQ(r.status, LevelSolver::Status::Solved);
    ++solved;
    EXPECT_EQ(r.minMoves, *moves);
    EXPECT_EQ(r.minSteps, plainSteps(*s));
    bool won = false;
    EXPECT_EQ(playedMoves(*s, r.solution, won), r.minMoves);  // the game counts the solution as found
    EXPECT_TRUE(won);
    const Uses u = usesOf(*s, r.solution);
    pushes += u.push;
    eats += u.eat;
    jars += u.jar;
    // The best route opening with the last mouse, which the generator asks for.
    const int first = static_cast<int>(s->mice.size()) - 1;
    if (first > 0) {
      const auto opening = plainMoves(*s, first);
      const auto f = LevelSolver::solveMoves(*s, 1'000'000, first);
      ASSERT_EQ(f.status, opening ? LevelSolver::Status::Solved : LevelSolver::Status::Unsolvable);
      if (opening) {
        EXPECT_EQ(f.minMoves, *opening);
        EXPECT_EQ(f.solution.front().snakeId, first);
        ++openings;
      }
    }
  }
  // The boards are varied enough to try every rule: both grids, both answers,
  // solutions that push, eat and pass a jar.
  EXPECT_GT(hex, 50);
  EXPECT_GT(solved, 50);
  EXPECT_GT(unsolvable, 20);
  EXPECT_GT(pushes, 5);
  EXPECT_GT(eats, 5);
  EXPECT_GT(jars, 5);
  EXPECT_GT(openings, 20);
}

}  // namespace
