#include <gtest/gtest.h>

#include "game/board/HexLayout.h"
#include "game/board/SMath.h"

namespace {

TEST(HexGeometryTest, HexagonSizes) {
  EXPECT_EQ(SMath::edgeToWidth(20), 40);
  EXPECT_DOUBLE_EQ(SMath::edgeToHeigth(20), 34.64101615137755);
  EXPECT_EQ(static_cast<int>(SMath::edgeToWidth(50)), 100);
  EXPECT_DOUBLE_EQ(SMath::heightToEdge(SMath::edgeToHeigth(20)), 20);
  EXPECT_EQ(SMath::widthToEdge(40), 20);
}

TEST(HexGeometryTest, CellCentres) {
  struct Case {
    int column, row;
    double x, y;
  } cases[] = {{0, 0, 74, 64.09}, {1, 0, 185, 128.17}, {2, 1, 296, 192.26}};
  for (const Case& c : cases) {
    HexPoint p = HexLayout::getPointHex(74, c.column, c.row);
    EXPECT_NEAR(p.x, c.x, 0.005);
    EXPECT_NEAR(p.y, c.y, 0.005);
  }
  // An odd column sits half a cell lower.
  EXPECT_GT(HexLayout::getPointHex(74, 1, 0).y, HexLayout::getPointHex(74, 0, 0).y);
}

// The largest edge whose whole board lies inside the room: neither the
// columns' gaps nor the odd columns' half-cell drop may push it out.
TEST(HexGeometryTest, SizingForARoomOf470By580) {
  struct Case {
    int columns, rows, edge, width, height;
  } cases[] = {{4, 4, 71, 465, 562}, {5, 5, 58, 469, 560}, {7, 4, 42, 469, 332}};
  for (const Case& c : cases) {
    int e = HexLayout::initSizeCell(470, 580, c.columns, c.rows);
    EXPECT_EQ(e, c.edge) << c.columns << "x" << c.rows;
    EXPECT_EQ(HexLayout::getLogicalWidth(e, c.columns), c.width);
    EXPECT_EQ(HexLayout::getLogicalHeight(e, c.rows), c.height);
    EXPECT_FALSE(HexLayout::getLogicalWidth(e + 1, c.columns) <= 470 &&
                 HexLayout::getLogicalHeight(e + 1, c.rows) <= 580)
        << "a larger edge would fit too";
  }
}

}  // namespace
