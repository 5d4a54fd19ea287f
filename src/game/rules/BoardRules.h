#pragma once
// BoardRules: the logical board and the rules of one step, for square and
// hexagonal boards alike. Pure: no display, no clock, no sound, no runtime.
//
// Coordinates: a cell is (row, column), both from 0, row 0 at the top. The
// cell list is row-major (index = columns * row + column); the exit is an
// ordinary cell of that list that mouse 0 may leave the board by.
//
// The board holds
//  - per cell its `inCell` pieces (saucepot, bag, cheese, jar); mice are
//    never in `inCell`;
//  - the mice in level order, each a `Tail` of cells, head first; a mouse's
//    index is its id, which jars refer to;
//  - bag positions and cheese flags (a cheese is on the board until eaten).
//
// The display classes own pictures and animation and call in here for every
// decision: `getNearCell` for the legal targets of a head, `step` for one
// step of a head (push, eat, grow, move), `CheckForPossMove` for the dead
// end, `moveToExit` for the winning collapse. BoardPlay builds the input,
// counting, undo (copies of this board) and demo on top of this class;
// LevelSolver and the level tool's replay make every step through `step`.
#include <cstdint>
#include <vector>

class BoardRules {
 public:
  enum class Grid : uint8_t { Square, Hex };

  struct RC {
    int row = 0;
    int col = 0;
    bool operator==(const RC&) const = default;
  };

  // One step of a stored solution: mouse `snakeId`'s head into (toX = row, toY = column).
  struct RecordStep {
    int snakeId = 0;
    int toX = 0;
    int toY = 0;
    bool operator==(const RecordStep&) const = default;
  };

  enum class PieceKind : uint8_t { Stone, LittleStone, StrawBerry, Gate };
  struct PieceRef {
    PieceKind kind;
    int index;  // into the list of its kind, in level order
    bool operator==(const PieceRef&) const = default;
  };

  struct Gate {
    int id = 0;  // the only mouse that may enter the cell
    RC at;
  };

  // A level as the rules need it. Build one only from a level that passed
  // LevelCheck: every cell on the board, every mouse two cells or more.
  struct Setup {
    Grid grid = Grid::Square;
    int columns = 0;
    int rows = 0;
    RC exit;
    std::vector<RC> stones;
    std::vector<RC> bags;
    std::vector<RC> cheese;
    std::vector<Gate> gates;
    std::vector<std::vector<RC>> mice;  // head first
  };

  // What one step did, for the display to animate and report.
  struct StepResult {
    bool moved = false;
    int mouse = -1;
    RC from;            // the head before the step
    RC to;              // the head after it
    int bag = -1;       // the pushed bag, or -1
    RC bagFrom, bagTo;  // its cells
    int cheese = -1;    // the eaten cheese, or -1; the mouse grew by one segment
    bool gate = false;  // the cell holds a jar (necessarily the mouse's own)
  };

  explicit BoardRules(const Setup& setup);

  // Geometry, shared by the solver.
  // Neighbour candidates of (row, col) in the order the rules try them:
  // square up, right, down, left; hex (odd columns half a cell lower) from an
  // even column up, up-right, right, down, left, up-left; from an odd column
  // up, right, down-right, down, down-left, left.
  static int neighbourCandidates(Grid grid, int row, int col, RC out[6]);
  // Where a bag at `bag` goes when a head at `head` steps into it: on in the
  // direction of the step.
  static RC pushTarget(Grid grid, RC head, RC bag);

  Grid grid() const { return grid_; }
  int iCellNumX = 0;  // columns
  int iCellNumY = 0;  // rows
  bool onBoard(int row, int col) const { return row >= 0 && row < iCellNumY && col >= 0 && col < iCellNumX; }
  int cellIndex(int row, int col) const { return iCellNumX * row + col; }
  RC exitCell() const { return exit_; }
  bool isExit(int row, int col) const { return exit_.row == row && exit_.col == col; }

  // Pieces standing on a cell (empty off the board).
  const std::vector<PieceRef>& inCell(int row, int col) const;
  bool hasPiece(int row, int col, PieceKind kind) const;

  int mouseCount() const { return static_cast<int>(mice_.size()); }
  const std::vector<RC>& Tail(int mouse) const { return mice_[mouse]; }
  // The first mouse in level order whose head stands on (row, col), or -1.
  int mouseWithHeadAt(int row, int col) const;
  bool segmentAt(int row, int col) const;

  const std::vector<RC>& stones() const { return stones_; }
  const std::vector<RC>& bags() const { return bags_; }
  const std::vector<RC>& cheese() const { return cheese_; }
  bool cheeseOnBoard(int i) const { return cheeseOn_[i]; }
  const std::vector<Gate>& gates() const { return gates_; }

  // Legal targets of the head standing at (row, col): candidates on the
  // board, not under any segment (the own last one included), without a
  // saucepot, without a bag that cannot be pushed on, without a jar of
  // another mouse.
  std::vector<RC> getNearCell(int row, int col) const;
  std::vector<RC> legalTargets(int mouse) const;
  // True when a bag cannot be pushed into (row, col): off the board, under a
  // segment, or holding any piece. A bare exit is free.
  bool checkFreeCell(int row, int col) const;
  // Whether any mouse's head has a legal target.
  bool CheckForPossMove() const;
  // Mouse 0's head on the exit: the win.
  bool exitReached() const;

  // One step of `mouse`'s head into `cell`: the pushed bag moves first, eaten
  // cheese leaves its cell and the chain grows at its end, then every
  // segment takes the cell of the one before it. Nothing happens (moved
  // false) unless `cell` is a legal target of that head.
  StepResult step(int mouse, RC cell);

  // Mouse `mouse` collapses into the exit under its head: each round every
  // segment after the head takes the cell of the one before it. Returns the
  // cells after each round, one frame per segment.
  std::vector<std::vector<RC>> moveToExit(int mouse);

  // Moves a piece from one cell's `inCell` to another's.
  void moveToLogical(PieceRef piece, RC from, RC to);

  // Setting a position directly, as the solver does to take a step back.
  void setTail(int mouse, const std::vector<RC>& cells);  // also shortens or lengthens
  void placeBag(int bag, RC at);
  void setCheese(int cheese, bool onBoard);  // on its own cell, or eaten

 private:
  // Whether the head at `head`, whose jars are those of mouse `owner`, may
  // step into its neighbour `c`: the test getNearCell makes of each candidate.
  bool canEnter(RC head, int owner, RC c) const;
  std::vector<PieceRef>& cellList(int row, int col) { return inCell_[cellIndex(row, col)]; }

  Grid grid_;
  RC exit_;
  std::vector<std::vector<PieceRef>> inCell_;
  std::vector<std::vector<RC>> mice_;
  std::vector<RC> stones_;
  std::vector<RC> bags_;
  std::vector<RC> cheese_;
  std::vector<bool> cheeseOn_;
  std::vector<Gate> gates_;
};
