/*
 * Replaces the square board's geometry and piece types with hexagonal ones, while the base class
 * keeps the pointer, animation and rules handling. One edge length, worked out in initSizeCell,
 * feeds the board's size, the place of each cell and every piece made here. The base's initGame
 * calls these overrides, so they must work before any piece exists.
 */
#include "game/board/OFieldGameHex.h"

#include "game/board/Assets.h"
#include "game/board/CellHex.h"
#include "game/board/GateHex.h"
#include "game/board/HexLayout.h"
#include "game/board/LittleStoneHex.h"
#include "game/board/SnakeExitHex.h"
#include "game/board/SnakeHex.h"
#include "game/board/SnakeTail.h"
#include "game/board/StoneHex.h"
#include "game/board/StrawBerryHex.h"

std::shared_ptr<OFieldGameHex> OFieldGameHex::create(const Slevel& level, const BoardRules::Setup& setup) {
  // The base's create would build a square board, so this class makes its own object before
  // running the shared setup.
  auto board = std::make_shared<OFieldGameHex>(level, setup);
  board->initGame();
  return board;
}

rt::Point OFieldGameHex::getPointHex(double e, int column, int row) {
  const HexPoint p = HexLayout::getPointHex(e, column, row);
  return {p.x, p.y};
}

void OFieldGameHex::initSizeCell() {
  // This sets the edge and leaves the base's iSizeCell alone, so hexagonal code must measure by
  // iSizeEdge.
  iSizeEdge = HexLayout::initSizeCell(maxWidthField, maxHeightField, iCellNumX, iCellNumY);
}

void OFieldGameHex::tellAssets() {
  Assets::edgeSize = iSizeEdge;
  Assets::hex = true;
}

int OFieldGameHex::getLogicalWidth() const { return HexLayout::getLogicalWidth(iSizeEdge, iCellNumX); }
int OFieldGameHex::getLogicalHeight() const { return HexLayout::getLogicalHeight(iSizeEdge, iCellNumY); }

// The arguments change places here: cellPoint takes the row first, getPointHex the column.
rt::Point OFieldGameHex::cellPoint(int row, int col) const { return getPointHex(iSizeEdge, col, row); }

std::shared_ptr<Cell> OFieldGameHex::makeCell() const { return std::make_shared<CellHex>(iSizeEdge); }
std::shared_ptr<SnakeExit> OFieldGameHex::makeExit() const { return std::make_shared<SnakeExitHex>(iSizeEdge); }
std::shared_ptr<Stone> OFieldGameHex::makeStone() const { return std::make_shared<StoneHex>(iSizeEdge); }
std::shared_ptr<LittleStone> OFieldGameHex::makeLittleStone() const {
  return std::make_shared<LittleStoneHex>(iSizeEdge);
}
std::shared_ptr<StrawBerry> OFieldGameHex::makeStrawBerry() const { return std::make_shared<StrawBerryHex>(iSizeEdge); }
std::shared_ptr<Gate> OFieldGameHex::makeGate(int id) const { return std::make_shared<GateHex>(id, iSizeEdge); }
std::shared_ptr<Snake> OFieldGameHex::makeSnake() { return std::make_shared<SnakeHex>(this, iSizeEdge); }

// A hexagonal head has its centre at its own x and y, so the half width and height added on the
// square board are left out.
rt::Point OFieldGameHex::handPoint(const Snake& snake) const {
  const auto& head = *snake.Tail()[0];
  return {head.x(), head.y()};
}
