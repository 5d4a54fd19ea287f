#pragma once
// Gate: a jar that only mouse `id` may enter; it shows that mouse's food.
#include "game/board/Cell.h"

class Gate : public Cell {
 public:
  explicit Gate(int id, int width = 0, int height = 0) : Cell(width, height), id(id) {}
  // `food`: the food number of mouse id (wrapped by the picture catalogue).
  virtual void Draw(int food);
  int id;
};
