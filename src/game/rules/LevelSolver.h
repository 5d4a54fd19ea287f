#pragma once
// LevelSolver: exhaustive search for the best solutions of a level under the
// game's own rules: every position is expanded by BoardRules::step on one
// working board, which is set to the position and given back each step.
//
// Two numbers are found:
//  - minMoves, moves as the game counts them: a run of steps of one mouse is
//    one move. Breadth-first search over (position, last mouse) with cost 0
//    for a step of the last mouse and 1 for a change of mouse (0-1 BFS).
//  - minSteps, the fewest head steps: plain breadth-first search.
// The solution returned is one of minMoves moves.
//
// Positions are byte strings of fixed width per level (mouse lengths, every
// segment's cell index, the bags' cells sorted, since bags are alike, and a
// bit per cheese), kept in one arena and found through an open-addressing
// table of 32-bit ids. A search that would hold more positions than its
// budget stops with Status::Unknown; Unsolvable is reported only after every
// reachable position was seen.
#include <cstdint>
#include <vector>

#include "game/rules/BoardRules.h"

class LevelSolver {
 public:
  enum class Status { Solved, Unsolvable, Unknown, Unsupported };

  struct Result {
    Status status = Status::Unknown;
    int minMoves = -1;
    int minSteps = -1;
    uint64_t states = 0;                           // positions stored, both searches together
    std::vector<BoardRules::RecordStep> solution;  // (mouse, row, column) per step
  };

  // Boards of at most this many cells are supported (cells are stored in a byte).
  static constexpr int kMaxCells = 255;

  // maxStates: budget of each search, in stored positions.
  static Result solve(const BoardRules::Setup& setup, uint64_t maxStates = 10'000'000);

  // Only the 0-1 search for minMoves (no minSteps). With firstMouse, only
  // solutions whose first run is that mouse's count: the best route that
  // opens with it, which the level generator stores where a level's stored
  // solution is meant to be beatable.
  static Result solveMoves(const BoardRules::Setup& setup, uint64_t maxStates, int firstMouse = -1);
};
