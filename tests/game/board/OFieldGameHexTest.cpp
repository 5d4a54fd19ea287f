/*
 * Checks the hexagonal board end to end: how large its cells become, where pieces stand, a pointer
 * drag that wins, and the hand of the demo. Levels are written inline and built through
 * BoardFixture, either as a bare board at (0, 0) or inside the wrapper that centres it. Unlike
 * square cells, hexagonal ones have their origin at the centre, so positions are compared without
 * a half-cell offset.
 */
#include "game/board/OFieldGameHex.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/board/LittleStone.h"

namespace {

using OFieldGameHexTest = BoardFixture;

std::string hexLevel(int columns, int rows) {
  // The head is on (1,0), the tail on (0,0) and the exit on (2,0), so the board needs at least
  // three rows.
  return R"(<level><type value="hex"/><fsizeX value=")" + std::to_string(columns) + R"("/><fsizeY value=")" +
         std::to_string(rows) + R"("/><number value="1"/><pos value="1,0;0,0"/><expos value="2,0"/></level>)";
}

TEST_F(OFieldGameHexTest, TheEdgeFitsTheRoomAndTheWrapperCentresTheBoard) {
  const struct {
    int columns, rows, edge, width;
  } cases[] = {{4, 4, 70, 459}, {5, 5, 58, 469}, {7, 4, 42, 469}};  // a room of 470 x 560
  // The room's height decides the 4 x 4 case: edge 71 would be 562 high, over 560, while edge 70
  // gives 554.
  for (const auto& c : cases) {
    auto f = wrap(hexLevel(c.columns, c.rows));
    auto* hex = dynamic_cast<OFieldGameHex*>(f->field().get());
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->iSizeEdge, c.edge);
    EXPECT_EQ(hex->getLogicalWidth(), c.width);
    EXPECT_LE(hex->getLogicalHeight(), 560);
    // Centred on the board's panel, (8, 20) 470 x 560.
    EXPECT_DOUBLE_EQ(hex->x(), 243 - c.width / 2.0);
    EXPECT_DOUBLE_EQ(hex->y(), 300 - hex->getLogicalHeight() / 2.0);
    // The fixture keeps just one wrapper, so each pass frees its own before the next one replaces
    // it.
    wrapper->free();
    stage().removeChildren();
  }
}

TEST_F(OFieldGameHexTest, PicturesStandOnTheirCellsCentres) {
  build(hexLevel(4, 4));
  EXPECT_EQ(board->getLogicalHeight(), 554);  // edge 70
  const auto& c01 = *board->iCellArray[1];    // row 0, column 1: half a cell lower
  // Columns are 1.5 edges apart, starting one edge in: 70 + 105 = 175. Half a cell's height is
  // 60.622, so row 0 of an odd column is at twice that, and row 1 of an even column at three
  // times.
  EXPECT_DOUBLE_EQ(c01.x(), 175);
  EXPECT_NEAR(c01.y(), 121.24, 0.005);
  EXPECT_NEAR(board->iCellArray[4 * 1 + 2]->y(), 181.87, 0.005);
  EXPECT_DOUBLE_EQ(at(0, 0).x, 70);
  EXPECT_NEAR(at(0, 0).y, 3 * 60.622, 0.01);
  // The floors are drawn after the mice.
  EXPECT_EQ(board->iCellArray[0]->shownCell(), 1);
}

TEST_F(OFieldGameHexTest, ADragPushesTheBagOffTheExitAndWins) {
  build(R"(<level><type value="hex"/><fsizeX value="2"/><fsizeY value="4"/><number value="1"/>
    <pos value="1,0;0,0"/><expos value="2,0"/><lstpos value="2,0"/></level>)");
  const Slevel lvl(level(R"(<level><type value="hex"/><fsizeX value="2"/><fsizeY value="4"/><number value="1"/>
    <pos value="1,0;0,0"/><expos value="2,0"/><lstpos value="2,0"/></level>)"));
  // The same move played on the rules alone gives the move count that the pointer drag must reach.
  BoardPlay predicted(*LevelCheck::makeSetup(lvl));
  predicted.onSnakeClick(0);
  predicted.onOver({2, 0});
  predicted.onUp();
  drag({{1, 0}, {2, 0}}, 3);
  EXPECT_EQ(board->state(), OFieldGame::ST_WIN);
  EXPECT_EQ(board->getMoves(), predicted.getMoves());
  frames(15);
  EXPECT_DOUBLE_EQ(board->iLittleStoneArray[0]->y(), board->cellPoint(3, 0).y);
  frames(60);
  EXPECT_EQ(board->state(), OFieldGame::ST_ANIMATION_WIN);
  EXPECT_EQ(events["win"], 1);
}

TEST_F(OFieldGameHexTest, TheHandStandsOnTheHeadsCentre) {
  build(R"(<level><type value="hex"/><fsizeX value="3"/><fsizeY value="3"/><number value="1"/>
    <pos value="1,0;0,0"/><expos value="2,2"/><record><moveTo snakeId="0" toX="2" toY="0"/></record></level>)");
  board->playLevelRecordHelp();
  // Long enough for the first demo step to have begun, so the hand is compared with a head that
  // has left its starting cell.
  frames(40);
  const auto& head = *board->iSnakeArray[0]->Tail()[0];
  EXPECT_DOUBLE_EQ(board->handCursor->x(), head.x());
  EXPECT_DOUBLE_EQ(board->handCursor->y(), head.y());
}

}  // namespace
