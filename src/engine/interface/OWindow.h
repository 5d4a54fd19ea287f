#pragma once
// A window: an interface object that the tree walk of Lock and Unlock locks,
// that the root can reactivate, and to which a text input reports its enter
// key. Built without an animator set it has no animator queue, so its
// prVisible and prActive take effect at once.
#include "engine/interface/OIObject.h"

class OWindow : public OIObject {
 public:
  explicit OWindow(rt::Value rows = nullptr, rt::Value animators = nullptr)
      : OIObject(std::move(rows), std::move(animators)) {}
};
