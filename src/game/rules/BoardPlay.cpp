#include "game/rules/BoardPlay.h"

#include <algorithm>

BoardPlay::BoardPlay(const BoardRules::Setup& setup, std::vector<RecordStep> record)
    : rules_(setup), record_(std::move(record)) {}

void BoardPlay::notifyInput(bool on) {
  if (inputEnabled_ == on) return;
  inputEnabled_ = on;
  listener_->input(on);
}

void BoardPlay::activate() { notifyInput(true); }
void BoardPlay::deactivate() { notifyInput(false); }

void BoardPlay::onSnakeClick(int mouse) {
  if (!inputEnabled_ || mouse < 0 || mouse >= rules_.mouseCount()) return;
  if (!playRecordEnterFrame) listener_->play();
  const RC head = rules_.Tail(mouse)[0];
  const int index = rules_.mouseWithHeadAt(head.row, head.col);
  if (index != prevSnakeID) {
    prevSnakeID = index;
    addStep = true;
  } else {
    addStep = false;
  }
  snakeClick(index);
}

void BoardPlay::snakeClick(int mouse) {
  if (mouse < 0 || mouse >= rules_.mouseCount()) return;
  hasPrevCell = false;
  iOnDown = true;
  for (int m = 0; m < rules_.mouseCount(); ++m) {
    // On a level of two or more mice this clears `saved` at every press.
    if (prevSnakeClick != -1 && m != prevSnakeClick) saved = false;
    prevSnakeClick = m;
    if (m == mouse) {
      if (selectedHead_ != m) {
        selectedHead_ = m;
        listener_->selectHead(m, true);
        const RC head = rules_.Tail(m)[0];
        iPosPassArray = rules_.getNearCell(head.row, head.col);
      }
    } else if (selectedHead_ == m) {
      selectedHead_ = -1;
      listener_->selectHead(m, false);
    }
  }
  if (!saved) {
    save(mouse);
    saved = true;
  }
}

bool BoardPlay::onOver(RC cell) {
  if (!inputEnabled_) return false;
  if (hasPrevCell && prevCell == cell) return false;
  prevCell = cell;
  hasPrevCell = true;
  if (!over(cell)) return false;
  snakeMoved = true;
  return true;
}

bool BoardPlay::over(RC cell) {
  if (!iOnDown || selectedHead_ < 0) return false;
  if (std::find(iPosPassArray.begin(), iPosPassArray.end(), cell) == iPosPassArray.end()) return false;
  const BoardRules::StepResult r = rules_.step(selectedHead_, cell);
  if (!r.moved) return false;
  if (!helpPlayed && r.bag >= 0) listener_->report(Report::addLittleStone);
  if (!helpPlayed && r.cheese >= 0) listener_->report(Report::addStrawBerry);
  saved = false;
  iPosPassArray = rules_.getNearCell(r.to.row, r.to.col);
  listener_->stepped(r);
  if (!helpPlayed && r.gate) listener_->report(Report::addGate);
  CheckExitSnake();
  return true;
}

bool BoardPlay::CheckExitSnake() {
  if (rules_.exitReached()) {
    if (!helpPlayed) {
      auto frames = rules_.moveToExit(0);
      deactivate();
      endGame = true;
      if (addStep || SnakeStep) iStep += 1;
      listener_->win(frames);
    } else {
      iStep += 1;
      refreshFlag = true;
      currentTimeRecordPlay = timeFirstWaitPlayRecord;
      prevSelectedIdSnake = -1;
      demoAtExit = true;
    }
  }
  if (!helpPlayed && !rules_.CheckForPossMove()) {
    deadEnd = true;
    deactivate();
    listener_->deadEnd();
    listener_->report(Report::addDeadEnd);
  }
  return endGame;
}

void BoardPlay::onUp() {
  if (played) return;
  up();
}

void BoardPlay::up() {
  iOnDown = false;
  if (selectedHead_ < 0) return;
  if (!snakeMoved && addStep) SnakeStep = true;
  if (snakeMoved && !playRecordEnterFrame && !endGame) {
    if (SnakeStep) {
      SnakeStep = false;
      addStep = true;
    }
    if (addStep) iStep += 1;
    if (!helpPlayed) listener_->report(Report::addMove);
    snakeMoved = false;
  }
  const int m = selectedHead_;
  selectedHead_ = -1;
  listener_->selectHead(m, false);
  iPosPassArray.clear();
}

void BoardPlay::save(int mouse) { undo_.push_back({rules_, mouse}); }

BoardPlay::LoadResult BoardPlay::load() {
  LoadResult r;
  saved = false;
  if (!playRecordEnterFrame) listener_->play();
  activate();
  deadEnd = false;
  if (!undo_.empty()) {
    iStep += 1;
    Snapshot snap = std::move(undo_.back());
    undo_.pop_back();
    r.restoredMouse = true;
    r.mouse = snap.mouse;
    r.segmentsDropped = std::max(0, static_cast<int>(rules_.Tail(snap.mouse).size()) -
                                        static_cast<int>(snap.rules.Tail(snap.mouse).size()));
    for (int b = static_cast<int>(rules_.bags().size()) - 1; b >= 0; --b) r.bagsMoved.push_back(b);
    // The copy only ever knows cheese that was still there, so the one
    // difference possible is cheese eaten since: it goes back.
    for (int i = 0; i < static_cast<int>(rules_.cheese().size()); ++i)
      if (snap.rules.cheeseOnBoard(i) && !rules_.cheeseOnBoard(i)) r.cheeseRestored.push_back(i);
    rules_ = std::move(snap.rules);
  }
  listener_->restored(r);
  return r;
}

bool BoardPlay::prevStep() {
  load();
  return !undo_.empty();
}

void BoardPlay::loadToBegin() {
  saved = false;
  while (!undo_.empty()) load();
  iStep = 0;
  prevSnakeID = -1;
  startNewRun();
}

void BoardPlay::startNewRun() {
  addStep = true;
  SnakeStep = false;
}

bool BoardPlay::playLevelRecordHelp() {
  if (record_.empty()) return false;
  helpPlayed = true;
  played = true;
  loadToBegin();  // before the clock starts, so its undo steps still send "play"
  countStepPlay = static_cast<int>(record_.size()) - 1;
  playRecordEnterFrame = true;
  timeFirstWaitPlayRecord = 180;
  demoAtExit = false;
  // A demo ended in the middle leaves its last mouse behind; the count of a
  // new one starts afresh, like the count of a play-through after the exit.
  prevSelectedIdSnake = -1;
  const int first = record_[0].snakeId;
  if (first >= 0 && first < rules_.mouseCount()) selectedSnakeIndex = first;
  return true;
}

void BoardPlay::endHelp() {
  playRecordEnterFrame = false;
  played = false;
  helpPlayed = false;
  loadToBegin();
}

bool BoardPlay::demoFrame() {
  if (!playRecordEnterFrame) return false;
  countTimeRecord += 1;
  if (countTimeRecord <= currentTimeRecordPlay) return false;
  if (refreshFlag) {
    countStepPlay = static_cast<int>(record_.size()) - 1;
    currentTimeRecordPlay = timeFirstWaitPlayRecord;
    loadToBegin();
    listener_->demoReset();
    prevSelectedIdSnake = -1;
    refreshFlag = false;
    demoAtExit = false;
    return false;  // the count still exceeds the wait: the replay steps on the next frame
  }
  currentTimeRecordPlay = timeRecordPlay;
  countTimeRecord = 0;
  return demoStep();
}

bool BoardPlay::demoStep() {
  if (record_.empty()) return false;
  const int index = std::clamp(static_cast<int>(record_.size()) - 1 - countStepPlay, 0,
                               static_cast<int>(record_.size()) - 1);
  const RecordStep s = record_[index];
  // The change of mouse is counted before the step: a step onto the exit
  // counts the last run itself and forgets the previous mouse, so a last run
  // of one step would otherwise never count the change that began it.
  if (prevSelectedIdSnake != -1 && prevSelectedIdSnake != s.snakeId) iStep += 1;
  prevSelectedIdSnake = s.snakeId;
  const bool moved = moveSnakeTo(s.snakeId, s.toX, s.toY);
  if (s.snakeId >= 0 && s.snakeId < rules_.mouseCount()) selectedSnakeIndex = s.snakeId;
  if (countStepPlay > 0) countStepPlay -= 1;
  return moved;
}

bool BoardPlay::moveSnakeTo(int mouse, int row, int col) {
  // A step that does not fit the level (no such mouse, a cell off the board)
  // is pressed and released without moving anything.
  bool moved = false;
  if (mouse >= 0 && mouse < rules_.mouseCount()) {
    snakeClick(mouse);
    if (rules_.onBoard(row, col)) moved = over({row, col});
  }
  up();
  return moved;
}
