#pragma once
// Snake: one mouse with the chain of food it pulls, head first. The rules
// core decides every step; the mouse mirrors the core's cells in its
// segments and shows each change through a queue of step frames driven by
// frame tweens (once per displayed frame, no catch-up).
//
// A frame lists every segment's target cell. The head frame runs for
// speedMove / (frames queued when it starts) frames with quadratic easing;
// a step queued behind a running one retimes the running one toward
// speedMove / queue length over 10 frames, so a fast drag catches up. Eaten
// cheese becomes a new hidden segment at the chain's end that shows when its
// step's frame starts. The winning collapse queues one frame per segment,
// hides the head once covered and the whole mouse for the last frame.
//
// Each segment owns one x and one y tween for its whole life; steps restart
// them with new ends, so a step allocates only its frame. A frame's end sets
// every segment on its frame's cell (a retimed tween stops a little short).
// A pushed bag slides with its frame through the board (startBagSlide), which
// keeps a bag pushed by two mice in the order of the pushes.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/rules/BoardRules.h"
#include "runtime/display/Point.h"
#include "runtime/display/Sprite.h"

class OFieldGame;
class SnakeTail;
namespace rt {
class Event;
class Shape;
class Tween;
}  // namespace rt

class Snake : public rt::Sprite {
 public:
  using RC = BoardRules::RC;
  struct StoneMove {
    int bag = -1;
    int rowFrom = 0, colFrom = 0, rowTo = 0, colTo = 0;
    int push = 0;  // the board's number of this push of the bag
  };
  struct StrawberryData {
    int cheese = -1;
    std::shared_ptr<SnakeTail> segment;
  };
  using TweenPair = std::pair<std::shared_ptr<rt::Tween>, std::shared_ptr<rt::Tween>>;

  // Frames of a step alone in its queue; the first exit collapse of the run
  // makes it 20 for every later step of every mouse.
  static inline int32_t speedMove = 15;

  Snake(OFieldGame* field, int width = 0, int height = 0);
  ~Snake() override;

  // Builds the chain on `cells` (head first) as mouse `id`.
  void DrawSnake(const std::vector<RC>& cells, uint32_t mouseId);

  const std::vector<std::shared_ptr<SnakeTail>>& Tail() const { return iTail; }
  bool Selected() const { return selected_; }
  void Selected(bool v) { selected_ = v; }

  // One step: the segments take the core's cells, the frame is queued.
  void moveSnakeTo(int row, int col, std::optional<StoneMove> stoneMoveData = std::nullopt,
                   std::optional<StrawberryData> strawberryData = std::nullopt);
  // A new hidden cheese segment on (row, col), the cell of the last segment.
  std::shared_ptr<SnakeTail> addTail(int row, int col);
  // Queues the collapse into the exit: the core's cells after each round.
  void moveToExit(const std::vector<std::vector<RC>>& frames);
  // Stops every animation where it stands and empties the queue.
  void stopMoving();
  // Cuts the tween pairs to the segments.
  void normalize();
  void moveSnakeInstantly();
  void showSnake();
  void drawCells();
  void redrawCells();
  // Brings the picture in line with the core's cells of this mouse: extra
  // segments leave, every segment joins the display on its cell at once,
  // the head rests. Run after stopMoving at every restore.
  void syncToCells(const std::vector<RC>& cells);
  void free();
  // Puts the demo's hand picture on the head's centre, in the mouse's own
  // display above its segments; again, it moves there. It stays where it is
  // put and takes no presses.
  void addHand();

  int queued() const { return static_cast<int>(steps_.size()); }
  // The durations the segments' tweens have now (all alike).
  double stepDuration() const;

  uint32_t id = 0;
  int32_t iShift;
  int32_t iWidth;
  int32_t iHeight;
  bool tweenPlayed = false;
  bool exiting = false;
  bool tweenComplete = true;
  OFieldGame* field;
  // The hand of addHand, or none.
  std::shared_ptr<rt::Sprite> hand;

 protected:
  // Where a segment on (row, col) stands: its cell's top-left corner.
  virtual rt::Point cellPoint(int row, int col) const;
  virtual std::shared_ptr<SnakeTail> makeSegment() const;
  // Where the chain line meets a segment, and its colour.
  virtual rt::Point lineAnchor(const SnakeTail& segment) const;
  virtual uint32_t lineColour() const { return 0xFAE8C2; }
  virtual bool marksCellsWhileDrawn() const { return true; }
  void DrawLine();
  void MoveSnake();

 private:
  TweenPair makeTweens(const std::shared_ptr<SnakeTail>& segment, double duration);
  void applyLogicalPosition();
  void retime(int d);
  void stepEnd();
  void onFrame(rt::Event& e);

  // One queued step: every segment's target cell, head first, with the bag
  // the step pushes and the cheese it eats, if any.
  struct Step {
    std::vector<RC> cells;
    std::optional<StoneMove> bag;
    std::optional<StrawberryData> cheese;
  };

  std::vector<std::shared_ptr<SnakeTail>> iTail;
  std::deque<Step> steps_;
  std::vector<TweenPair> tweens_;
  std::vector<std::shared_ptr<rt::Tween>> retimers_;
  // The bag whose slide the running frame started, and the push's number.
  int bagOfFrame_ = -1;
  int bagPush_ = 0;
  std::shared_ptr<rt::Shape> iLine;
  bool selected_ = false;
};
