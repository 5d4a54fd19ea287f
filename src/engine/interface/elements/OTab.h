#pragma once
// Shows exactly one of its children at a time and cross-fades to another
// when its value changes. Its size is the one given at construction,
// whatever its children measure.
//
// A value change with animation on queues the value animator record (a
// cross-fade record whose child lists the tab rewrites to [old] -> [new]
// first) on the tab's own queue, visible or not; successive changes queue
// behind one another, so every intermediate value shows in turn. With
// animation off, or no record, the children switch at once. Values are
// clamped to the children; a tab without children ignores them.
#include "engine/interface/OIObject.h"

class OTab : public OIObject {
 public:
  // rows: the children; valueAnimator and animators null take iDefVAnimator and iDefAnimators.
  OTab(rt::Value rows, double width, double height, rt::Value valueAnimator = nullptr, rt::Value animators = nullptr);

  static const rt::Value& iDefAnimators();
  static const rt::Value& iDefVAnimator();

  double iWidth, iHeight;
  rt::Value iVAnimator;

  int prValue() const { return current_; }
  void prValue(int value);
  int prElements() const { return numChildren(); }
  // Moves the current child so that it stands at (x, y) in the coordinates
  // of the tab's parent.
  void PosValue(double x, double y);
  double prWidth() const override { return iWidth; }
  double prHeight() const override { return iHeight; }

  // Builds the children, then shows child 0 at once.
  void Init() override;

 private:
  void Show(int index, bool shown);
  int current_ = 0;
};
