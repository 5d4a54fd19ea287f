#pragma once
// SnakeTailHex: a segment of the hexagonal board, its pictures centred on
// its origin (the cell's centre). A head walks sideways on every step that
// changes the column, the slanting ones included.
#include "game/board/SnakeTail.h"

class SnakeTailHex : public SnakeTail {
 public:
  explicit SnakeTailHex(int edgeSize);
  void moveTo(int dx, int dy) override;
  void addHitArea() override;
  int edgeSize;

 protected:
  std::shared_ptr<rt::Sprite> foodPicture(int food) const override;
  std::shared_ptr<rt::Sprite> cheesePicture() const override;
  void placeClips() override {}
};
