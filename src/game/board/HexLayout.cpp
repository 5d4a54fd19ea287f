#include "game/board/HexLayout.h"

#include <algorithm>
#include <cmath>

#include "game/board/SMath.h"

HexPoint HexLayout::getPointHex(double e, int column, int row) {
  const double cos30 = std::cos(30 * SMath::degree);
  HexPoint p;
  p.x = column * (e + e * std::cos(60 * SMath::degree)) + e;
  p.y = (column % 2 == 0 ? 2 * row + 1 : 2 * row + 2) * e * cos30;
  return p;
}

int HexLayout::initSizeCell(double roomWidth, double roomHeight, int columns, int rows) {
  const double w = roomWidth / (4.0 * columns - (columns - 1)) * 4;
  const double h = roomHeight / (2.0 * rows + 1) * 2;
  // The smaller of the edges that the width and the height allow, then
  // smaller still until the whole board (its columns' gaps and half-row
  // offset included) lies inside the room.
  int edge = static_cast<int>(std::min(w / 2, h / (2 * std::cos(30 * SMath::degree))));
  while (edge > 1 && (getLogicalWidth(edge, columns) > roomWidth || getLogicalHeight(edge, rows) > roomHeight)) --edge;
  return edge;
}

int HexLayout::getLogicalWidth(int e, int columns) {
  const double sin30 = std::sin(30 * SMath::degree);
  return static_cast<int>(columns * (e + e * sin30) + e * sin30 + columns);
}

int HexLayout::getLogicalHeight(int e, int rows) {
  return static_cast<int>(rows * e * std::cos(30 * SMath::degree) * 2 + e);
}
