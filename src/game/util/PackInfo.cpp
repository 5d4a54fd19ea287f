/*
 * Appends levels to a pack, numbering each by the count before it joins.
 */
#include "game/util/PackInfo.h"

void PackInfo::addLevel(std::shared_ptr<LevelInfo> level) {
  level->numLevel = levelLength();
  level->numPack = numPack;
  levels_.push_back(std::move(level));
}

std::shared_ptr<LevelInfo> PackInfo::getLevel(int n) { return levels_.at(static_cast<size_t>(n)); }
