#pragma once
// BoardPlay: the game on a BoardRules board, driven one call at a time by a
// display class (the square and hex boards) or by a test or tool.
//
// Player input:
//   onSnakeClick(mouse)   press on a mouse's head (ignored while input is off)
//   onOver(cell)          the pointer entered a cell (same)
//   onUp()                the pointer was released anywhere (ignored while a demo plays)
// Proper operations (also used by the demo): snakeClick, over, up.
// Undo and restart: prevStep(), loadToBegin(); load() is one undo step.
// Solution demo: playLevelRecordHelp(), demoFrame() once per displayed
// frame, endHelp(); moveSnakeTo(mouse, row, col) is one demo step.
//
// Moves (getMoves): a drag with at least one step counts when its press was
// of another mouse than the previous press, or when the previous press, of a
// new mouse, ended without a step; so a run of drags of one mouse counts
// once. The winning step counts its drag at once. Each undo step that
// restores a record adds one; a restart sets 0. The demo counts the runs of
// its steps as the player's drags would: one at each change of mouse and
// one at the exit, which closes the last run.
//
// Undo records are taken at a press when `saved` is false: after a step, an
// undo or a restart, and, on a level of two or more mice, at every press. A
// record is a copy of the rules' board and the pressed mouse: only that
// mouse moves until the next press, so restoring the copy restores its
// cells, every bag and every cheese and leaves the other mice as they are.
//
// Everything the display must show or report arrives through a Listener;
// the core never calls it back re-entrantly into itself.
#include <vector>

#include "game/rules/BoardRules.h"

class BoardPlay {
 public:
  using RC = BoardRules::RC;
  using RecordStep = BoardRules::RecordStep;

  // What one undo step restored.
  struct LoadResult {
    bool restoredMouse = false;  // a record existed (one move added)
    int mouse = -1;
    int segmentsDropped = 0;     // segments grown since the press, taken off
    std::vector<int> bagsMoved;  // bags put back, last to first
    std::vector<int> cheeseRestored;
  };

  enum class Report { addLittleStone, addStrawBerry, addGate, addDeadEnd, addMove };

  struct Listener {
    virtual ~Listener() = default;
    virtual void play() {}                                  // the "play" event
    virtual void report(Report) {}                          // never during a demo
    virtual void selectHead(int mouse, bool selected) {}    // head highlight
    virtual void stepped(const BoardRules::StepResult&) {}  // animate the step
    // Mouse 0 entered the exit outside a demo: frames of its collapse.
    virtual void win(const std::vector<std::vector<RC>>& collapse) {}
    virtual void deadEnd() {}                    // the "deadEnd" event
    virtual void input(bool enabled) {}          // activate / deactivate
    virtual void restored(const LoadResult&) {}  // after each undo step
    virtual void demoReset() {}                  // the demo went back to the start
  };

  explicit BoardPlay(const BoardRules::Setup& setup, std::vector<RecordStep> record = {});

  void setListener(Listener* l) { listener_ = l ? l : &none_; }
  BoardRules& rules() { return rules_; }
  const BoardRules& rules() const { return rules_; }

  // Input.
  bool inputEnabled() const { return inputEnabled_; }
  void activate();
  void deactivate();
  void onSnakeClick(int mouse);
  bool onOver(RC cell);
  void onUp();

  // Proper operations.
  void snakeClick(int mouse);
  bool over(RC cell);  // true when a step was made
  void up();
  bool CheckExitSnake();
  int getSelectedSnake() const { return selectedHead_; }  // -1 when none

  // Undo and restart.
  LoadResult load();
  bool prevStep();
  void loadToBegin();
  int getMoves() const { return iStep; }
  // The next drag starts a new run, whichever mouse it moves.
  void startNewRun();

  // State for the display.
  bool isEndGame() const { return endGame; }  // mouse 0 left by the exit outside a demo
  bool isDeadEnd() const { return deadEnd; }
  const std::vector<RC>& passCells() const { return iPosPassArray; }  // legal targets of the pressed head
  std::size_t undoDepth() const { return undo_.size(); }

  // Solution demo.
  const std::vector<RecordStep>& record() const { return record_; }
  bool playLevelRecordHelp();  // false (and nothing done) without a record
  void endHelp();
  bool demoFrame();  // one displayed frame of the step clock; true when a step was made
  bool moveSnakeTo(int mouse, int row, int col);
  bool demoStep();  // the next record step, as the clock makes it
  bool isHelpPlayed() const { return helpPlayed; }
  bool isDemoAtExit() const { return demoAtExit; }      // the current play-through reached the exit
  int demoMouse() const { return selectedSnakeIndex; }  // the head the demo's hand follows
  int demoStepsLeft() const { return countStepPlay; }

 private:
  struct Snapshot {
    BoardRules rules;
    int mouse;  // the pressed mouse
  };

  void notifyInput(bool on);
  void save(int mouse);

  // Fields, named as the board classes keep them.
  int iStep = 0;
  int prevSnakeID = -1;
  bool addStep = true;
  bool SnakeStep = false;
  bool snakeMoved = false;
  bool iOnDown = false;
  bool hasPrevCell = false;
  RC prevCell;
  bool saved = false;
  int prevSnakeClick = -1;
  std::vector<RC> iPosPassArray;
  bool endGame = false;
  bool deadEnd = false;
  // Demo.
  bool helpPlayed = false;
  bool played = false;
  bool playRecordEnterFrame = false;
  int countStepPlay = 0;
  int countTimeRecord = 0;
  int currentTimeRecordPlay = 30;
  int timeRecordPlay = 30;
  int timeFirstWaitPlayRecord = 30;
  bool refreshFlag = false;
  int prevSelectedIdSnake = -1;
  bool demoAtExit = false;
  int selectedSnakeIndex = 0;

  std::vector<Snapshot> undo_;

  BoardRules rules_;
  std::vector<RecordStep> record_;
  bool inputEnabled_ = true;
  int selectedHead_ = -1;
  Listener none_;
  Listener* listener_ = &none_;
};
