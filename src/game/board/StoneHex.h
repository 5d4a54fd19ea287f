#pragma once
// StoneHex: the saucepot of the hexagonal board, centred on its origin.
#include "game/board/Stone.h"

class StoneHex : public Stone {
 public:
  explicit StoneHex(int edgeSize);
  void DrawStone() override;
  int edgeSize;
};
