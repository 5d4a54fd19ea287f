/*
 * Stores packs in the order they are added, so numPack doubles as the index, and forwards level
 * requests to the pack, where an index out of range throws.
 */
#include "game/util/PacksManager.h"

void PacksManager::addPack(std::shared_ptr<PackInfo> pack) {
  pack->numPack = packsLength();
  packsInfo_.push_back(std::move(pack));
}

void PacksManager::addLevel(int numPack, std::shared_ptr<LevelInfo> level) {
  getInfoPack(numPack)->addLevel(std::move(level));
}

std::shared_ptr<LevelInfo> PacksManager::getInfoLevel(int pack, int level) const {
  return getInfoPack(pack)->getLevel(level);
}

void PacksManager::startLevel(int pack, int level) {
  currentPack_ = pack;
  currentLevel_ = level;
  getInfoPack(pack)->currentLevel = level;
}
