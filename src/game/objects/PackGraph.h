#pragma once
// One tile of the pack selection's strip. The story and new-levels tiles
// show their picture and name; a pack tile shows its picture (the second
// frame once every level holds a star), a lock with the stars it needs while
// it is locked, and its name. Reading the pack's completion here reports a
// complete pack to the achievements, as every reading does.
#include <memory>

#include "game/util/PackInfoCustom.h"
#include "runtime/display/Sprite.h"

class GameHost;

class PackGraph : public rt::Sprite {
 public:
  PackGraph(std::shared_ptr<PackInfoCustom> info, GameHost& host);

  std::shared_ptr<PackInfoCustom> packInfo;
  bool locked = false;

 private:
  // Design units between the tile's edge and its name's box, on each side.
  static constexpr double kNameInset = 14;
  void addName(GameHost& host, double size, double y);
  void addNameLines(GameHost& host, double size);
};
