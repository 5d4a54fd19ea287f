#pragma once
// LevelCheck: whether a parsed level can be played, and the board setup of
// one that can.
//
// The parser takes anything; a level that breaks a limit must never reach a
// board, because the rules index cells and segments by what the level says.
// Each broken limit is reported as one line that names what is wrong:
//   - `type` not "sq" or "hex";
//   - a board size below 1, or above kMaxSide columns or rows;
//   - `number` below 1 or beyond the groups of `pos`;
//   - a built mouse with fewer than two cells, or a cell without a row and a column;
//   - a cell of a mouse, the exit, a saucepot, bag, cheese or jar off the board;
//   - pieces overlapping: two pieces on one cell, two segments on one cell,
//     a segment on a saucepot, bag, cheese or another mouse's jar;
//   - a food number outside 0 to 30.
// A jar whose id names no mouse is legal (it keeps every mouse out); the
// level tool refuses it in shipped content (designFaults).
#include <optional>
#include <string>
#include <vector>

#include "game/rules/BoardRules.h"

class Slevel;

class LevelCheck {
 public:
  static constexpr int kMaxFood = 30;
  // The largest board the game shows, in columns and in rows: at the design
  // frame a square cell is then still 31 units wide, and the solver takes
  // every such board. Beyond it cells shrink to nothing while their pictures
  // still cost memory, a gigabyte and more for a board of 256 x 256.
  static constexpr int kMaxSide = 15;

  // The limits of the board alone (its type and size), in the words of validate.
  static std::vector<std::string> validateBoard(const Slevel& level);
  static bool playableSize(int cols, int rows);

  // Every broken limit, empty for a playable level.
  static std::vector<std::string> validate(const Slevel& level);

  // What a designed level must not hold although the game plays it: a jar
  // whose id names none of the built mice.
  static std::vector<std::string> designFaults(const Slevel& level);

  // The setup of a playable level; nullopt otherwise, with the problems in
  // *errors when given.
  static std::optional<BoardRules::Setup> makeSetup(const Slevel& level, std::vector<std::string>* errors = nullptr);

  // One trace line for a refused level: "level <where> refused: <a>; <b>".
  static std::string refusal(const std::string& where, const std::vector<std::string>& errors);
};
