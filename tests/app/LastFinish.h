#pragma once
// The results screen shows the last finish of the current level: these make
// the first level of the first pack current with a three-star record of 17
// moves, so that the longest title, the record line and the medal show.
#include "game/util/PacksManagerCustom.h"

inline void FinishFirstLevelWithRecord() {
  auto& packs = PacksManagerCustom::instance();
  packs.startLevel(0, 0);
  if (auto l = packs.getInfoLevel(0, 0)) {
    l->moves = 17;
    l->lastStars = l->stars = 3;
    l->record = true;
  }
}
