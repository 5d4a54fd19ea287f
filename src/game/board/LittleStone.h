#pragma once
// LittleStone: a bag; a mouse entering its cell pushes it on.
#include "game/board/Cell.h"

class LittleStone : public Cell {
 public:
  explicit LittleStone(int width = 0, int height = 0) : Cell(width, height) {}
  virtual void DrawStone();
};
