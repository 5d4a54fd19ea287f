/*
 * Checks the square board and its wrapper from layout to win: cell sizes, pointer targets, step
 * animations, undo, the demo, idle events and refused levels. Pointer input changes the rules'
 * state at once, while the pictures follow through queued steps over later frames, so many tests
 * compare the two at exact frame counts. Those counts rest on Snake::speedMove, a static value
 * that a win changes and the fixture puts back to 15. A press must hit the head where it is drawn,
 * so drags that follow each other need frames between them.
 */
#include "game/board/OFieldGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "BoardFixture.h"
#include "engine/utils/OTrace.h"
#include "game/rules/BoardPlay.h"
#include "game/board/LittleStone.h"
#include "game/board/SnakeExit.h"
#include "game/board/StrawBerry.h"
#include "gnaw/SourcePaths.h"

namespace {

// One mouse on a 4 x 1 row, the exit one step to the right of its head.
const char* kOneStepWin = R"(<level><type value="sq"/><fsizeX value="4"/><fsizeY value="1"/><number value="1"/>
  <pos value="0,1;0,0"/><expos value="0,2"/></level>)";

// Mouse 0 on the top row of 6 x 3, cheese two cells ahead, a bag below, exit far away.
const char* kOpen = R"(<level indexImage="4,7"><type value="sq"/><fsizeX value="6"/><fsizeY value="3"/>
  <number value="2"/><pos value="0,1;0,0&amp;2,1;2,0"/><expos value="1,5"/><sbpos value="0,3"/>
  <lstpos value="1,2"/></level>)";

// Two mice: mouse 1 clears the way in three steps, mouse 0 walks up in two.
const char* kTwoRuns = R"(<level><type value="sq"/><fsize value="3"/><number value="2"/>
  <pos value="2,1;2,0&amp;1,1;1,2"/><expos value="0,1"/><stpos value="1,0"/>
  <record><moveTo snakeId="1" toX="0" toY="1"/><moveTo snakeId="1" toX="0" toY="2"/><moveTo snakeId="1" toX="1" toY="2"/>
  <moveTo snakeId="0" toX="1" toY="1"/><moveTo snakeId="0" toX="0" toY="1"/></record></level>)";

using OFieldGameTest = BoardFixture;

TEST_F(OFieldGameTest, SquareCellsFitTheBoardsAreaAndTheWrapperCentresIt) {
  const struct {
    const char* size;
    int cell;
  } cases[] = {{R"(<fsize value="4"/>)", 117}, {R"(<fsize value="5"/>)", 94}};
  // The cell is the panel's width shared among the columns, rounded down: 470 / 4 gives 117, 470 /
  // 5 gives 94. The logical width counts one more pixel per column, so four columns make 472 and
  // the board's x is 243 - 236 = 7.
  for (const auto& c : cases) {
    auto f = wrap(std::string(R"(<level><type value="sq"/>)") + c.size +
                  R"(<number value="1"/><pos value="0,1;0,0"/><expos value="3,3"/></level>)");
    const int n = f->field()->iCellNumX;
    EXPECT_EQ(f->field()->iSizeCell, c.cell);
    EXPECT_EQ(f->field()->getLogicalWidth(), n * (c.cell + 1));
    EXPECT_EQ(f->field()->getLogicalHeight(), n * c.cell);
    // Centred on the board's panel, (8, 20) 470 x 560.
    EXPECT_DOUBLE_EQ(f->field()->x(), 243 - n * (c.cell + 1) / 2.0);
    EXPECT_DOUBLE_EQ(f->field()->y(), 300 - n * c.cell / 2.0);
    wrapper->free();
    stage().removeChildren();
  }
}

class WideBoardTest : public BoardFixture {
 protected:
  // The stage is 1.6 times the design width of 800 but 1.2 times the design height of 600. The
  // smaller factor sizes the panel: 470 x 1.2 = 564 and 560 x 1.2 = 672, and 564 / 4 gives cells
  // of 141.
  WideBoardTest() : BoardFixture(1280, 720) {}
};

// The margin beside the design frame holds no panel: the board keeps to its
// own panel, scaled.
TEST_F(WideBoardTest, AWideStageGivesTheBoardOnlyItsPanel) {
  build(
      R"(<level><type value="sq"/><fsize value="4"/><number value="1"/><pos value="0,1;0,0"/><expos value="3,3"/></level>)");
  EXPECT_EQ(board->maxWidthField, 564);
  EXPECT_EQ(board->maxHeightField, 672);
  EXPECT_EQ(board->iSizeCell, 141);
}

TEST_F(OFieldGameTest, TheExitTakesItsCellsPlaceAndPiecesLetThePointerThrough) {
  build(kOpen);
  auto exitCell = board->iCellArray[6 * 1 + 5];
  EXPECT_EQ(exitCell, std::static_pointer_cast<Cell>(board->iExit));
  EXPECT_EQ(board->gameSprite->getChildIndex(board->iExit.get()), 17);  // after the 17 other cells
  // The bag covers this cell, yet the cell beneath is the target. Of a mouse just the head takes
  // the pointer; a press on its tail also reaches the floor.
  const rt::Point bag = centre(1, 2);
  EXPECT_EQ(stage().hitTarget(bag.x, bag.y).get(), board->iCellArray[6 * 1 + 2].get());
  const rt::Point head = centre(0, 1);
  EXPECT_EQ(stage().hitTarget(head.x, head.y).get(), board->iSnakeArray[0]->Tail()[0].get());
  const rt::Point tail = centre(0, 0);
  EXPECT_EQ(stage().hitTarget(tail.x, tail.y).get(), board->iCellArray[0].get());
}

TEST_F(OFieldGameTest, FloorsShowWhichMouseStandsOnThem) {
  build(R"(<level><type value="sq"/><fsizeX value="4"/><fsizeY value="4"/><number value="4"/>
    <pos value="0,1;0,0&amp;1,1;1,0&amp;2,1;2,0&amp;3,1;3,0"/><expos value="0,3"/></level>)");
  // A floor shows 0 when empty, otherwise 1 or 2 by turns over the mouse numbers: mouse 0 gives 1,
  // mouse 1 gives 2, mouse 3 gives 2 again.
  const auto floor = [&](int row, int col) { return board->iCellArray[4 * row + col]->shownCell(); };
  EXPECT_EQ(floor(0, 0), 1);
  EXPECT_EQ(floor(1, 1), 2);
  EXPECT_EQ(floor(3, 0), 2);  // mouse 3 as mouse 1
  EXPECT_EQ(floor(2, 3), 0);
  EXPECT_EQ(floor(0, 3), -1);  // the exit shows no floor
  // No frame runs before the checks below, so the floors follow the rules at once and do not wait
  // for the animation.
  drag({{0, 1}, {0, 2}, {0, 3}});
  EXPECT_EQ(floor(0, 0), 0);
  EXPECT_EQ(floor(0, 3), -1);
}

TEST_F(OFieldGameTest, AStepRunsFifteenFramesAndEndsOnItsCell) {
  build(kOpen);
  auto& snake = *board->iSnakeArray[0];
  drag({{0, 1}, {1, 1}});
  EXPECT_FALSE(snake.tweenComplete);
  // After 15 frames both segments are on their new cells, but the step is closed on the frame
  // after that. A test waiting for tweenComplete therefore needs 16 frames per step.
  frames(15);
  EXPECT_DOUBLE_EQ(at(0, 0).y, board->iSizeCell);
  EXPECT_DOUBLE_EQ(at(0, 1).x, board->iSizeCell);
  EXPECT_FALSE(snake.tweenComplete);
  frame();
  EXPECT_TRUE(snake.tweenComplete);
}

TEST_F(OFieldGameTest, AQueuedStepRetimesTheRunningOneOverTenFrames) {
  build(kOpen);
  auto& snake = *board->iSnakeArray[0];
  const rt::Point a = centre(0, 1), b = centre(1, 1), c = centre(1, 0);
  platform->pointerDown(a.x, a.y);
  platform->pointerMove(b.x, b.y);
  frames(2);
  platform->pointerMove(c.x, c.y);
  // The running step counts as queued too, so 2 means one running and one waiting.
  EXPECT_EQ(snake.queued(), 2);
  // The duration eases from 15 to 7 over ten frames, slowly at both ends. In the first half it has
  // dropped by 0.16 times the square of the frame number: 0.16, 0.64, 1.44, 2.56, then 4 at frame
  // five, which gives 11. The second half mirrors this: at frame six 7 + 0.16 x 16 = 9.56. With
  // the two frames run before, the first step has had nine frames when the duration falls to 8.44.
  const double expected[] = {14.84, 14.36, 13.56, 12.44, 11, 9.56};
  for (double d : expected) {
    frame();
    EXPECT_NEAR(snake.stepDuration(), d, 1e-9);
  }
  // The first step ends early, at its ninth frame's duration of 8.44; the
  // second then runs alone, its duration still pulled toward 7.
  frame();
  EXPECT_EQ(snake.queued(), 2);
  frame();
  EXPECT_EQ(snake.queued(), 1);
  EXPECT_NEAR(snake.stepDuration(), 7.64, 1e-9);
  frames(30);
  EXPECT_TRUE(snake.tweenComplete);
  EXPECT_DOUBLE_EQ(at(0, 0).x, 0);
  EXPECT_DOUBLE_EQ(at(0, 0).y, board->iSizeCell);
}

TEST_F(OFieldGameTest, CheeseGrowsTheChainWhenItsStepStarts) {
  build(kOpen);
  auto& snake = *board->iSnakeArray[0];
  const rt::Point a = centre(0, 1), b = centre(0, 2), c = centre(0, 3);
  platform->pointerDown(a.x, a.y);
  platform->pointerMove(b.x, b.y);
  platform->pointerMove(c.x, c.y);  // onto the cheese, queued behind the first step
  // The rules grow the chain on the move itself, so Tail() already has three segments. The new one
  // stays out of the display list, and the cheese stays on the board, until the queued step
  // starts.
  ASSERT_EQ(snake.Tail().size(), 3u);
  auto grown = snake.Tail()[2];
  EXPECT_EQ(grown->parent(), nullptr);
  EXPECT_FALSE(grown->visible());
  EXPECT_NE(board->iStrawBerryArray[0]->parent(), nullptr);
  while (snake.queued() == 2) frame();
  EXPECT_EQ(grown->parent(), &snake);
  EXPECT_TRUE(grown->visible());
  EXPECT_EQ(snake.getChildIndex(grown.get()), 1);
  EXPECT_EQ(board->iStrawBerryArray[0]->parent(), nullptr);
  frames(20);
  EXPECT_DOUBLE_EQ(grown->x(), board->iSizeCell);  // on the cell the old end left, (0, 1)
}

TEST_F(OFieldGameTest, TheWinningStepCollapsesIntoTheExitThenWinsOnce) {
  build(kOneStepWin);
  bool stepSent = false;  // at the step, already won
  // The event is sent during the pointer move, after the state has changed, so a listener can
  // already tell a winning step from an ordinary one.
  board->addEventListener(OFieldGame::WIN_STEP_EVENT,
                          [&](rt::Event&) { stepSent = board->state() == OFieldGame::ST_WIN; });
  drag({{0, 1}, {0, 2}});
  EXPECT_EQ(board->state(), OFieldGame::ST_WIN);
  EXPECT_TRUE(stepSent);
  EXPECT_EQ(board->getMoves(), 1);
  // Winning raises the static speed for the frames of the collapse, while the step itself keeps
  // its 15.
  EXPECT_EQ(Snake::speedMove, 20);
  auto& snake = *board->iSnakeArray[0];
  // The step (15 frames), the collapse frames of 20 / 2 and 20.
  frames(26);
  EXPECT_TRUE(snake.Tail()[0]->visible());
  frame();
  EXPECT_FALSE(snake.Tail()[0]->visible());
  EXPECT_FALSE(snake.Tail()[1]->visible());
  frames(21);
  EXPECT_EQ(board->state(), OFieldGame::ST_WIN);
  EXPECT_EQ(events["win"], 0);
  frame();
  EXPECT_EQ(board->state(), OFieldGame::ST_ANIMATION_WIN);
  EXPECT_EQ(events["win"], 1);
  frames(60);
  EXPECT_EQ(events["win"], 1);
}

TEST_F(OFieldGameTest, TheDoorFoldsInTwentyFramesAndARefreshShutsIt) {
  build(kOneStepWin);
  auto left = board->iExit->doorLeaf("left");
  ASSERT_NE(left, nullptr);
  board->iExit->showExit();
  // The leaf narrows evenly from 1 to 0, by 0.05 a frame, so one twentieth is left after 19
  // frames.
  frames(19);
  EXPECT_NEAR(left->scaleX(), 0.05, 1e-9);
  frame();
  EXPECT_NEAR(left->scaleX(), 0, 1e-9);
  frames(5);
  EXPECT_NEAR(left->scaleX(), 0, 1e-9);
  EXPECT_NEAR(board->iExit->doorLeaf("right")->scaleX(), 0, 1e-9);
  // The refresh restores the full leaf at once, and the folding then starts over without another
  // showExit: ten frames later the leaf is at half width.
  board->iExit->refresh();
  EXPECT_EQ(left->scaleX(), 1);
  frames(10);
  EXPECT_NEAR(left->scaleX(), 0.5, 1e-9);
}

TEST_F(OFieldGameTest, AnUndoInTheMiddleOfAnAnimationEndsWhereTheModelIs) {
  build(kOpen);
  auto& snake = *board->iSnakeArray[0];
  const rt::Point a = centre(0, 1), b = centre(0, 2), c = centre(0, 3), d = centre(1, 3);
  platform->pointerDown(a.x, a.y);
  platform->pointerMove(b.x, b.y);
  platform->pointerMove(c.x, c.y);  // eats the cheese before any of it is drawn
  platform->pointerMove(d.x, d.y);
  platform->pointerUp(d.x, d.y);
  frames(3);
  // One undo takes back the whole press, all three steps, including the two not yet drawn and the
  // eaten cheese. The pictures jump back without any frame passing.
  EXPECT_TRUE(board->prevStep() == false);
  EXPECT_EQ(events["play"], 2);  // the press and the undo
  EXPECT_TRUE(snake.tweenComplete);
  ASSERT_EQ(snake.Tail().size(), 2u);
  EXPECT_EQ(at(0, 0).x, board->iSizeCell);
  EXPECT_EQ(at(0, 1).x, 0);
  EXPECT_EQ(board->iStrawBerryArray[0]->parent(), board->gameSprite.get());
  EXPECT_EQ(board->iCellArray[2]->shownCell(), 0);
  // More frames must not move the mouse again: the undo has dropped the steps that were still
  // queued.
  frames(40);
  EXPECT_EQ(at(0, 0).x, board->iSizeCell);
  EXPECT_EQ(at(0, 0).y, 0);
}

TEST_F(OFieldGameTest, AMouseStoppedByAnotherMousesUndoJumpsToItsCellsAndTheWinStillComes) {
  build(kOpen);
  drag({{2, 1}, {2, 2}, {2, 3}});  // mouse 1, still animating
  const rt::Point a = centre(0, 1);
  platform->pointerDown(a.x, a.y);  // mouse 0: a record of an unchanged position
  platform->pointerUp(a.x, a.y);
  // Takes back just the empty press of mouse 0. Mouse 1 keeps its two steps in the rules, so its
  // pictures jump forward to (2,3) and (2,2) instead of returning to the start.
  board->prevStep();
  auto& other = *board->iSnakeArray[1];
  EXPECT_TRUE(other.tweenComplete);
  EXPECT_EQ(at(1, 0).x, 3 * board->iSizeCell);
  EXPECT_EQ(at(1, 1).x, 2 * board->iSizeCell);
  // A bag pushed by an animation that the undo stopped stands on its cell too.
  drag({{2, 3}, {1, 3}, {1, 2}});
  board->prevStep();
  EXPECT_EQ(board->iLittleStoneArray[0]->x(), 2 * board->iSizeCell);
  EXPECT_EQ(board->iLittleStoneArray[0]->y(), board->iSizeCell);
}

TEST_F(OFieldGameTest, TheDemoStepsEveryThirtyOneFramesCountsRunsAndStartsOver) {
  build(kTwoRuns);
  board->playLevelRecordHelp();
  const auto head1 = board->rules().Tail(1)[0];
  frames(30);
  EXPECT_EQ(board->rules().Tail(1)[0], head1);
  frame();  // 31
  EXPECT_EQ(board->rules().Tail(1)[0], (BoardRules::RC{0, 1}));
  // Steps come at frames 31, 62, 93, 124 and 155. The second run has begun here, yet the count is
  // 1, because a run is counted when it ends.
  frames(31 * 3);  // 124: the first step of mouse 0
  EXPECT_EQ(board->getMoves(), 1);
  frames(31);  // 155: mouse 0 on the exit
  EXPECT_EQ(board->rules().Tail(0)[0], board->rules().exitCell());
  EXPECT_EQ(board->getMoves(), 2);
  // A demo that reaches the exit does not win: the state stays in play and no win event is sent,
  // so the recording can rest and repeat.
  EXPECT_EQ(board->state(), OFieldGame::ST_PLAY);
  frames(180);  // 335: resting
  EXPECT_EQ(board->getMoves(), 2);
  frame();  // 336: back to the start
  EXPECT_EQ(board->getMoves(), 0);
  EXPECT_EQ(board->rules().Tail(0)[0], (BoardRules::RC{2, 1}));
  frame();  // 337: the replay's first step
  EXPECT_EQ(board->rules().Tail(1)[0], (BoardRules::RC{0, 1}));
  EXPECT_EQ(events["play"], 0);
  EXPECT_EQ(events["win"], 0);
  // The step begun at frame 337 is over by now and the next is not due, so the hand rests on the
  // middle of a standing head.
  frames(20);
  const auto& head = *board->iSnakeArray[1]->Tail()[0];
  EXPECT_DOUBLE_EQ(board->handCursor->x(), head.x() + head.iWidth / 2.0);
  // Ending the demo puts the starting position back into the rules and the pictures together,
  // without waiting for a frame.
  board->endHelp();
  EXPECT_EQ(board->getMoves(), 0);
  EXPECT_FALSE(board->handCursorLayer->visible());
  EXPECT_EQ(at(1, 0).y, board->iSizeCell);  // mouse 1 back on (1, 1) at once
}

TEST_F(OFieldGameTest, ADemoStartedDuringADemoShowsOneHandThatFollowsTheHead) {
  build(kTwoRuns);
  board->playLevelRecordHelp();
  frames(40);
  board->playLevelRecordHelp();
  // The second call starts the recording over, so mouse 0 takes its first step at frame 124 and is
  // ten frames into it here. Head and hand are compared while both move.
  frames(31 * 4 + 10);  // mouse 0 walks
  std::vector<std::shared_ptr<rt::DisplayObject>> hands;
  for (const auto& child : board->children())
    if (child != board->gameSprite && child->visible()) hands.push_back(child);
  ASSERT_EQ(hands.size(), 1u);
  EXPECT_EQ(hands[0], board->handCursorLayer);
  const auto& head = *board->iSnakeArray[0]->Tail()[0];
  EXPECT_DOUBLE_EQ(board->handCursor->x(), head.x() + head.iWidth / 2.0);
  EXPECT_DOUBLE_EQ(board->handCursor->y(), head.y() + head.iHeight / 2.0);
}

TEST_F(OFieldGameTest, PointerDragsWinWithTheMovesTheRulesPredict) {
  build(kTwoRuns);
  const Slevel lvl(level(kTwoRuns));
  BoardPlay predicted(*LevelCheck::makeSetup(lvl));
  // Plays one drag both on the rules alone and through the pointer. The first cell is where the
  // head is pressed, so just the later ones are entered as moves.
  const auto run = [&](int mouse, std::initializer_list<BoardRules::RC> cells) {
    predicted.onSnakeClick(mouse);
    for (auto it = cells.begin() + 1; it != cells.end(); ++it) predicted.onOver(*it);
    predicted.onUp();
    drag(cells, 5);
    frames(20);  // the head arrives before it is pressed again
  };
  run(1, {{1, 1}, {0, 1}, {0, 2}, {1, 2}});
  run(0, {{2, 1}, {1, 1}});  // a release between two drags of one mouse
  run(0, {{1, 1}, {0, 1}});
  EXPECT_EQ(board->state(), OFieldGame::ST_WIN);
  EXPECT_EQ(board->getMoves(), predicted.getMoves());
  // Three presses but two moves: the two drags of mouse 0 follow each other without another mouse
  // between them and count as one.
  EXPECT_EQ(board->getMoves(), 2);
  frames(120);
  EXPECT_EQ(board->state(), OFieldGame::ST_ANIMATION_WIN);
  EXPECT_EQ(events["win"], 1);
  EXPECT_EQ(events["play"], 3);
}

TEST_F(OFieldGameTest, GapeComesAfterTheIdleTimeAndNotInADeadEnd) {
  // One step right and the mouse is stuck between its tail and a saucepot.
  build(R"(<level><type value="sq"/><fsizeX value="5"/><fsizeY value="1"/><number value="1"/>
    <pos value="0,1;0,0"/><expos value="0,4"/><stpos value="0,3"/></level>)");
  board->timeWaitCat = 1000;
  // A wait of 1000 is over between frames 58 and 60, as milliseconds at sixty frames a second
  // would be.
  frames(58);
  EXPECT_EQ(events["gape"], 0);
  frames(2);
  EXPECT_EQ(events["gape"], 1);
  drag({{0, 1}, {0, 2}});
  ASSERT_TRUE(board->core().isDeadEnd());
  // More than three waits long, so a dead end silences the event altogether and does not merely
  // delay it.
  frames(200);
  EXPECT_EQ(events["gape"], 1);
}

TEST_F(OFieldGameTest, ATutorialLevelDemonstratesFromTheStartWithoutPlayEvents) {
  auto f = wrap(R"(<level help="1"><type value="sq"/><fsizeX value="4"/><fsizeY value="1"/><number value="1"/>
    <pos value="0,1;0,0"/><expos value="0,3"/>
    <record><moveTo snakeId="0" toX="0" toY="2"/><moveTo snakeId="0" toX="0" toY="3"/></record></level>)");
  ASSERT_TRUE(f->field());
  EXPECT_TRUE(f->field()->helpPlayed());
  // Two demo steps of 31 frames bring the mouse to the exit, which counts one move but leaves the
  // level in play.
  frames(62);
  EXPECT_EQ(f->moves(), 1);
  EXPECT_EQ(f->state(), OField::ST_PLAY);
  EXPECT_EQ(events["play"], 0);
  f->endHelp();
  EXPECT_EQ(f->moves(), 0);
}

TEST_F(OFieldGameTest, ABoardBeyondTheLargestShownIsRefusedWithItsSize) {
  std::ifstream in(GNAW_TEST_DATA "/levels/limits_pack.xml", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  auto doc = rt::XmlDocument::parse(bytes.str());
  // The capture has to exist before the wrapper is created, since the refusal is traced during
  // creation.
  OTrace::Capture trace;
  wrapper = OField::create(doc.root().children("level").at(2));
  EXPECT_EQ(wrapper->field(), nullptr);
  EXPECT_TRUE(trace.contains("refused: board size 256 x 256 (columns x rows) is not playable: 1 to 15 of each"))
      << (trace.lines().empty() ? "" : trace.lines()[0]);
  // A jar of a mouse that does not exist is no reason to refuse: it keeps every mouse out.
  wrapper->free();
  wrapper = OField::create(doc.root().children("level").at(1));
  EXPECT_NE(wrapper->field(), nullptr);
}

TEST_F(OFieldGameTest, ALevelThatCannotBePlayedGetsNoBoard) {
  auto f = wrap(R"(<level><type value="tri"/><fsize value="4"/><number value="1"/><pos value="0,1;0,0"/></level>)");
  // The wrapper is still created, just without a board, so callers must check field() before using
  // it. The state and the move count can be asked all the same.
  EXPECT_EQ(f->field(), nullptr);
  EXPECT_EQ(f->state(), OField::ST_PLAY);
  EXPECT_EQ(f->moves(), 0);
}

}  // namespace
