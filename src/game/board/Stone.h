#pragma once
// Stone: a saucepot; no mouse and no bag may enter its cell.
#include "game/board/Cell.h"

class Stone : public Cell {
 public:
  explicit Stone(int width = 0, int height = 0) : Cell(width, height) {}
  virtual void DrawStone();
};
