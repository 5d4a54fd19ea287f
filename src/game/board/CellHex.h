#pragma once
// CellHex: the grid cell of the hexagonal board, drawn around its origin,
// which the board puts at the cell's centre; 2e wide and e * sqrt(3) high.
#include "game/board/Cell.h"

namespace rt {
class Graphics;
}

class CellHex : public Cell {
 public:
  explicit CellHex(int edgeSize);

  void addHitArea() override;
  void Selected(bool v) override { iSelected = v; }

  // The pointer region of a hexagon of edge e around the origin, filled
  // invisibly: the box that tiles the board as the hexagons do.
  static void drawHitHexagon(rt::Graphics& g, double e);
  // Gives `object` a hit region of that hexagon.
  static void addHexHitArea(rt::Sprite& object, double e);

  int edgeSize;

 protected:
  std::vector<std::shared_ptr<rt::Sprite>> floorPictures() const override;
};
