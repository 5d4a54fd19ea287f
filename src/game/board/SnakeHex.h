#pragma once
// SnakeHex: the mouse of the hexagonal board. Its segments stand with their
// origin at their cell's centre; its chain line is black.
#include "game/board/Snake.h"

class SnakeHex : public Snake {
 public:
  SnakeHex(OFieldGame* field, int edgeSize);
  int32_t edgeSize;

 protected:
  rt::Point cellPoint(int row, int col) const override;
  std::shared_ptr<SnakeTail> makeSegment() const override;
  rt::Point lineAnchor(const SnakeTail& segment) const override;
  uint32_t lineColour() const override { return 0x000000; }
  bool marksCellsWhileDrawn() const override { return false; }
};
