#pragma once
// LittleStoneHex: the bag of the hexagonal board, centred on its origin.
#include "game/board/LittleStone.h"

class LittleStoneHex : public LittleStone {
 public:
  explicit LittleStoneHex(int edgeSize);
  void DrawStone() override;
  int edgeSize;
};
