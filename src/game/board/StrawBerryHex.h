#pragma once
// StrawBerryHex: the cheese of the hexagonal board, centred on its origin.
#include "game/board/StrawBerry.h"

class StrawBerryHex : public StrawBerry {
 public:
  explicit StrawBerryHex(int edgeSize);
  void Draw() override;
  int edgeSize;
};
