#pragma once
// SnakeExitHex: the exit of the hexagonal board, centred on its origin; its
// lure pulses around the origin too.
#include "game/board/SnakeExit.h"

class SnakeExitHex : public SnakeExit {
 public:
  explicit SnakeExitHex(int edgeSize);
  void DrawSExit() override;
  void addHitArea() override;
  void Selected(bool v) override { iSelected = v; }
  int edgeSize;
};
