#pragma once
// OFieldGameHex: the hexagonal board. Flat-topped cells in columns, odd
// columns half a cell lower; every picture stands with its origin at its
// cell's centre (getPointHex). Only the sizing, the placing and the objects
// differ from the square board; the rules core knows the hex neighbours and
// pushes. Entering a cell does not count as play for the idle clock here.
#include "game/board/OFieldGame.h"

class OFieldGameHex : public OFieldGame {
 public:
  static std::shared_ptr<OFieldGameHex> create(const Slevel& level, const BoardRules::Setup& setup);
  OFieldGameHex(const Slevel& level, const BoardRules::Setup& setup) : OFieldGame(level, setup) {}

  // Centre of cell (column, row) for edge e.
  static rt::Point getPointHex(double e, int column, int row);

  int getLogicalWidth() const override;
  int getLogicalHeight() const override;
  rt::Point cellPoint(int row, int col) const override;

  int iSizeEdge = 0;

 protected:
  void initSizeCell() override;
  void tellAssets() override;
  std::shared_ptr<Cell> makeCell() const override;
  std::shared_ptr<SnakeExit> makeExit() const override;
  std::shared_ptr<Stone> makeStone() const override;
  std::shared_ptr<LittleStone> makeLittleStone() const override;
  std::shared_ptr<StrawBerry> makeStrawBerry() const override;
  std::shared_ptr<Gate> makeGate(int id) const override;
  std::shared_ptr<Snake> makeSnake() override;
  bool redrawAfterMice() const override { return true; }
  bool overResetsIdle() const override { return false; }
  rt::Point handPoint(const Snake& snake) const override;
};
