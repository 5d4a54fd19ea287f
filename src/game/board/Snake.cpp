/*
 * Shows a mouse's steps on screen as a queue of frames. A step first gives the segments their new
 * rows and columns, so cell marking follows at once, while the pictures catch up: MoveSnake starts
 * the tweens for the front frame, and stepEnd closes it when all have stopped and starts the next.
 * Segments and tween pairs are matched by index, so the two lists must grow and shrink together.
 * DrawSnake has to run before any step, and after free the board pointer is null, so no step may
 * follow.
 */
#include "game/board/Snake.h"

#include <algorithm>

#include "engine/core/OGlobal.h"
#include "game/board/Assets.h"
#include "game/board/LittleStone.h"
#include "game/board/StrawBerry.h"
#include "game/board/OFieldGame.h"
#include "game/board/SnakeTail.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Event.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/TweenEvent.h"

Snake::Snake(OFieldGame* f, int width, int height) : iShift(width), iWidth(width), iHeight(height), field(f) {
  mouseEnabled(false);  // only the head takes presses; the line takes none
}

Snake::~Snake() = default;

// Rows and columns share one pitch: with iShift 40, row 2 and column 3 stand at x 120, y 80.
rt::Point Snake::cellPoint(int row, int col) const {
  return {col * static_cast<double>(iShift), row * static_cast<double>(iShift)};
}

std::shared_ptr<SnakeTail> Snake::makeSegment() const { return std::make_shared<SnakeTail>(iWidth, iHeight); }

rt::Point Snake::lineAnchor(const SnakeTail& s) const { return {s.x() + iShift / 2.0, s.y() + iShift / 2.0}; }

// Begin and end are both the present position, so the segment must be placed beforehand; MoveSnake
// sets the real ends. The listeners capture this, which is why free removes them.
Snake::TweenPair Snake::makeTweens(const std::shared_ptr<SnakeTail>& segment, double duration) {
  const std::shared_ptr<rt::DisplayObject> object = segment;
  auto x = std::make_shared<rt::Tween>(rt::TweenProperty::of(object, "x"), rt::easing::Regular::easeInOut, segment->x(),
                                       segment->x(), duration);
  auto y = std::make_shared<rt::Tween>(rt::TweenProperty::of(object, "y"), rt::easing::Regular::easeInOut, segment->y(),
                                       segment->y(), duration);
  for (const auto& t : {x, y}) t->addEventListener(rt::TweenEvent::MOTION_FINISH, [this](rt::Event&) { stepEnd(); });
  return {x, y};
}

void Snake::DrawSnake(const std::vector<RC>& cells, uint32_t mouseId) {
  id = mouseId;
  iLine = std::make_shared<rt::Shape>();
  // Added before the segments, so the line takes index 0 and lies under them. Cheese segments are
  // later inserted at index 1, just above it.
  addChild(iLine);
  for (const RC& c : cells) {
    auto segment = makeSegment();
    segment->field = field;
    segment->DrawSTail(static_cast<int>(id));
    segment->Row(c.row);
    segment->Col(c.col);
    // The index is row-major and unchecked: the cells must lie on the board, and its cell array
    // must be filled by now.
    if (marksCellsWhileDrawn()) field->iCellArray[field->iCellNumX * c.row + c.col]->showCell(id + 1);
    const rt::Point p = cellPoint(c.row, c.col);
    segment->x(p.x);
    segment->y(p.y);
    segment->mouseEnabled(false);
    segment->mouseChildren(false);
    iTail.push_back(segment);
    addChild(segment);
  }
  if (!iTail.empty()) {
    iTail[0]->mouseEnabled(true);
    iTail[0]->addHitArea();
    iTail[0]->addAnimation();
    iTail[0]->stop();
  }
  DrawLine();
  // The cast makes this a floating-point division. With nothing queued the result is infinite
  // rather than an integer division by zero, and MoveSnake sets a finite duration before it starts
  // a tween.
  for (const auto& s : iTail) tweens_.push_back(makeTweens(s, speedMove / static_cast<double>(queued())));
  addEventListener(rt::Event::ENTER_FRAME, this, &Snake::onFrame);
}

void Snake::applyLogicalPosition() {
  const auto& cells = field->rules().Tail(static_cast<int>(id));
  for (size_t i = 0; i < iTail.size() && i < cells.size(); ++i) {
    iTail[i]->Row(cells[i].row);
    iTail[i]->Col(cells[i].col);
  }
}

// The row and column arguments are ignored. The cells come from the rules core, which must have
// made the step already.
void Snake::moveSnakeTo(int, int, std::optional<StoneMove> stoneMoveData,
                        std::optional<StrawberryData> strawberryData) {
  tweenComplete = false;
  applyLogicalPosition();
  redrawCells();
  std::vector<RC> frame;
  for (const auto& s : iTail) frame.push_back({s->Row(), s->Col()});
  steps_.push_back({std::move(frame), stoneMoveData, std::move(strawberryData)});
  // A queue of one means the mouse was at rest, so the frame starts here. Otherwise the running
  // frame is shortened and stepEnd reaches the new one later. The division drops the fraction: 15
  // with two queued gives 7.
  if (queued() == 1) {
    MoveSnake();
  } else if (!exiting) {
    retime(speedMove / queued());
  }
}

void Snake::MoveSnake() {
  if (steps_.empty()) return;
  const double d = speedMove / static_cast<double>(queued());
  const Step& step = steps_.front();
  const std::vector<RC>& frame = step.cells;
  for (size_t i = 0; i < iTail.size() && i < frame.size() && i < tweens_.size(); ++i) {
    const rt::Point target = cellPoint(frame[i].row, frame[i].col);
    auto& [tx, ty] = tweens_[i];
    // Starts from where the picture stands now, which need not be exactly on a cell.
    tx->begin(iTail[i]->x());
    tx->finish(target.x);
    tx->duration(d);
    ty->begin(iTail[i]->y());
    ty->finish(target.y);
    ty->duration(d);
    tx->start();
    ty->start();
  }
  tweenPlayed = true;
  // The head turns along the difference between its cell and the next one's: one column to the
  // right gives (1, 0).
  if (frame.size() >= 2) iTail[0]->moveTo(frame[0].col - frame[1].col, frame[0].row - frame[1].row);
  if (const auto& bag = step.bag) {
    // The bag is remembered only when the board accepts the slide, so retime and stepEnd leave
    // other bags alone.
    if (field->startBagSlide(bag->bag, bag->push, bag->rowTo, bag->colTo, d)) {
      bagOfFrame_ = bag->bag;
      bagPush_ = bag->push;
    }
  }
  if (const auto& cheese = step.cheese) {
    field->removeStrawBerry(*field->iStrawBerryArray[cheese->cheese]);
    addChildAt(cheese->segment, 1);
    cheese->segment->visible(true);
  }
  DrawLine();
}

void Snake::retime(int d) {
  std::erase_if(retimers_, [](const auto& t) { return !t->isPlaying(); });
  for (auto& [tx, ty] : tweens_) {
    const double from = tx->duration();
    for (const auto& target : {tx, ty}) {
      // A weak reference, so a retimer does not keep alive a tween whose segment has been dropped;
      // reading then gives 0 and writing does nothing.
      std::weak_ptr<rt::Tween> weak = target;
      auto prop = rt::TweenProperty::of(
          [weak] {
            auto t = weak.lock();
            return t ? t->duration() : 0.0;
          },
          [weak](double v) {
            if (auto t = weak.lock()) t->duration(v);
          });
      retimers_.push_back(std::make_shared<rt::Tween>(prop, rt::easing::Regular::easeInOut, from, d, 10));
    }
  }
  // The bag gets the same target duration as the mouse that pushes it.
  if (bagOfFrame_ >= 0) field->retimeBagSlide(bagOfFrame_, bagPush_, d);
}

void Snake::stepEnd() {
  // Each finished x or y tween calls this, so the work waits until none is playing.
  for (const auto& [tx, ty] : tweens_)
    if (tx->isPlaying() || ty->isPlaying()) return;
  if (steps_.empty()) return;
  tweenPlayed = false;
  if (exiting) {
    const auto& frame = steps_.front().cells;
    // During the collapse the head is hidden as soon as another segment ends on its cell.
    for (size_t i = 1; i < frame.size(); ++i)
      if (frame[i] == frame[0]) {
        iTail[0]->visible(false);
        break;
      }
  }
  iTail[0]->stop();
  // A frame shortened by its queue ends a little short of its cells: the
  // segments are set on them, so the last frame of a queue rests exactly.
  const std::vector<RC>& done = steps_.front().cells;
  for (size_t i = 0; i < iTail.size() && i < done.size(); ++i) {
    const rt::Point p = cellPoint(done[i].row, done[i].col);
    iTail[i]->x(p.x);
    iTail[i]->y(p.y);
  }
  DrawLine();
  if (bagOfFrame_ >= 0) field->endBagSlide(bagOfFrame_, bagPush_);
  // Removed only now, since the code above still reads the front frame through a reference.
  steps_.pop_front();
  bagOfFrame_ = -1;
  // With one collapse frame left all segments are hidden, so that frame still plays for its full
  // time but shows nothing.
  if (exiting && queued() == 1)
    for (const auto& s : iTail) s->visible(false);
  if (!steps_.empty()) {
    MoveSnake();
  } else {
    tweenComplete = true;
  }
}

std::shared_ptr<SnakeTail> Snake::addTail(int row, int col) {
  auto segment = makeSegment();
  segment->field = field;
  segment->DrawStrawBerry();
  segment->visible(false);
  segment->Row(row);
  segment->Col(col);
  const rt::Point p = cellPoint(row, col);
  segment->x(p.x);
  segment->y(p.y);
  segment->mouseEnabled(false);
  segment->mouseChildren(false);
  iTail.push_back(segment);
  // Made after the segment is placed and appended in the same order, so it has the segment's
  // index.
  tweens_.push_back(makeTweens(segment, speedMove / static_cast<double>(queued())));
  // Frames queued earlier do not know the new segment. Each repeats its last cell for it, so it
  // travels with the segment before it. A single queued frame stays shorter, and the loops that
  // apply it skip the newcomer.
  if (queued() > 1)
    for (auto& step : steps_) step.cells.push_back(step.cells.back());
  return segment;
}

void Snake::moveToExit(const std::vector<std::vector<RC>>& frames) {
  speedMove = 20;
  exiting = true;
  // Noted before the frames are appended. If a step is running, stepEnd will reach the collapse,
  // and starting here as well would restart that step. For an idle mouse with four frames the
  // durations are 5, about 6.7, 10 and 20.
  const bool idle = steps_.empty();
  for (const auto& frame : frames) {
    for (size_t i = 0; i < iTail.size() && i < frame.size(); ++i) {
      iTail[i]->Row(frame[i].row);
      iTail[i]->Col(frame[i].col);
    }
    redrawCells();
    steps_.push_back({frame, std::nullopt, std::nullopt});
  }
  if (!steps_.empty()) tweenComplete = false;
  if (idle) MoveSnake();
}

// Leaves the pictures between cells if a step was running; syncToCells puts them right afterwards.
void Snake::stopMoving() {
  for (auto& [tx, ty] : tweens_) {
    tx->stop();
    ty->stop();
  }
  // The bags' slides are the board's: it stops them when it puts the
  // pictures back on the model's cells.
  bagOfFrame_ = -1;
  if (!iTail.empty()) iTail[0]->stop();
  steps_.clear();
  tweenPlayed = false;
  tweenComplete = true;
}

// Drops pairs from the back, where syncToCells removes segments, so the remaining indexes still
// match.
void Snake::normalize() {
  while (tweens_.size() > iTail.size()) {
    tweens_.back().first->stop();
    tweens_.back().second->stop();
    tweens_.pop_back();
  }
}

void Snake::syncToCells(const std::vector<RC>& cells) {
  // At least the head stays, even for an empty list.
  while (iTail.size() > cells.size() && iTail.size() > 1) {
    auto& s = iTail.back();
    if (s->parent()) removeChild(s.get());
    s->free();
    iTail.pop_back();
  }
  normalize();
  for (size_t i = 0; i < iTail.size() && i < cells.size(); ++i) {
    iTail[i]->Row(cells[i].row);
    iTail[i]->Col(cells[i].col);
    // A cheese segment whose frame had not started yet is not on display, so it joins here.
    if (!iTail[i]->parent()) addChildAt(iTail[i], 1);
    // A collapsing mouse keeps its hidden segments hidden.
    if (!exiting) iTail[i]->visible(true);
  }
  moveSnakeInstantly();
  if (!iTail.empty()) iTail[0]->stop();
}

void Snake::moveSnakeInstantly() {
  for (const auto& s : iTail) {
    const rt::Point p = cellPoint(s->Row(), s->Col());
    s->x(p.x);
    s->y(p.y);
  }
  DrawLine();
}

void Snake::showSnake() {
  for (const auto& s : iTail) s->visible(true);
}

void Snake::drawCells() {
  for (const auto& s : iTail) {
    // A negative index becomes a huge unsigned value, so the size check below rejects it too.
    const size_t index = static_cast<size_t>(field->iCellNumX * s->Row() + s->Col());
    if (index < field->iCellArray.size()) field->iCellArray[index]->showCell(static_cast<int>(id) + 1);
  }
}

void Snake::redrawCells() { field->reDrawCells(); }

void Snake::DrawLine() {
  if (!iLine) return;
  auto& g = iLine->graphics();
  g.clear();
  for (size_t i = 0; i + 1 < iTail.size(); ++i) {
    // No link is drawn to a segment that is hidden or not yet on display, such as cheese whose
    // step is still waiting.
    if (!iTail[i + 1]->visible() || !iTail[i + 1]->parent()) continue;
    const rt::Point a = lineAnchor(*iTail[i]);
    const rt::Point b = lineAnchor(*iTail[i + 1]);
    g.lineStyle(5, lineColour());
    g.moveTo(a.x, a.y);
    g.lineTo(b.x, b.y);
  }
}

double Snake::stepDuration() const { return tweens_.empty() ? 0 : tweens_[0].first->duration(); }

void Snake::onFrame(rt::Event&) {
  // While a frame plays the line is redrawn on each displayed frame, because its ends move with
  // the segments.
  if (tweenPlayed) DrawLine();
}

void Snake::free() {
  removeEventListener(rt::Event::ENTER_FRAME, this, &Snake::onFrame);
  for (const auto& s : iTail) s->free();
  for (auto& [tx, ty] : tweens_) {
    // The listeners go before the tweens are stopped, so stopping cannot lead into stepEnd on a
    // mouse being taken down.
    tx->removeAllEventListeners();
    ty->removeAllEventListeners();
    tx->stop();
    ty->stop();
  }
  tweens_.clear();
  retimers_.clear();
  bagOfFrame_ = -1;
  if (hand) removeChild(hand.get());
  hand.reset();
  field = nullptr;
}

void Snake::addHand() {
  if (iTail.empty()) return;
  if (!hand) {
    hand = std::make_shared<rt::Sprite>();
    hand->mouseEnabled(false);
    hand->mouseChildren(false);
    // If the library yields no picture, the hand remains as an empty sprite and is still placed.
    if (auto picture = rt::Library::instance().create(Assets::LIBRARY, "HandHelp")) {
      picture->scaleX(OGlobal::Scale());
      picture->scaleY(OGlobal::Scale());
      hand->addChild(picture);
    }
  }
  // Uses the same anchor as the chain line, so a subclass that overrides lineAnchor moves the hand
  // too.
  const rt::Point centre = lineAnchor(*iTail[0]);
  hand->x(centre.x);
  hand->y(centre.y);
  addChild(hand);  // on top of the segments, also when it was there already
}
