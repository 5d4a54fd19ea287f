#pragma once
// A pack as the player sees it: the stars it needs before it opens, its name,
// its icon food, and its levels, which open one by one in order.
#include <memory>
#include <string>

#include "game/util/LevelInfoCustom.h"
#include "game/util/PackInfo.h"

class PackInfoCustom : public PackInfo {
 public:
  PackInfoCustom(int unlockStars, std::string nameId) : unlockStars(unlockStars), nameId(std::move(nameId)) {}

  int unlockStars;
  std::string nameId;      // text id of the name, also the key of the pack's completion achievement
  int indexSnake = 0;      // food number of the icon
  bool comics = false;     // the pack selection's story tile
  bool newLevels = false;  // the pack selection's new-levels tile
  bool bonusHintAdded = false;

  // Fewer stars in total than unlockStars.
  bool locked() const;
  // Every level holds at least one star (true without levels). A true answer
  // also reports the pack to the achievements.
  bool bonus() const;
  // The name in the current language.
  std::string name() const;

  // The level with its lock refreshed.
  std::shared_ptr<LevelInfo> getLevel(int n) override;
  std::shared_ptr<LevelInfoCustom> level(int n);

  // The first never-finished level, or levelLength() when there is none.
  int getMaxPlayedLevel() const;
  // Every level after the first never-finished one is locked; level 0 never is.
  bool lockedLevel(int n) const;
  void updateLockLevels();
  // Sum of the levels' positive stars.
  int stars() const;

 private:
  const LevelInfoCustom& at(size_t i) const { return static_cast<const LevelInfoCustom&>(*levels_[i]); }
};
