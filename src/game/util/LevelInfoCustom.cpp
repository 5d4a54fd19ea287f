/*
 * Folds a reported finish into the level's best and last results.
 */
#include "game/util/LevelInfoCustom.h"

#include "game/achievements/Achievements.h"

void LevelInfoCustom::levelComplete(const LevelResult& result) {
  int given = result.stars;
  lastStars = given;
  // Compared before bestMoves changes. A watched solution stores -1 there, which no later win can
  // undercut.
  record = bestMoves > result.moves;
  if (record) bestMoves = result.moves;
  superSolution = given > 3;
  if (superSolution) given = lastStars = 3;
  moves = result.moves;
  if (stars < given) stars = given;
  Achievements::instance().addLevelComplete(given);
}

void LevelInfoCustom::clearResults() {
  stars = -1;
  moves = kNoMoves;
  bestMoves = kSkipped;
}
