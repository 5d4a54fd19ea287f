#pragma once
// The registry of packs with the current pack and level. The game's registry
// is PacksManagerCustom.
#include <memory>
#include <vector>

#include "game/util/PackInfo.h"

class PacksManager {
 public:
  virtual ~PacksManager() = default;

  int currentPack() const { return currentPack_; }
  void currentPack(int i) { currentPack_ = i; }
  int currentLevel() const { return currentLevel_; }
  void currentLevel(int i) { currentLevel_ = i; }

  int packsLength() const { return static_cast<int>(packsInfo_.size()); }
  // Numbers the pack after the registry and appends it.
  void addPack(std::shared_ptr<PackInfo> pack);
  void addLevel(int numPack, std::shared_ptr<LevelInfo> level);
  std::shared_ptr<PackInfo> getInfoPack(int i) const { return packsInfo_.at(static_cast<size_t>(i)); }
  int getPackLevelsLength(int i) const { return getInfoPack(i)->levelLength(); }
  // Through the pack's getLevel, so a game pack hands it out with a fresh lock.
  std::shared_ptr<LevelInfo> getInfoLevel(int pack, int level) const;

  // Only the current pack; the current level keeps its value.
  void setCurrentPack(int i) { currentPack_ = i; }
  void startLevel(int pack, int level);

 protected:
  int currentPack_ = 0;
  int currentLevel_ = 0;
  std::vector<std::shared_ptr<PackInfo>> packsInfo_;
};
