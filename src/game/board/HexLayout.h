#pragma once
// HexLayout: where the cells of a hexagonal board stand and how large they
// are. Flat-topped cells in columns; odd columns sit half a cell lower.
struct HexPoint {
  double x = 0;
  double y = 0;
};

class HexLayout {
 public:
  // Centre of the cell (column, row) for edge e.
  static HexPoint getPointHex(double e, int column, int row);
  // The edge for a room of the given size in pixels. The width of a cell
  // (from the room's width) is compared with the height of a cell (from the
  // room's height) and the smaller one decides, so a board may come out up
  // to about 15 % wider than its room.
  static int initSizeCell(double roomWidth, double roomHeight, int columns, int rows);
  static int getLogicalWidth(int e, int columns);
  static int getLogicalHeight(int e, int rows);
};
