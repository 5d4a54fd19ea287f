#pragma once
// GateHex: the jar of the hexagonal board, centred on its origin.
#include "game/board/Gate.h"

class GateHex : public Gate {
 public:
  GateHex(int id, int edgeSize);
  void Draw(int food) override;
  int edgeSize;
};
