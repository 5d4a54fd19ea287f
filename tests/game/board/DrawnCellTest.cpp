// Whatever the timing of presses, drags, undo and restart against the step
// animations, once the animations end every picture stands on the cell the
// board has for it. Each schedule of the table runs with every combination of
// waits between its operations and inside its drags.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "game/board/LittleStone.h"
#include "game/board/StrawBerry.h"

namespace {

using RC = BoardRules::RC;

struct Op {
  enum Kind { Drag, Press, Undo, Restart } kind;
  std::vector<RC> cells;  // Drag: the head's cell, then the cells entered; Press: the head's cell
};

struct Schedule {
  const char* name;
  std::vector<Op> ops;
};

struct Board {
  const char* name;
  const char* xml;
  std::vector<Schedule> schedules;
};

Op drag(std::vector<RC> cells) { return {Op::Drag, std::move(cells)}; }
Op press(RC head) { return {Op::Press, {head}}; }
const Op undo{Op::Undo, {}};
const Op restart{Op::Restart, {}};

// 5 x 4. Mouse 1 walks four steps and pushes the bag (1,1) right with its
// last one, eating the cheese on the way; mouse 0 then pushes the same bag
// down twice, so its push starts while mouse 1's is still queued. Mouse 0
// can go on to the exit, mouse 1 can push the bag on once more.
const char* kSquare = R"(<level><type value="sq"/><fsizeX value="5"/><fsizeY value="4"/><number value="2"/>
  <pos value="0,2;0,3&amp;3,1;3,2"/><expos value="3,4"/><lstpos value="1,1"/><sbpos value="2,0"/></level>)";
const Op kSqWalkAndPush = drag({{3, 1}, {3, 0}, {2, 0}, {1, 0}, {1, 1}});
const Op kSqPushTwice = drag({{0, 2}, {1, 2}, {2, 2}});
const Op kSqPushOn = drag({{1, 1}, {2, 1}, {3, 1}, {3, 2}});
const Op kSqToExit = drag({{2, 2}, {2, 3}, {3, 3}, {3, 4}});

// 4 x 5 hex. Mouse 1 walks three steps and pushes the bag (2,1) down; mouse 0
// pushes it on from the side, then walks after it.
const char* kHex = R"(<level><type value="hex"/><fsizeX value="4"/><fsizeY value="5"/><number value="2"/>
  <pos value="3,0;4,0&amp;0,0;1,0"/><expos value="0,3"/><lstpos value="2,1"/><sbpos value="0,1"/></level>)";
const Op kHexWalkAndPush = drag({{0, 0}, {0, 1}, {1, 1}, {2, 1}});
const Op kHexPushOn = drag({{3, 0}, {3, 1}});
const Op kHexFollow = drag({{3, 1}, {4, 1}});
const Op kHexPushAgain = drag({{2, 1}, {3, 1}});

const Board kBoards[] = {
    {"square",
     kSquare,
     {
         {"push behind a walk", {kSqWalkAndPush, kSqPushTwice}},
         {"three pushes by turns", {kSqWalkAndPush, kSqPushTwice, kSqPushOn}},
         {"undo between pushes", {kSqWalkAndPush, undo, kSqPushTwice}},
         {"two undos after the pushes", {kSqWalkAndPush, kSqPushTwice, undo, undo}},
         {"restart and push again", {kSqWalkAndPush, kSqPushTwice, restart, kSqPushTwice}},
         {"presses around a walk", {press({0, 2}), kSqWalkAndPush, press({0, 2}), kSqPushTwice}},
         {"win while another mouse walks", {kSqWalkAndPush, kSqPushTwice, kSqToExit}},
         {"undo of the winning walk's start", {kSqWalkAndPush, kSqPushTwice, undo, kSqToExit}},
     }},
    {"hex",
     kHex,
     {
         {"push behind a walk", {kHexWalkAndPush, kHexPushOn}},
         {"three pushes by turns", {kHexWalkAndPush, kHexPushOn, kHexFollow, kHexPushAgain}},
         {"undo between pushes", {kHexWalkAndPush, undo, kHexPushOn}},
         {"restart and push again", {kHexWalkAndPush, kHexPushOn, restart, kHexWalkAndPush}},
         {"presses around a walk", {press({3, 0}), kHexWalkAndPush, press({3, 0}), kHexPushOn}},
     }},
};

// Frames between operations and between the moves of a drag: none,
// part of a step, more than a step, long enough for every queue to drain.
constexpr int kGaps[] = {0, 6, 17, 60};
constexpr int kDragGaps[] = {0, 3};

class DrawnCellTest : public BoardFixture {
 protected:
  // What is checked is where the pictures stand, not their pixels: the
  // frames of the many runs are not drawn.
  DrawnCellTest() { rt::FrameLoop::instance().setRenderHook({}); }

  void run(const Op& op, int dragGap) {
    switch (op.kind) {
      case Op::Drag: {
        const rt::Point a = centre(op.cells[0].row, op.cells[0].col);
        platform->pointerDown(a.x, a.y);
        for (size_t i = 1; i < op.cells.size(); ++i) {
          frames(dragGap);
          const rt::Point p = centre(op.cells[i].row, op.cells[i].col);
          platform->pointerMove(p.x, p.y);
        }
        frames(dragGap);
        platform->pointerUp(a.x + 10000, a.y);
        break;
      }
      case Op::Press: {
        const rt::Point a = centre(op.cells[0].row, op.cells[0].col);
        platform->pointerDown(a.x, a.y);
        platform->pointerUp(a.x, a.y);
        break;
      }
      case Op::Undo: board->prevStep(); break;
      case Op::Restart: board->loadToBegin(); break;
    }
  }

  bool animating() const {
    for (const auto& snake : board->iSnakeArray)
      if (!snake->tweenComplete) return true;
    return false;
  }

  // Every picture on its board cell; the first difference, or "".
  std::string drawnVersusBoard() const {
    const BoardRules& rules = board->rules();
    std::ostringstream out;
    auto differs = [&](const rt::DisplayObject& o, RC c) {
      const rt::Point p = board->cellPoint(c.row, c.col);
      return std::abs(o.x() - p.x) > 1e-6 || std::abs(o.y() - p.y) > 1e-6;
    };
    for (int m = 0; m < rules.mouseCount(); ++m) {
      const auto& drawn = board->iSnakeArray[m]->Tail();
      const auto& cells = rules.Tail(m);
      if (drawn.size() != cells.size()) {
        out << "mouse " << m << " has " << drawn.size() << " segments drawn, " << cells.size() << " on the board";
        return out.str();
      }
      const bool gone = m == 0 && board->core().isEndGame();
      for (size_t i = 0; i < cells.size(); ++i) {
        if (!drawn[i]->parent() || (!gone && !drawn[i]->visible())) {
          out << "mouse " << m << " segment " << i << " is not shown";
          return out.str();
        }
        if (differs(*drawn[i], cells[i])) {
          out << "mouse " << m << " segment " << i << " is drawn at (" << drawn[i]->x() << ", " << drawn[i]->y()
              << "), the board has it on (" << cells[i].row << "," << cells[i].col << ")";
          return out.str();
        }
      }
    }
    for (size_t b = 0; b < rules.bags().size(); ++b) {
      const RC c = rules.bags()[b];
      const auto& bag = *board->iLittleStoneArray[b];
      if (differs(bag, c)) {
        out << "bag " << b << " is drawn at (" << bag.x() << ", " << bag.y() << "), the board has it on (" << c.row
            << "," << c.col << ")";
        return out.str();
      }
    }
    for (size_t i = 0; i < rules.cheese().size(); ++i) {
      const bool shown = board->iStrawBerryArray[i]->parent() != nullptr;
      if (shown != rules.cheeseOnBoard(static_cast<int>(i))) {
        out << "cheese " << i << (shown ? " is shown though eaten" : " is not shown though on the board");
        return out.str();
      }
    }
    return "";
  }
};

TEST_F(DrawnCellTest, OnceTheAnimationsEndEveryPieceIsDrawnOnItsBoardCell) {
  for (const Board& b : kBoards) {
    for (const Schedule& s : b.schedules) {
      const size_t waits = s.ops.size() - 1;
      size_t combinations = 1;
      for (size_t i = 0; i < waits; ++i) combinations *= std::size(kGaps);
      for (int dragGap : kDragGaps) {
        for (size_t k = 0; k < combinations; ++k) {
          build(b.xml);
          std::ostringstream timing;
          size_t code = k;
          for (size_t i = 0; i < s.ops.size(); ++i) {
            run(s.ops[i], dragGap);
            if (i == waits) break;
            const int gap = kGaps[code % std::size(kGaps)];
            code /= std::size(kGaps);
            timing << gap << " ";
            frames(gap);
          }
          for (int n = 0; n < 600 && animating(); ++n) frame();
          frames(2);
          EXPECT_FALSE(animating());
          const std::string fault = drawnVersusBoard();
          EXPECT_EQ(fault, "") << b.name << " board, \"" << s.name << "\", waits " << timing.str() << "frames, "
                               << dragGap << " frames inside drags";
          board->free();
          stage().removeChildren();
          board.reset();
        }
      }
    }
  }
}

// The schedules do what their names say: both mice push the one bag.
TEST_F(DrawnCellTest, TheSchedulesPushOneBagWithBothMice) {
  const struct {
    const char* xml;
    std::vector<Op> ops;
    RC bag;
  } cases[] = {
      {kSquare, {kSqWalkAndPush}, {1, 2}},
      {kSquare, {kSqWalkAndPush, kSqPushTwice}, {3, 2}},
      {kSquare, {kSqWalkAndPush, kSqPushTwice, kSqPushOn}, {3, 3}},
      {kHex, {kHexWalkAndPush}, {3, 1}},
      {kHex, {kHexWalkAndPush, kHexPushOn}, {4, 2}},
  };
  for (const auto& c : cases) {
    build(c.xml);
    for (const Op& op : c.ops) {
      run(op, 0);
      frames(60);  // the next press finds the head where it stops
    }
    EXPECT_EQ(board->rules().bags()[0], c.bag);
    board->free();
    stage().removeChildren();
    board.reset();
  }
}

}  // namespace
