#pragma once
// A small frame-rate and memory panel, 70 x 100 pixels, for finding slow
// frames by eye:
//
//   FPS: 58 / 60     frames counted in the last second / the stage's rate
//   MS: 17           milliseconds since the previous frame
//   MEM: 51.234      megabytes in use now
//   MAX: 52.001      the most seen
//   [70 x 50 graph scrolling left one pixel a second]
//
// It builds itself when added to the stage and drops its listeners and graph
// when removed. A press on the upper half raises the stage's frame rate by
// one, on the lower half lowers it. There is at most one: a new panel takes
// the previous one off its parent.
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class BitmapData;
class Bitmap;
class Event;
class MouseEvent;
class TextField;
}  // namespace rt

class OStats : public rt::Sprite {
 public:
  static constexpr int kWidth = 70;
  static constexpr int kHeight = 100;
  static constexpr int kGraphHeight = 50;

  OStats();
  ~OStats() override;

  // The panel's lines, "" before it is built.
  std::string Line(int index) const;
  const std::shared_ptr<rt::BitmapData>& Graph() const { return graph_; }
  double Memory() const { return memory_; }
  double MaxMemory() const { return max_; }

 private:
  void Build(rt::Event& e);
  void Release(rt::Event& e);
  void OnEnterFrame(rt::Event& e);
  void OnMouseDown(rt::MouseEvent& e);
  void Refresh(int now);

  static inline OStats* sCurrent = nullptr;

  std::shared_ptr<rt::TextField> lines_[4];
  std::shared_ptr<rt::BitmapData> graph_;
  std::shared_ptr<rt::Bitmap> graphView_;
  int lastFrame_ = 0;
  int lastRefresh_ = 0;
  int frames_ = 0;
  int ms_ = 0;
  double memory_ = 0;
  double max_ = 0;
  bool built_ = false;
};
