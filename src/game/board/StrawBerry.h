#pragma once
// StrawBerry: cheese; the mouse that enters its cell eats it and grows.
#include "game/board/Cell.h"

class StrawBerry : public Cell {
 public:
  explicit StrawBerry(int width = 0, int height = 0) : Cell(width, height) {}
  virtual void Draw();
};
