#pragma once
// A finish as the screens report it: stars 0 to 3, or 4 for a win below the
// three-star bound; moves, or LevelInfo::kNoMoves (a solution watched before
// any finish) or LevelInfo::kSkipped.
struct LevelResult {
  int stars = 0;
  int moves = 0;
};
