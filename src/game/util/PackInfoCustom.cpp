/*
 * Derives a pack's state from its levels' stars on each call instead of storing it, so locks
 * follow new results without notice. Levels are downcast unchecked, so a pack must hold only
 * LevelInfoCustom objects.
 */
#include "game/util/PackInfoCustom.h"

#include "engine/utils/SStrings.h"
#include "game/achievements/Achievements.h"
#include "game/util/PacksManagerCustom.h"

bool PackInfoCustom::locked() const { return PacksManagerCustom::instance().currentStars() < unlockStars; }

bool PackInfoCustom::bonus() const {
  for (size_t i = 0; i < levels_.size(); ++i)
    if (at(i).stars <= 0) return false;
  Achievements::instance().openPack(nameId);
  return true;
}

std::string PackInfoCustom::name() const { return SStrings::getString(nameId); }

std::shared_ptr<LevelInfo> PackInfoCustom::getLevel(int n) {
  auto lvl = std::static_pointer_cast<LevelInfoCustom>(PackInfo::getLevel(n));
  lvl->lock = lockedLevel(n);
  return lvl;
}

std::shared_ptr<LevelInfoCustom> PackInfoCustom::level(int n) {
  return std::static_pointer_cast<LevelInfoCustom>(getLevel(n));
}

int PackInfoCustom::getMaxPlayedLevel() const {
  for (size_t i = 0; i < levels_.size(); ++i)
    if (at(i).stars == -1) return static_cast<int>(i);
  return levelLength();
}

// With levels 0 to 2 finished and 3 not, level 3 is open and 4 is locked. A skipped level has 0
// stars, not -1, so it opens the next.
bool PackInfoCustom::lockedLevel(int n) const { return n != 0 && n > getMaxPlayedLevel(); }

// Called only for getLevel's side effect on lock.
void PackInfoCustom::updateLockLevels() {
  for (int i = 0; i < levelLength(); ++i) getLevel(i);
}

int PackInfoCustom::stars() const {
  int sum = 0;
  for (size_t i = 0; i < levels_.size(); ++i)
    if (at(i).stars > 0) sum += at(i).stars;
  return sum;
}
