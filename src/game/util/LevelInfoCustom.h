#pragma once
// A level as the player sees it: its best result, its last finish and its
// lock. The lock is refreshed by the pack each time it hands the level out.
#include "game/util/LevelInfo.h"
#include "runtime/io/Xml.h"

class LevelInfoCustom : public LevelInfo {
 public:
  explicit LevelInfoCustom(rt::XmlNode level) : level(std::move(level)) {}

  int stars = -1;            // best: -1 never finished, 0 finished without stars, 1 to 3
  int moves = kNoMoves;      // of the last finish; kSkipped after a skip
  int bestMoves = kSkipped;  // fewest of any finish; -1 once a solution was watched first
  bool lock = true;
  rt::XmlNode level;           // the level's element inside the registered level file
  bool record = false;         // the last finish lowered bestMoves
  bool superSolution = false;  // the last finish beat the three-star bound
  bool solutionUsed = false;   // the solution has been watched; later views are free
  int lastStars = 0;           // stars of the last finish, 0 to 3

  // Records a win, a skip {0, kSkipped} or a solution watched on a
  // never-finished level {0, kNoMoves}, and reports it to the achievements.
  void levelComplete(const LevelResult& result) override;
  void useSolution() { solutionUsed = true; }
  // Back to never finished (the solution mark stays).
  void clearResults();
};
