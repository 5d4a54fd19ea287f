#pragma once
// One pack: its position and its levels in file order.
#include <memory>
#include <vector>

#include "game/util/LevelInfo.h"

class PackInfo {
 public:
  virtual ~PackInfo() = default;

  int numPack = 0;       // 0-based position in the registry, set when added
  int currentLevel = 0;  // set by startLevel

  int levelLength() const { return static_cast<int>(levels_.size()); }
  // Numbers the level after this pack and appends it.
  void addLevel(std::shared_ptr<LevelInfo> level);
  // The level at position n (within 0 .. levelLength() - 1).
  virtual std::shared_ptr<LevelInfo> getLevel(int n);

 protected:
  std::vector<std::shared_ptr<LevelInfo>> levels_;
};
