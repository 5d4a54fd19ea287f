/*
 * Supplies the positions, segments and line anchors of the hexagonal grid through overrides of the
 * base snake's virtual methods.
 */
#include "game/board/SnakeHex.h"

#include "game/board/HexLayout.h"
#include "game/board/SMath.h"
#include "game/board/SnakeTailHex.h"

SnakeHex::SnakeHex(OFieldGame* f, int e)
    : Snake(f, static_cast<int>(SMath::edgeToWidth(e)), static_cast<int>(SMath::edgeToHeigth(e))), edgeSize(e) {}

rt::Point SnakeHex::cellPoint(int row, int col) const {
  // The layout takes the column before the row, the reverse of this method's order.
  const HexPoint p = HexLayout::getPointHex(edgeSize, col, row);
  return {p.x, p.y};
}

std::shared_ptr<SnakeTail> SnakeHex::makeSegment() const { return std::make_shared<SnakeTailHex>(edgeSize); }

rt::Point SnakeHex::lineAnchor(const SnakeTail& s) const { return {s.x(), s.y()}; }
