#pragma once
// The animator queue of one interface object: first in, first out, one step
// each time the object's animator step runs. An animator holds the head for
// a start step, its play steps and a removal step; the next one waits.
//
// Animator set: an rt::Value array of ten slots (see the an... constants),
// each a parameter record (OAnimator.h) or null. A slot past the end of a
// shorter set counts as empty. MakeSet builds one.
#include <deque>
#include <initializer_list>
#include <memory>

#include "runtime/core/Value.h"

class OAnimator;
class OIObject;

class OAnimatorManager {
 public:
  static constexpr int anShow = 0;
  static constexpr int anHide = 1;
  static constexpr int anActivate = 2;
  static constexpr int anDeactivate = 3;
  static constexpr int anFocusIn = 4;
  static constexpr int anFocusOut = 5;
  static constexpr int anRoolOver = 6;
  static constexpr int anRoolOut = 7;
  static constexpr int anPress = 8;
  static constexpr int anUnpress = 9;
  static constexpr int anCheck = 9;
  static constexpr int anUncheck = 10;
  static constexpr int iAnimatorsCount = 10;

  // Ten empty slots: the object gets a queue, and nothing ever plays.
  static const rt::Value& iNullAnimators();
  // A set of the given slots in order, the rest empty.
  static rt::Value MakeSet(std::initializer_list<rt::Value> slots);
  // The record in `slot` of `set`, or null.
  static rt::Value Slot(const rt::Value& set, int slot);

  explicit OAnimatorManager(OIObject* target) : target_(target) {}

  bool prAnimation() const { return !queue_.empty(); }
  size_t QueueLength() const { return queue_.size(); }
  // Queues an animator made from `record` (null is ignored), after asking
  // the head to return.
  void AddAnimator(const rt::Value& record);
  // One step of the head animator.
  void OnEnterFrame();
  // Drops the target and the queue.
  void Free();

 private:
  OIObject* target_;
  std::deque<std::shared_ptr<OAnimator>> queue_;
};
