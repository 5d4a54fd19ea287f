#pragma once
// One level of a pack: its position and its pack's. The game's levels are
// LevelInfoCustom, which records finishes.
#include <stdexcept>

#include "game/util/LevelResult.h"

class LevelInfo {
 public:
  static constexpr int kNoMoves = -1;
  static constexpr int kSkipped = 2147483647;  // also "no best moves yet"

  virtual ~LevelInfo() = default;

  int numLevel = 0;  // 0-based position in its pack
  int numPack = 0;   // 0-based pack

  virtual void levelComplete(const LevelResult& result) {
    (void)result;
    throw std::logic_error("LevelInfo::levelComplete must be overridden");
  }
};
