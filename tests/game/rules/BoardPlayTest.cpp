#include "game/rules/BoardPlay.h"

#include <gtest/gtest.h>

namespace {

using RC = BoardRules::RC;
using Cells = std::vector<RC>;
using Report = BoardPlay::Report;

struct Recorder : BoardPlay::Listener {
  int plays = 0, wins = 0, deadEnds = 0, resets = 0;
  std::vector<Report> reports;
  void play() override { ++plays; }
  void report(Report r) override { reports.push_back(r); }
  void win(const std::vector<Cells>&) override { ++wins; }
  void deadEnd() override { ++deadEnds; }
  void demoReset() override { ++resets; }
  int count(Report r) const { return static_cast<int>(std::count(reports.begin(), reports.end(), r)); }
};

// Mouse A (0) along the top row, mouse B (1) along the bottom row of a 6 x 6 board.
BoardRules::Setup twoMice() {
  BoardRules::Setup s;
  s.columns = s.rows = 6;
  s.exit = {2, 5};
  s.mice = {{{0, 1}, {0, 0}}, {{5, 1}, {5, 0}}};
  return s;
}

BoardRules::Setup oneMouse() {
  auto s = twoMice();
  s.mice.pop_back();
  return s;
}

void drag(BoardPlay& p, int mouse, const Cells& cells) {
  p.onSnakeClick(mouse);
  for (RC c : cells) p.onOver(c);
  p.onUp();
}

TEST(BoardPlayTest, RunsOfOneMouseCountOnce) {
  BoardPlay p(twoMice());
  drag(p, 0, {{0, 2}});
  EXPECT_EQ(p.getMoves(), 1);
  drag(p, 0, {{0, 3}});
  EXPECT_EQ(p.getMoves(), 1);
  drag(p, 1, {});  // press B, release without a step
  EXPECT_EQ(p.getMoves(), 1);
  drag(p, 0, {{1, 3}});
  EXPECT_EQ(p.getMoves(), 2);
}

TEST(BoardPlayTest, ACountingDragCountsAtItsRelease) {
  BoardPlay p(twoMice());
  p.onSnakeClick(0);
  p.onOver({0, 2});
  p.onOver({0, 3});
  EXPECT_EQ(p.getMoves(), 0);
  p.onUp();
  EXPECT_EQ(p.getMoves(), 1);
}

TEST(BoardPlayTest, FirstPressWithoutStepThenTheWinningDragCountsOne) {
  auto s = oneMouse();
  s.exit = {0, 3};
  BoardPlay p(s);
  Recorder rec;
  p.setListener(&rec);
  drag(p, 0, {});
  drag(p, 0, {{0, 2}});
  EXPECT_EQ(p.getMoves(), 1);
  p.onSnakeClick(0);
  p.onOver({0, 3});
  EXPECT_EQ(p.getMoves(), 1);  // same mouse, no new move at the winning step
  EXPECT_TRUE(p.isEndGame());
  EXPECT_FALSE(p.inputEnabled());
  EXPECT_EQ(rec.wins, 1);
  p.onUp();
  EXPECT_EQ(p.getMoves(), 1);
  EXPECT_EQ(rec.count(Report::addMove), 1);  // the winning drag reports none

  // Pressed once without a step, then won at once: the winning step counts it.
  BoardPlay q(s);
  drag(q, 0, {});
  q.onSnakeClick(0);
  q.onOver({0, 2});
  q.onOver({0, 3});
  EXPECT_EQ(q.getMoves(), 1);
  EXPECT_EQ(q.rules().Tail(0), (Cells{{0, 3}, {0, 3}}));  // collapsed into the exit
}

TEST(BoardPlayTest, PressesWithoutStepTakeRecordsOnlyWithSeveralMice) {
  for (bool several : {true, false}) {
    BoardPlay p(several ? twoMice() : oneMouse());
    drag(p, 0, {{0, 2}});
    drag(p, 0, {});
    drag(p, 0, {});
    const Cells after = p.rules().Tail(0), before = {{0, 1}, {0, 0}};
    int undosToBefore = 0;
    while (p.rules().Tail(0) != before && undosToBefore < 5) {
      p.prevStep();
      ++undosToBefore;
      if (p.rules().Tail(0) != before) {
        EXPECT_EQ(p.rules().Tail(0), after);
      }
    }
    EXPECT_EQ(undosToBefore, several ? 3 : 2);
    EXPECT_EQ(p.getMoves(), 1 + undosToBefore);
  }
}

TEST(BoardPlayTest, UndoReturnsTrueWhileRecordsRemain) {
  BoardPlay p(twoMice());
  drag(p, 0, {{0, 2}});
  drag(p, 1, {{5, 2}});
  drag(p, 0, {{0, 3}});
  EXPECT_EQ(p.getMoves(), 3);
  EXPECT_TRUE(p.prevStep());
  EXPECT_TRUE(p.prevStep());
  EXPECT_FALSE(p.prevStep());
  EXPECT_EQ(p.getMoves(), 6);
  EXPECT_EQ(p.rules().Tail(0), (Cells{{0, 1}, {0, 0}}));
  EXPECT_EQ(p.rules().Tail(1), (Cells{{5, 1}, {5, 0}}));
  // Without records: no move, false, but still "play" and input on.
  Recorder rec;
  p.setListener(&rec);
  EXPECT_FALSE(p.prevStep());
  EXPECT_EQ(p.getMoves(), 6);
  EXPECT_EQ(rec.plays, 1);
}

TEST(BoardPlayTest, RestartClearsTheCountAndTheLastMouse) {
  BoardPlay p(twoMice());
  drag(p, 0, {{0, 2}, {0, 3}});
  drag(p, 1, {{4, 1}});
  p.loadToBegin();
  EXPECT_EQ(p.getMoves(), 0);
  EXPECT_EQ(p.rules().Tail(0), (Cells{{0, 1}, {0, 0}}));
  EXPECT_EQ(p.rules().Tail(1), (Cells{{5, 1}, {5, 0}}));
  drag(p, 1, {{4, 1}});
  EXPECT_EQ(p.getMoves(), 1);
}

TEST(BoardPlayTest, UndoRestoresCheeseGrowthAndBags) {
  auto s = oneMouse();
  s.cheese = {{0, 2}};
  s.bags = {{1, 3}};
  BoardPlay p(s);
  Recorder rec;
  p.setListener(&rec);
  drag(p, 0, {{0, 2}, {0, 3}, {1, 3}});
  EXPECT_EQ(p.rules().Tail(0).size(), 3u);
  EXPECT_EQ(p.rules().bags()[0], (RC{2, 3}));
  EXPECT_EQ(rec.count(Report::addStrawBerry), 1);
  EXPECT_EQ(rec.count(Report::addLittleStone), 1);
  auto r = p.load();
  EXPECT_EQ(r.segmentsDropped, 1);
  EXPECT_EQ(r.cheeseRestored, (std::vector<int>{0}));
  EXPECT_EQ(p.rules().Tail(0), (Cells{{0, 1}, {0, 0}}));
  EXPECT_EQ(p.rules().bags()[0], (RC{1, 3}));
  EXPECT_TRUE(p.rules().cheeseOnBoard(0));
  EXPECT_TRUE(p.rules().hasPiece(0, 2, BoardRules::PieceKind::StrawBerry));
}

// Whatever each drag changed (pushes of two bags, cheese eaten by both mice),
// each undo step gives back the whole position from before its press.
TEST(BoardPlayTest, EachUndoReturnsThePositionBeforeItsPress) {
  auto s = twoMice();
  s.cheese = {{0, 3}, {4, 1}};
  s.bags = {{1, 2}, {4, 3}};
  BoardPlay p(s);
  struct Position {
    std::vector<Cells> mice;
    Cells bags;
    std::vector<bool> cheese;
    bool operator==(const Position&) const = default;
  };
  const auto position = [&] {
    Position at;
    for (int m = 0; m < p.rules().mouseCount(); ++m) at.mice.push_back(p.rules().Tail(m));
    at.bags = p.rules().bags();
    for (int i = 0; i < 2; ++i) at.cheese.push_back(p.rules().cheeseOnBoard(i));
    return at;
  };
  const struct {
    int mouse;
    Cells cells;
  } drags[] = {{0, {{0, 2}, {0, 3}}}, {1, {{4, 1}, {4, 2}, {4, 3}}}, {0, {{1, 3}, {1, 2}}}, {1, {}}};
  std::vector<Position> before;
  for (const auto& d : drags) {
    before.push_back(position());
    drag(p, d.mouse, d.cells);
  }
  ASSERT_EQ(p.rules().bags(), (Cells{{1, 1}, {4, 4}}));
  ASSERT_EQ(p.undoDepth(), before.size());
  while (!before.empty()) {
    const auto r = p.load();
    EXPECT_EQ(r.bagsMoved, (std::vector<int>{1, 0}));
    EXPECT_EQ(position(), before.back()) << "after undoing drag " << before.size() - 1;
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(p.rules().hasPiece(s.cheese[i].row, s.cheese[i].col, BoardRules::PieceKind::StrawBerry),
                before.back().cheese[i]);
    before.pop_back();
  }
  EXPECT_EQ(p.undoDepth(), 0u);
}

TEST(BoardPlayTest, DeadEndStopsInputUntilUndo) {
  BoardRules::Setup s;
  s.columns = 3;
  s.rows = 1;
  s.exit = {0, 0};
  s.mice = {{{0, 1}, {0, 0}}};
  BoardPlay p(s);
  Recorder rec;
  p.setListener(&rec);
  drag(p, 0, {{0, 2}});
  EXPECT_TRUE(p.isDeadEnd());
  EXPECT_EQ(rec.deadEnds, 1);
  EXPECT_EQ(rec.count(Report::addDeadEnd), 1);
  EXPECT_FALSE(p.inputEnabled());
  p.onSnakeClick(0);  // ignored
  EXPECT_EQ(p.getSelectedSnake(), -1);
  p.prevStep();
  EXPECT_FALSE(p.isDeadEnd());
  EXPECT_TRUE(p.inputEnabled());
  EXPECT_EQ(p.rules().Tail(0), (Cells{{0, 1}, {0, 0}}));
}

TEST(BoardPlayTest, EnteringTheSameCellTwiceTriesOnce) {
  auto s = oneMouse();
  s.stones = {{0, 2}};
  BoardPlay p(s);
  p.onSnakeClick(0);
  EXPECT_TRUE(p.onOver({1, 1}));
  EXPECT_FALSE(p.onOver({1, 1}));
  EXPECT_FALSE(p.onOver({0, 2}));  // not a legal target: ignored
  EXPECT_FALSE(p.onOver({9, 9}));  // off the board: ignored
  EXPECT_TRUE(p.onOver({1, 2}));
  p.onUp();
  EXPECT_EQ(p.getSelectedSnake(), -1);
  EXPECT_TRUE(p.passCells().empty());
}

// Mouse 0 goes right three cells into the exit, mouse 1 steps aside first.
BoardRules::Setup demoLevel() {
  BoardRules::Setup s;
  s.columns = 5;
  s.rows = 3;
  s.exit = {0, 4};
  s.mice = {{{0, 1}, {0, 0}}, {{1, 3}, {2, 3}}};
  return s;
}

TEST(BoardPlayTest, DemoStepsOnItsClockAndCountsRuns) {
  std::vector<BoardRules::RecordStep> record = {{1, 1, 2}, {0, 0, 2}, {0, 0, 1}, {0, 9, 9}, {0, 0, 3}, {0, 0, 4}};
  BoardPlay p(demoLevel(), record);
  Recorder rec;
  p.setListener(&rec);
  drag(p, 0, {{1, 1}});  // some play first: the demo goes back to the start
  rec.plays = 0;
  rec.reports.clear();
  ASSERT_TRUE(p.playLevelRecordHelp());
  EXPECT_EQ(rec.plays, 1);  // one undo step, before the clock runs
  EXPECT_EQ(p.demoMouse(), 1);
  int frame = 0, steps = 0, firstStepFrame = -1;
  while (!p.isDemoAtExit() && frame < 1000) {
    ++frame;
    int before = p.demoStepsLeft();
    p.demoFrame();
    if (p.demoStepsLeft() != before || p.isDemoAtExit()) {
      ++steps;
      if (firstStepFrame < 0) firstStepFrame = frame;
    }
  }
  EXPECT_EQ(firstStepFrame, 31);
  EXPECT_EQ(frame, 31 * 6);
  EXPECT_EQ(p.getMoves(), 2);                             // runs: mouse 1, then mouse 0 (the two bad steps are ignored)
  EXPECT_EQ(p.rules().Tail(0), (Cells{{0, 4}, {0, 3}}));  // stays on the exit, not collapsed
  EXPECT_FALSE(p.isEndGame());
  EXPECT_EQ(rec.wins, 0);
  EXPECT_TRUE(rec.reports.empty());
  EXPECT_EQ(rec.plays, 1);

  // Rest 181 frames at the exit, go back to the start, step on the next frame.
  for (int i = 0; i < 181; ++i) p.demoFrame();
  EXPECT_EQ(rec.resets, 1);
  EXPECT_EQ(p.getMoves(), 0);
  EXPECT_EQ(p.rules().Tail(1), (Cells{{1, 3}, {2, 3}}));
  p.demoFrame();
  EXPECT_EQ(p.rules().Tail(1), (Cells{{1, 2}, {1, 3}}));

  p.endHelp();
  EXPECT_EQ(p.getMoves(), 0);
  EXPECT_EQ(p.rules().Tail(1), (Cells{{1, 3}, {2, 3}}));
  EXPECT_FALSE(p.isHelpPlayed());
}

// The demo's count at the exit, its steps made one after another.
int demoCount(BoardPlay& p) {
  for (std::size_t s = 0; s <= p.record().size() && !p.isDemoAtExit(); ++s) p.demoStep();
  EXPECT_TRUE(p.isDemoAtExit());
  return p.getMoves();
}

// The player's count of the same record: one drag per run of steps of one mouse.
int playerCount(const BoardRules::Setup& setup, const std::vector<BoardRules::RecordStep>& record) {
  BoardPlay p(setup);
  std::vector<Cells> runs;
  std::vector<int> mice;
  for (const auto& step : record) {
    if (mice.empty() || mice.back() != step.snakeId) {
      mice.push_back(step.snakeId);
      runs.emplace_back();
    }
    runs.back().push_back({step.toX, step.toY});
  }
  for (std::size_t r = 0; r < runs.size(); ++r) drag(p, mice[r], runs[r]);
  EXPECT_TRUE(p.isEndGame());
  return p.getMoves();
}

TEST(BoardPlayTest, TheDemoCountsEveryRunAsThePlayerWould) {
  struct Case {
    std::vector<BoardRules::RecordStep> record;
    int runs;
  } cases[] = {
      {{{1, 1, 2}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}}, 2},
      {{{0, 0, 2}, {0, 0, 3}, {1, 1, 2}, {0, 0, 4}}, 3},  // the last run is one step of mouse 0
      {{{0, 0, 2}, {1, 1, 2}, {0, 0, 3}, {1, 1, 1}, {0, 0, 4}}, 5},
      {{{0, 0, 2}, {0, 0, 3}, {0, 0, 4}}, 1},
  };
  for (const Case& c : cases) {
    BoardPlay p(demoLevel(), c.record);
    ASSERT_TRUE(p.playLevelRecordHelp());
    EXPECT_EQ(demoCount(p), c.runs) << c.record.size() << " steps";
    EXPECT_EQ(playerCount(demoLevel(), c.record), c.runs) << c.record.size() << " steps";
  }
}

TEST(BoardPlayTest, ADemoEndedMidwayLeavesTheNextDemoCountingAfresh) {
  BoardPlay p(demoLevel(), {{0, 0, 2}, {1, 1, 2}, {1, 1, 1}, {0, 0, 3}, {0, 0, 4}});
  ASSERT_TRUE(p.playLevelRecordHelp());
  for (int s = 0; s < 2; ++s) p.demoStep();  // the last step so far was mouse 1's
  p.endHelp();
  ASSERT_TRUE(p.playLevelRecordHelp());
  EXPECT_EQ(demoCount(p), 3);
}

TEST(BoardPlayTest, NoRecordNoDemo) {
  BoardPlay p(demoLevel());
  EXPECT_FALSE(p.playLevelRecordHelp());
  EXPECT_FALSE(p.isHelpPlayed());
  EXPECT_FALSE(p.demoFrame());
}

TEST(BoardPlayTest, DemoStepsThatDoNotFitTheLevelAreIgnored) {
  BoardPlay p(demoLevel(), {{7, 0, 0}, {-1, 1, 1}, {0, 0, 5}, {0, -1, 0}, {0, 1, 1}});
  ASSERT_TRUE(p.playLevelRecordHelp());
  EXPECT_EQ(p.demoMouse(), 0);  // the hand never points at a mouse that does not exist
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(p.demoStep());
  EXPECT_EQ(p.rules().Tail(0), (Cells{{0, 1}, {0, 0}}));
  EXPECT_TRUE(p.demoStep());
  EXPECT_EQ(p.rules().Tail(0), (Cells{{1, 1}, {0, 1}}));
  EXPECT_FALSE(p.demoStep());  // the last step again: no longer legal
}

}  // namespace
