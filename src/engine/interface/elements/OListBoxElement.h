#pragma once
// One item of a list box: a button that stays pressed while selected. A
// press on a pressed item only reports; the release changes nothing; leaving
// ends only the roll state, the press stays.
#include "engine/interface/OButton.h"

class OListBoxElement : public OButton {
 public:
  // animators null takes iDefAnimators: pressing fades child 0 (the frame)
  // in over 9 steps, rolling over dims child 1 (the text) to 0.6.
  explicit OListBoxElement(rt::Value rows = nullptr, rt::Value animators = nullptr);

  static const rt::Value& iDefAnimators();

  void OnRollOut(rt::MouseEvent& event) override;
  void OnMouseDown(rt::MouseEvent& event) override;
  void OnMouseUp(rt::MouseEvent& event) override;
};
