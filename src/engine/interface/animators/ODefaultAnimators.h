#pragma once
// The animator sets that the framework's controls and windows take when they
// are built without one (each class's iDefAnimators returns its set from
// here), and the few further records they use. Each set is made once and
// shared by every object of its class; records are copied when queued.
//
// Slots: show, hide, activate, deactivate, focus in, focus out, roll over,
// roll out, press, unpress (OAnimatorManager::an...). "cur" (-1) means the
// value at the animator's start.
#include "runtime/core/Value.h"

class ODefaultAnimators {
 public:
  static const rt::Value& Button();
  static const rt::Value& Dialog();
  static const rt::Value& Input();
  static const rt::Value& Tab();
  static const rt::Value& Counter();
  static const rt::Value& ListBox();
  static const rt::Value& ListBoxElement();
  // The three sets of OInterface.
  static const rt::Value& Interface();
  static const rt::Value& InterfaceSlow();
  static const rt::Value& InterfaceListBoxButton();
  // A wheel's value change: cross-fade in 3 steps from child 0 to child 1,
  // the outgoing child from cur to 0 (the wheel rewrites the indices).
  static const rt::Value& TabValue();
};
