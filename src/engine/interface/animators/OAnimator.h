#pragma once
// One animation of an interface object's state change, made from a shared
// parameter record and run step by step by the object's OAnimatorManager.
//
// Parameter record: an rt::Value record whose key "F" holds the animator
// class's maker (its MakeF()); the other keys name the class's fields
// (iSAlpha, iEAlpha, iPIter, ...). The animator copies them when it is made,
// so a later change to a shared record only reaches animators made after it.
// A start or end value below 0, or absent, means "the value the target has
// when the animator starts".
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/Value.h"

namespace rt {
class DisplayObject;
}
class OIObject;

class OAnimator {
 public:
  static constexpr int stPause = 0;
  static constexpr int stStart = 1;  // runs Start at once; never kept
  static constexpr int stPlay = 2;
  static constexpr int stEnd = 3;
  static constexpr int stReturn = 4;  // runs Return at once; never kept

  explicit OAnimator(OIObject* target = nullptr) : target_(target) {}
  virtual ~OAnimator() = default;

  void prTarget(OIObject* target) { target_ = target; }
  OIObject* prTarget() const { return target_; }

  int State() const { return state_; }
  // stStart and stReturn are requests: the state becomes Start's or Return's answer.
  void State(int state);

  // One play step while playing.
  void OnEnterFrame();
  // One step; the base ends.
  virtual void Play() { state_ = stEnd; }

  // The animator that a maker value in a record's "F" builds from the record.
  static std::shared_ptr<OAnimator> FromRecord(const rt::Value& record);

 protected:
  // Prepares the run and answers stPlay or stEnd.
  virtual int Start() { return stPlay; }
  // A newer animator was queued behind this one; the answer is the state to
  // go on with. Nothing cuts short: the base goes on as it was, so a head
  // that has not started yet still starts before it plays.
  virtual int Return() { return state_; }

  // Record fields: a number, or -1 when absent; an int count; an index list
  // (none when absent).
  static double Param(const rt::Record& record, const char* key);
  static int Count(const rt::Record& record, const char* key);
  static std::optional<std::vector<int>> Indices(const rt::Record& record, const char* key);
  // Whether a value moving by `step` has reached or passed `end`.
  static bool Reached(double value, double step, double end) {
    return (step > 0 && value >= end) || (step <= 0 && value <= end);
  }
  // The target's child at `index`, or null when there is none. Animators keep
  // the children they work on, so one taken away meanwhile stays valid.
  std::shared_ptr<rt::DisplayObject> Child(int index) const;
  // Wraps an animator as the value that a record's maker returns.
  static rt::Value Wrap(std::shared_ptr<OAnimator> animator);
  // An animator of class T made from `record` (none reads as empty).
  template <class T>
  static std::shared_ptr<T> MakeFrom(const rt::Record& record, OIObject* target) {
    return std::make_shared<T>(record ? record : rt::makeRecord(), target);
  }
  // The maker value of class T, made once: what a record holds under "F".
  template <class T>
  static const rt::Value& MakerOf() {
    static const rt::Value f = rt::makeFunction([](const std::vector<rt::Value>& args) {
      return Wrap(T::Make(args.empty() ? nullptr : args[0].record(), nullptr));
    });
    return f;
  }

  int state_ = stPause;
  OIObject* target_ = nullptr;
};
