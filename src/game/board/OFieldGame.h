#pragma once
// OFieldGame: the square board on screen. It builds one level's cells,
// pieces, mice and exit, sizes the cells to the stage, places every picture
// and keeps them in step with the rules core (BoardPlay), which decides
// every step, count, undo and demo step: this class only feeds it the
// pointer and the frame, and shows and reports what it says.
//
//   auto board = OFieldGame::create(level, setup);   // setup from LevelCheck
//   parent->addChild(board);                         // state 0, releases heard
//   board->getMoves(); board->prevStep(); board->loadToBegin();
//   board->playLevelRecordHelp(); board->endHelp();
//   board->free();
//
// Sizes are stage pixels, taken once at construction. Cell (row, col) has
// its top-left corner at (col, row) x iSizeCell in `gameSprite`.
//
// Events (plain, bubbling): "play" at a press and at every undo step outside
// the demo's clock, "deadEnd" when no head can move, "gape" after the idle
// time, "win" once every mouse has stopped after mouse 0 entered the exit.
//
// Timing: the board's own frame handler (idle clock, demo clock, demo hand,
// win wait), the mice, the exit and the clips run once per displayed frame
// without catch-up.
//
// Undo during an animation: every restore stops all animations and then
// puts every mouse, bag and cheese picture where the core has them, so the
// picture always ends where the model is. Between restores each mouse's own
// queue ends on its cells, and a bag pushed by two mice ends on its last
// push's cell (see bagPushed).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/rules/BoardPlay.h"
#include "game/board/Slevel.h"
#include "runtime/core/ScopedListener.h"
#include "runtime/display/Point.h"
#include "runtime/display/Sprite.h"

class Cell;
class Gate;
class LittleStone;
class Snake;
class SnakeExit;
class Stone;
class StrawBerry;
namespace rt {
class Event;
class Tween;
}  // namespace rt

class OFieldGame : public rt::Sprite, protected BoardPlay::Listener {
 public:
  using RC = BoardRules::RC;
  using TweenPair = std::pair<std::shared_ptr<rt::Tween>, std::shared_ptr<rt::Tween>>;

  static constexpr int ST_PLAY = 0;
  static constexpr int ST_ANIMATION_WIN = 1;
  static constexpr int ST_WIN = 2;
  static constexpr int kDefaultTimeWaitCat = 45000;

  // Builds the board at once. `setup` is LevelCheck's setup of `level`.
  static std::shared_ptr<OFieldGame> create(const Slevel& level, const BoardRules::Setup& setup);
  OFieldGame(const Slevel& level, const BoardRules::Setup& setup);
  ~OFieldGame() override;

  // Runtime clock (ms) when the latest board was built; the root moves it on
  // by the time spent away.
  static inline int startGameTime = 0;
  // Sent (bubbling) at the winning step, before the mouse goes into the
  // exit; the game screen closes the in-game menu's keys on it.
  static constexpr const char* WIN_STEP_EVENT = "winStep";

  // Rules.
  BoardPlay& core() { return *play_; }
  const BoardRules& rules() const { return play_->rules(); }

  int state() const { return _state; }
  void state(int v) { _state = v; }

  virtual int getLogicalWidth() const;
  virtual int getLogicalHeight() const;
  // Where a piece on (row, col) stands in gameSprite.
  virtual rt::Point cellPoint(int row, int col) const;

  void reDrawCells();
  // Slides `piece` to the target cell (15 frames, quadratic in and out) and
  // returns its x and y tweens.
  TweenPair moveToGraphical(Cell& piece, int rowFrom, int colFrom, int rowTo, int colTo);
  void moveToGraphicalImmediately(Cell& piece, int rowFrom, int colFrom, int rowTo, int colTo);
  void removeStrawBerry(Cell& cheese);

  // A bag's slides. Each push of a bag is numbered as the board makes it and
  // shown by the queue of the mouse that made it; the mice's queues run on
  // their own, so a later push (by another mouse) may start before an
  // earlier one. A push therefore starts the bag's one slide only when no
  // later push of it has started: the bag goes on toward the later cell and
  // an earlier push left behind is skipped, so it ends where the board has it.
  // Returns the number of the push just made.
  int bagPushed(int bag);
  // Starts the slide of push `push`; false when a later push has started.
  bool startBagSlide(int bag, int push, int rowTo, int colTo, double duration);
  // The slide's duration, while it is push `push`'s.
  void retimeBagSlide(int bag, int push, double duration);
  // Push `push`'s frame ended: its slide stops on its cell, unless a later
  // push has taken the bag over.
  void endBagSlide(int bag, int push);
  void showLureExit();
  void hideLureExit();

  // The game screen's calls.
  int getMoves() const { return play_->getMoves(); }
  bool prevStep() { return play_->prevStep(); }
  void loadToBegin() { play_->loadToBegin(); }
  void playLevelRecordHelp();
  void playLevelRecordNormal() { playLevelRecordHelp(); }
  void endHelp();
  void stopSnakesAnimation();
  bool helpPlayed() const { return play_->isHelpPlayed(); }
  void free();

  // Pointer handlers (the display's listeners call them; tests may too).
  void onSnakeClick(int mouse);
  virtual void onOver(Cell& cell);
  void onUp();

  Slevel lvl;
  int iSizeCell = 75;
  int iCellNumX = 0;
  int iCellNumY = 0;
  std::vector<std::shared_ptr<Cell>> iCellArray;
  // The panel painted for the board on the game background, in design
  // units: the board is sized to it and centred on it.
  static constexpr double kPanelLeft = 8, kPanelTop = 20, kPanelWidth = 470, kPanelHeight = 560;
  int maxLeft = 0;
  int spacing = 0;
  int maxWidthField = 0;
  int maxHeightField = 0;
  std::shared_ptr<rt::Sprite> gameSprite;
  std::shared_ptr<SnakeExit> iExit;
  std::vector<std::shared_ptr<Snake>> iSnakeArray;
  std::vector<std::shared_ptr<Stone>> iStoneArray;
  std::vector<std::shared_ptr<LittleStone>> iLittleStoneArray;
  std::vector<std::shared_ptr<StrawBerry>> iStrawBerryArray;
  std::vector<std::shared_ptr<Gate>> iGate;
  int lastTimePlayed = 0;
  int timeWaitCat = kDefaultTimeWaitCat;
  std::shared_ptr<rt::Sprite> handCursorLayer;
  std::shared_ptr<rt::DisplayObject> handCursor;

 protected:
  // Construction, after the object exists (the hex board overrides parts).
  virtual void initGame();
  virtual void initSizeCell();
  virtual void tellAssets();
  virtual std::shared_ptr<Cell> makeCell() const;
  virtual std::shared_ptr<SnakeExit> makeExit() const;
  virtual std::shared_ptr<Stone> makeStone() const;
  virtual std::shared_ptr<LittleStone> makeLittleStone() const;
  virtual std::shared_ptr<StrawBerry> makeStrawBerry() const;
  virtual std::shared_ptr<Gate> makeGate(int id) const;
  virtual std::shared_ptr<Snake> makeSnake();
  virtual bool redrawAfterMice() const { return false; }
  // Whether entering a cell counts as play for the idle clock.
  virtual bool overResetsIdle() const { return true; }
  // The demo's hand: on the centre of the head it follows.
  virtual rt::Point handPoint(const Snake& snake) const;
  // Room for the board in stage pixels.
  void getOptimalSizeCell();

  // From the rules core.
  void play() override;
  void report(BoardPlay::Report r) override;
  void selectHead(int mouse, bool selected) override;
  void stepped(const BoardRules::StepResult& r) override;
  void win(const std::vector<std::vector<RC>>& collapse) override;
  void deadEnd() override;
  void input(bool enabled) override;
  void restored(const BoardPlay::LoadResult& r) override;
  void demoReset() override;

 private:
  void AddCellGrid();
  void AddExit();
  void AddPieces();
  void AddSnakes();
  void place(Cell& piece, int row, int col);
  void listenOver(Cell& cell);
  void syncToModel();
  void placeHand();
  void onFrame(rt::Event& e);
  void onAddedToStage(rt::Event& e);
  void onStageUp(rt::Event& e);
  void onCellOver(rt::Event& e);
  void onHeadDown(rt::Event& e);

  struct BagSlide {
    int pushes = 0;  // pushes the board made
    int shown = 0;   // the latest push whose slide started
    TweenPair tweens;
  };
  void stopBagSlides();

  std::unique_ptr<BoardPlay> play_;
  std::vector<BagSlide> bagSlides_;
  int _state = ST_PLAY;
  bool winWait_ = false;
  bool handOn_ = false;
  // The stage's release, which ends a drag that left the board; the stage
  // may be gone before the board.
  rt::ScopedListener stageUp_;
};
