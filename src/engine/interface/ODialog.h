#pragma once
// A window that opens hidden, centred in the design frame on whole pixels,
// and then fades in with its show animator. Built without an animator set it
// takes iDefAnimators (fades in one step; deactivated to alpha 0.2).
#include "engine/interface/OWindow.h"

class ODialog : public OWindow {
 public:
  static const rt::Value& iDefAnimators();

  explicit ODialog(rt::Value rows = nullptr, rt::Value animators = nullptr);

  void Init() override;
};
