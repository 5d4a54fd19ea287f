#include "game/rules/BoardRules.h"

#include <gtest/gtest.h>

namespace {

using RC = BoardRules::RC;
using Grid = BoardRules::Grid;
using Cells = std::vector<RC>;

Cells candidates(Grid g, int r, int c) {
  RC out[6];
  int n = BoardRules::neighbourCandidates(g, r, c, out);
  return Cells(out, out + n);
}

BoardRules::Setup open(Grid g, int cols, int rows, std::vector<Cells> mice) {
  BoardRules::Setup s;
  s.grid = g;
  s.columns = cols;
  s.rows = rows;
  s.exit = {0, 0};
  s.mice = std::move(mice);
  return s;
}

TEST(BoardRulesTest, NeighbourCandidates) {
  EXPECT_EQ(candidates(Grid::Square, 2, 2), (Cells{{1, 2}, {2, 3}, {3, 2}, {2, 1}}));
  EXPECT_EQ(candidates(Grid::Hex, 2, 2), (Cells{{1, 2}, {1, 3}, {2, 3}, {3, 2}, {2, 1}, {1, 1}}));
  EXPECT_EQ(candidates(Grid::Hex, 2, 3), (Cells{{1, 3}, {2, 4}, {3, 4}, {3, 3}, {3, 2}, {2, 2}}));
}

TEST(BoardRulesTest, PushTargets) {
  struct Case {
    Grid grid;
    RC head, bag, target;
  } cases[] = {
      {Grid::Square, {2, 2}, {1, 2}, {0, 2}}, {Grid::Square, {2, 2}, {2, 3}, {2, 4}},
      {Grid::Hex, {2, 2}, {1, 3}, {1, 4}},    {Grid::Hex, {2, 3}, {3, 4}, {3, 5}},
      {Grid::Hex, {2, 3}, {2, 4}, {1, 5}},    {Grid::Hex, {1, 2}, {2, 2}, {3, 2}},
      {Grid::Hex, {2, 2}, {2, 1}, {3, 0}},  // down-left, twice
  };
  for (const Case& c : cases) {
    RC t = BoardRules::pushTarget(c.grid, c.head, c.bag);
    EXPECT_EQ(t, c.target) << c.head.row << "," << c.head.col << " -> " << c.bag.row << "," << c.bag.col;
  }
}

TEST(BoardRulesTest, LegalTargetsExcludeEdgesSegmentsStonesBlockedBagsAndForeignJars) {
  // 5 x 5 square. Mouse 0 head (2,2) with chain (2,1),(3,1),(3,2): its own last
  // segment (3,2) below the head blocks although it would move away.
  auto s = open(Grid::Square, 5, 5, {{{2, 2}, {2, 1}, {3, 1}, {3, 2}}, {{0, 4}, {1, 4}}});
  s.stones = {{1, 2}};
  auto b = BoardRules(s);
  EXPECT_EQ(b.legalTargets(0), (Cells{{2, 3}}));
  // Mouse 1 at the top edge: up is off the board, (0,3) free, (1,4) own chain.
  EXPECT_EQ(b.legalTargets(1), (Cells{{0, 3}}));

  // Bag at (2,3): free behind it, pushable; with the board's edge behind it, blocked.
  s.stones.clear();
  s.bags = {{2, 3}};
  EXPECT_EQ(BoardRules(s).legalTargets(0), (Cells{{1, 2}, {2, 3}}));
  for (auto behind : {"bag", "cheese", "gate", "stone", "segment"}) {
    auto t = s;
    RC at{2, 4};
    if (std::string(behind) == "bag") t.bags.push_back(at);
    if (std::string(behind) == "cheese") t.cheese.push_back(at);
    if (std::string(behind) == "gate") t.gates.push_back({0, at});
    if (std::string(behind) == "stone") t.stones.push_back(at);
    if (std::string(behind) == "segment") t.mice[1] = {{1, 4}, {2, 4}};
    EXPECT_EQ(BoardRules(t).legalTargets(0), (Cells{{1, 2}})) << behind;
  }
  auto edge = s;
  edge.bags = {{2, 4}};
  edge.mice[0] = {{2, 3}, {2, 2}};
  EXPECT_EQ(BoardRules(edge).legalTargets(0), (Cells{{1, 3}, {3, 3}}));

  // Jars admit their own mouse only.
  auto j = open(Grid::Square, 3, 1, {{{0, 0}, {0, 1}}, {{0, 2}, {0, 1}}});
  j.mice = {{{0, 1}, {0, 0}}};
  j.gates = {{0, {0, 2}}};
  EXPECT_EQ(BoardRules(j).legalTargets(0), (Cells{{0, 2}}));
  j.gates = {{1, {0, 2}}};
  EXPECT_TRUE(BoardRules(j).legalTargets(0).empty());
}

TEST(BoardRulesTest, StepPushesEatsAndPassesJars) {
  auto s = open(Grid::Square, 5, 3, {{{1, 1}, {1, 0}}});
  s.bags = {{1, 2}};
  s.exit = {1, 3};
  BoardRules b(s);
  auto r = b.step(0, {1, 2});
  ASSERT_TRUE(r.moved);
  EXPECT_EQ(r.bag, 0);
  EXPECT_EQ(r.bagTo, (RC{1, 3}));  // a bag can be pushed onto the exit
  EXPECT_EQ(b.bags()[0], (RC{1, 3}));
  EXPECT_TRUE(b.hasPiece(1, 3, BoardRules::PieceKind::LittleStone));
  EXPECT_EQ(b.Tail(0), (Cells{{1, 2}, {1, 1}}));
  // The legal targets already see the bag in its new cell: pushing on to (1,4).
  EXPECT_EQ(b.legalTargets(0), (Cells{{0, 2}, {1, 3}, {2, 2}}));
  EXPECT_FALSE(b.exitReached());
  b.step(0, {1, 3});
  EXPECT_TRUE(b.exitReached());
  EXPECT_EQ(b.bags()[0], (RC{1, 4}));

  // Cheese: eaten at once, the chain grows on the cell its end leaves.
  auto c = open(Grid::Square, 4, 1, {{{0, 1}, {0, 0}}});
  c.cheese = {{0, 2}};
  BoardRules bc(c);
  r = bc.step(0, {0, 2});
  EXPECT_EQ(r.cheese, 0);
  EXPECT_FALSE(bc.cheeseOnBoard(0));
  EXPECT_TRUE(bc.inCell(0, 2).empty());
  EXPECT_EQ(bc.Tail(0), (Cells{{0, 2}, {0, 1}, {0, 0}}));

  // Own jar: entered, stays.
  auto g = open(Grid::Square, 3, 1, {{{0, 0}, {0, 1}}});
  g.mice = {{{0, 1}, {0, 0}}};
  g.gates = {{0, {0, 2}}};
  BoardRules bg(g);
  EXPECT_TRUE(bg.step(0, {0, 2}).gate);
  EXPECT_TRUE(bg.hasPiece(0, 2, BoardRules::PieceKind::Gate));

  // An illegal cell changes nothing.
  EXPECT_FALSE(bg.step(0, {0, 0}).moved);
  EXPECT_FALSE(bg.step(0, {5, 5}).moved);
}

TEST(BoardRulesTest, ExitWinOnlyForMouseZeroHead) {
  auto s = open(Grid::Square, 4, 2, {{{0, 3}, {1, 3}}, {{0, 1}, {0, 0}}});
  s.exit = {0, 2};
  BoardRules b(s);
  b.step(1, {0, 2});  // another mouse walks onto the exit: nothing
  EXPECT_FALSE(b.exitReached());
  b.step(1, {1, 2});
  b.step(1, {1, 1});
  EXPECT_TRUE(b.step(0, {0, 2}).moved);
  EXPECT_TRUE(b.exitReached());
  auto frames = b.moveToExit(0);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames.back(), (Cells{{0, 2}, {0, 2}}));
  // The cell the head left is free for mouse 0 again: no dead end after a win.
  EXPECT_TRUE(b.CheckForPossMove());
}

TEST(BoardRulesTest, DeadEndOnlyWhenNoHeadCanMove) {
  // Mouse 0 boxed in at the left; mouse 1 free: no dead end.
  auto s = open(Grid::Square, 4, 1, {{{0, 0}, {0, 1}}, {{0, 3}, {0, 2}}});
  EXPECT_FALSE(BoardRules(s).CheckForPossMove());
  s.columns = 5;
  s.rows = 1;
  EXPECT_TRUE(BoardRules(s).CheckForPossMove());
  EXPECT_TRUE(BoardRules(s).legalTargets(0).empty());
}

}  // namespace
