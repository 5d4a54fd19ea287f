#pragma once
// One tile of the level grid: the level's number over its best stars, or a
// lock, and a bottle once its solution has been watched. The bottle is
// always there, transparent until then, so every tile has the same extent.
#include <memory>

#include "game/util/LevelInfoCustom.h"
#include "runtime/display/Sprite.h"

class GameHost;

class LevelGraph : public rt::Sprite {
 public:
  LevelGraph(std::shared_ptr<LevelInfoCustom> info, GameHost& host);

  // The level's lock when the tile was made.
  bool locked;
  std::shared_ptr<LevelInfoCustom> levelInfo;
  std::shared_ptr<rt::DisplayObject> bottle;
};
